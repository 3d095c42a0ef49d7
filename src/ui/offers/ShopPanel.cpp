/*
 * Runs the shop: a bundle tab with a short view and a longer scroll list, a boosts tab, the
 * offers' rewards and the surprise-gold countdown. Start wires the buttons once, while ShowView
 * runs at every return to the shop and reads the records anew. Taking an offer or opening another
 * popup hides the panel, and a callback shows it again through a Ref that may have become null.
 * Closing destroys the panel, and OnDestroy then passes control on.
 */
#include "ui/offers/ShopPanel.h"

#include <cstdio>

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "state/GameContext.h"
#include "state/SaveManager.h"
#include "ui/offers/Offers.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/RewardPopup.h"

namespace tw = engine::tween;

namespace {
// The eight kinds of the two bigger packs, in the order they are granted.
constexpr RewardType kPackKinds[] = {
    RewardType::MoreTime,    RewardType::MoreCustomer, RewardType::ExtraChance, RewardType::DoublePrice,
    RewardType::UltraCooker, RewardType::InstantCook,  RewardType::Cake,        RewardType::AutoFeed};

// BigPack(550, 2) gives 550 diamonds and two of each of the eight kinds.
RewardTable BigPack(int diamonds, int each) {
    RewardTable t{{RewardType::Diamond, diamonds}};
    for (RewardType k : kPackKinds) t.Set(k, each);
    return t;
}

int ProgressLevel() {
    return GameContext::Current().GameProgressLevel();
}
}  // namespace

RewardTable ShopPanel::Grants(Offer offer) {
    using R = RewardType;
    switch (offer) {
        case Offer::Diamonds50:
            return {{R::Diamond, 50}};
        case Offer::Diamonds320:
            return {{R::Diamond, 320}};
        case Offer::Diamonds680:
            return {{R::Diamond, 680}, {R::InifLife, 30}};
        case Offer::Diamonds1800:
            return {{R::Diamond, 1800}, {R::InifLife, 60}};
        case Offer::Diamonds3800:
            return {{R::Diamond, 3800}, {R::InifLife, 60}};
        case Offer::Diamonds7800:
            return {{R::Diamond, 7800}, {R::InifLife, 60}};
        case Offer::RemoveAds:
            return {{R::Diamond, 150}};
        case Offer::IceCokePack:
            return {
                {R::Diamond, 50}, {R::MoreTime, 1}, {R::DoublePrice, 1}, {R::InstantCook, 1}, {R::Cake, 1}};
        case Offer::FrenchFriesPack:
            return {{R::Diamond, 150},   {R::MoreCustomer, 1}, {R::DoublePrice, 1}, {R::ExtraChance, 1},
                    {R::UltraCooker, 1}, {R::AutoFeed, 1},     {R::Cake, 1}};
        case Offer::SweetSundaePack:
            return BigPack(550, 2);
        case Offer::JuicySteakPack:
            return BigPack(1200, 6);
    }
    // Reached only by a value that matches no case; the empty table then grants nothing.
    return {};
}

std::string ShopPanel::FormatCountdown(int64_t seconds) {
    // A span already over shows as 00:00:00. Hours do not wrap at a day: 90061 seconds give
    // 25:01:01.
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buf;
}

float ShopPanel::ContentWidth(bool surpriseGold, int progressLevel, bool adsRemoved) {
    // Narrow only when none of the three extra bars is shown: no surprise gold, level 10 or below,
    // and ads removed. ShowView uses the same conditions for the bars, so a change there must be
    // made here too.
    return surpriseGold || progressLevel > 10 || !adsRemoved ? 1108.0f : 836.0f;
}

ShopPanel* ShopPanel::Open(engine::GameObject* parent, std::function<void()> complete) {
    engine::GameObject* go = Offers::CreatePanel("ShopPanel", parent);
    ShopPanel* shop = go ? go->GetComponent<ShopPanel>() : nullptr;
    // When the panel or its component is missing, the continuation is dropped without being
    // called; a caller that gets null has to go on by itself.
    if (shop) shop->onComplete = std::move(complete);
    return shop;
}

void ShopPanel::Start() {
    scale = PopupBase::AdaptScale();
    if (scale != 1)
        for (engine::GameObject* go :
             {gameObject()->Find("Top"), bundleView.Get(), bundleScroll.Get(), boostsView.Get()})
            if (go) Offers::SetScale(go->rectTransform(), scale);
    // Must be set before the tab handler runs below, because ShowBundle reads it to choose the
    // view.
    isBundleView = true;
    if (engine::Button* b = btn_Close.Get()) b->onClick.AddListener([this] { OnCloseClick(); });
    if (engine::Toggle* t = tog_Select.Get()) {
        t->onValueChanged.AddListener([this](bool on) { OnTogSelectValueChanged(on); });
        Offers::SetScale(t->rectTransform(), 0);
        // The toggle is set silently, so the handler does not run from here; the direct call below
        // applies the tab state once.
        t->SetIsOnWithoutNotify(true);
    }
    if (btn_Close) Offers::SetScale(btn_Close->rectTransform(), 0);
    OnTogSelectValueChanged(true);
    PopIn(bundleAnimItems);
    ShowView();
}

void ShopPanel::PopIn(const std::vector<engine::Ref<engine::RectTransform>>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        engine::RectTransform* rt = items[i].Get();
        if (!rt) continue;
        // Each item starts 0.15 s after the one before, so the third waits 0.3 s. A null entry is
        // skipped but still takes up its time slot.
        const float delay = 0.15f * static_cast<float>(i);
        Offers::SetScale(rt, 0.5f);
        // A fresh group: the fade must not add to one left by an earlier pop-in.
        if (auto* old = rt->gameObject()->GetComponent<engine::CanvasGroup>()) engine::Destroy(old);
        auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        Util::PopupBar(rt, delay);
        tw::DOFade(group, 1, 0.4f).SetDelay(delay).SetTarget(rt);
    }
}

void ShopPanel::ShowView() {
    gameObject()->SetActive(true);
    engine::Toggle* tog = tog_Select.Get();
    engine::Button* close = btn_Close.Get();
    // Both scales go back to zero so that the buttons grow in again at every return, not only at
    // the first opening.
    if (tog) Offers::SetScale(tog->rectTransform(), 0);
    if (close) Offers::SetScale(close->rectTransform(), 0);
    EventMgr::TriggerEvent(EventType::TOP_SHOW_SHOP);
    if (tog) tw::DOScale(tog->rectTransform(), 1, 0.3f).SetTarget(this);
    if (close) tw::DOScale(close->rectTransform(), 1, 0.3f).SetDelay(0.5f).SetTarget(this);

    SaveManager* save = Offers::Save();
    const GiftData* gift = save ? &save->GiftData : nullptr;
    const int level = ProgressLevel();
    // Without a save there is no surprise gold and ads count as not removed, so the remove-ads bar
    // is shown.
    const bool surprise = gift && gift->surpriseGoldData && !gift->surpriseGoldData->isRewarded;
    const bool adsRemoved = gift && gift->isRemoveAd;
    if (engine::GameObject* bar = surpriseGoldBar.Get()) bar->SetActive(surprise);
    if (surprise) InitSup(*gift->surpriseGoldData);
    // This bar gives way to the surprise-gold bar, so the two are not shown together; by itself it
    // appears from level 11.
    if (engine::GameObject* bar = freeDiamondBar.Get()) bar->SetActive(!surprise && level > 10);
    if (engine::GameObject* bar = removeadBar.Get()) bar->SetActive(!adsRemoved);
    if (engine::GameObject* list = bundleScroll.Get())
        if (auto* scroll = list->GetComponent<engine::ScrollRect>())
            if (engine::RectTransform* content = scroll->content.Get())
                content->sizeDelta = {ContentWidth(surprise, level, adsRemoved), 620};
}

engine::GameObject* ShopPanel::SurpriseChild(const char* path) const {
    engine::GameObject* bar = surpriseGoldBar.Get();
    return bar ? bar->Find(path) : nullptr;
}

// The finished state of the countdown: the timer disappears and the button label changes to the
// claim text. It is used both when the wait is over on opening and when it ends while the shop is
// shown.
void ShopPanel::ShowClaim(engine::Text* timer) {
    if (timer) timer->gameObject()->SetActive(false);
    if (engine::GameObject* speed = SurpriseChild("Btn_Open/Speed"))
        Offers::SetKey(speed->GetComponent<engine::Text>(), "shop_claim");
}

void ShopPanel::InitSup(const SurpriseGoldData& data) {
    // A countdown still running is stopped first; otherwise two coroutines would write the same
    // text after a second ShowView.
    if (supTimer_) StopCoroutine(supTimer_);
    supTimer_ = {};
    engine::GameObject* timerGo = SurpriseChild("Text_Timer");
    engine::Text* timer = timerGo ? timerGo->GetComponent<engine::Text>() : nullptr;
    const RecordDuration left = RecordClock::LeftOf(data.startTime, kSurpriseWait);
    if (left <= RecordDuration::zero()) {
        ShowClaim(timer);
        return;
    }
    if (timer) {
        timer->gameObject()->SetActive(true);
        // The text is set before the coroutine starts, so the first frame does not show the
        // template's text.
        timer->text = FormatCountdown(RecordClock::ShownSeconds(left, kSurpriseWait));
    }
    if (engine::GameObject* speed = SurpriseChild("Btn_Open/Speed"))
        Offers::SetKey(speed->GetComponent<engine::Text>(), "shop_speed_up");
    // The start time is passed by value, so the coroutine does not depend on the gift record
    // staying in place between its steps.
    supTimer_ = StartCoroutine(SupTimer(data.startTime, kSurpriseWait, timer));
}

engine::Coroutine ShopPanel::SupTimer(engine::DateTime start, RecordDuration total,
                                      engine::Ref<engine::Text> timer) {
    while (true) {
        // The rest is computed from the clock at every step instead of being counted down, so
        // skipped or late steps do not make it drift.
        const RecordDuration left = RecordClock::LeftOf(start, total);
        if (left <= RecordDuration::zero()) break;
        // The text is asked for again after each wait, because it may have been destroyed
        // meanwhile.
        if (engine::Text* t = timer.Get()) t->text = FormatCountdown(RecordClock::ShownSeconds(left, total));
        co_await engine::WaitForFixedUpdate();
    }
    ShowClaim(timer.Get());
    // Cleared so that the next InitSup does not try to stop a coroutine that has already ended.
    supTimer_ = {};
}

void ShopPanel::OnTogSelectValueChanged(bool on) {
    // With the toggle on, icon_Bundle and boosts are shown and icon_Boosts, bundle and boostsView
    // are hidden; off reverses all five.
    for (auto [go, shown] :
         {std::pair{icon_Bundle.Get(), on}, std::pair{boosts.Get(), on}, std::pair{icon_Boosts.Get(), !on},
          std::pair{bundle.Get(), !on}, std::pair{boostsView.Get(), !on}})
        if (go) go->SetActive(shown);
    ShowBundle(on);
}

void ShopPanel::ShowBundle(bool on) {
    engine::GameObject* view = bundleView.Get();
    engine::GameObject* list = bundleScroll.Get();
    // Only the view chosen by isBundleView follows the toggle; the other is kept hidden. With on
    // false both are hidden, and the flag remembers which one comes back.
    if (isBundleView) {
        if (view) view->SetActive(on);
        if (list) list->SetActive(false);
    } else {
        if (list) list->SetActive(on);
        if (view) view->SetActive(false);
    }
}

void ShopPanel::OnMoreClick() {
    // The flag stays false afterwards, so switching to boosts and back returns to the scroll list,
    // not to the short view.
    isBundleView = false;
    ShowBundle(true);
    PopIn(bundleScrollAnimItems);
}

void ShopPanel::Hide() {
    gameObject()->SetActive(false);
}

void ShopPanel::OnDisable() {
    // Hidden, the countdown stops; ShowView starts it again.
    supTimer_ = {};
}

void ShopPanel::OnOfferClick(int offer) {
    // The index is checked before the cast to Offer, and a hidden shop ignores the tap; together
    // with Hide below this gives one grant per showing.
    if (offer < 0 || offer >= kOffers || !gameObject()->activeInHierarchy()) return;
    const Offer which = static_cast<Offer>(offer);
    if (SaveManager* save = Offers::Save()) {
        // The flags are set before the grant, so they are in the record when the reward popup
        // saves it. isBought also keeps ShowNewcommer from renewing its offer.
        save->GiftData.isBought = true;
        if (which == Offer::RemoveAds) save->GiftData.isRemoveAd = true;
    }
    engine::Ref<ShopPanel> self = this;
    const bool removeAds = which == Offer::RemoveAds;
    // Hidden first: a second tap in the same frame finds the shop gone.
    Hide();
    Offers::Grant(gameObject()->parent(), Grants(which), true, [self, removeAds] {
        // The claim completes later, when the shop may already be destroyed; the Ref then yields
        // null and nothing is shown.
        ShopPanel* shop = self.Get();
        if (!shop) return;
        if (removeAds)
            if (engine::GameObject* bar = shop->removeadBar.Get()) bar->SetActive(false);
        shop->ShowView();
    });
}

void ShopPanel::OpenFromShop(const std::string& name) {
    if (!gameObject()->activeInHierarchy()) return;
    engine::GameObject* popup = Util::CreatePopup(name, gameObject()->parent());
    if (!popup) return;  // logged; the shop stays shown
    engine::Ref<ShopPanel> self = this;
    if (auto* base = popup->GetComponent<PopupBase>())
        base->SetComplete([self] {
            // The return goes through ShowView, not just SetActive, so the bars follow what the
            // popup changed: a surprise gold marked as rewarded loses its bar.
            if (ShopPanel* s = self.Get()) s->ShowView();
        });
    Hide();
}

void ShopPanel::OnFreeDiamondClick() {
    OpenFromShop("FreeDiamondPopup");
}

void ShopPanel::OnSurpriseGoldClick() {
    OpenFromShop("SurpriseGoldPopup");
}

void ShopPanel::OnLessDiamond() {
    OpenFromShop("BuyDiamondPopup");
}

void ShopPanel::OnCloseClick() {
    // The continuation is left to OnDestroy, so it also runs when the panel is destroyed in some
    // other way.
    engine::Destroy(gameObject());
}

void ShopPanel::OnDestroy() {
    // A copy is called, so the function stays alive even if the call changes onComplete. Without a
    // continuation the event is sent instead.
    if (auto done = onComplete)
        done();
    else
        EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
}
