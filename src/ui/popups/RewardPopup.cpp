/*
 * Adds a table of rewards to the saved records, then shows one icon per granted entry until the
 * player claims them. SetReward grants and saves up front, so what follows is presentation, except
 * that a watched doubling ad grants the same table once more. The button, the ad and Start all
 * leave through Claim, which either flies the icons to their targets or shrinks the panel; both
 * ways run the onComplete actions and destroy the object. kinds_ and _items run in parallel in
 * table order, with unknown kinds left out.
 */
#include "ui/popups/RewardPopup.h"

#include <cstdio>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/TopBar.h"

namespace tw = engine::tween;

namespace {

// Kinds whose amount is a number of minutes. Candy_Limit is not among them, so its amount is shown
// as a plain count.
bool IsMinuteKind(RewardType k) {
    return k == RewardType::InifLife || k == RewardType::UltraCooker_Limit ||
           k == RewardType::InstantCook_Limit || k == RewardType::DoublePrice_Limit ||
           k == RewardType::ComboTwister_Limit;
}

// A window that already exists is kept and extended; an absent one has to be created first so that
// AddTime has something to work on.
void AddLimit(std::optional<LimitBoostData>& window, int minutes) {
    if (!window) window.emplace();
    window->AddTime(minutes);
}

// Null in gives null out, here and in Child, so callers can pass an item that was never created or
// lacks the part.
engine::Text* TextOf(engine::GameObject* item) {
    return item ? item->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::GameObject* Child(engine::GameObject* item, const char* name) {
    return item ? item->Find(name) : nullptr;
}

void SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, 1};
}

}  // namespace

// Changes the records in memory; the caller has to save them afterwards. boostData is created up
// front because most cases write through b.
bool RewardPopup::Grant(SaveManager& save, GlobalValues& values, RewardType kind, int amount) {
    AccountData& a = save.AccountData;
    if (!a.boostData) a.boostData.emplace();
    BoostData& b = *a.boostData;
    switch (kind) {
        case RewardType::Diamond:
            a.diamonds += amount;
            return true;
        case RewardType::Coin:
            // Coins are kept per map, so the amount goes to the map selected at the moment of
            // granting.
            a.SetCoinsValue(values.SelectMap, a.GetCoins(values.SelectMap) + amount);
            return true;
        case RewardType::Candy:
            b.magicCandyCount += amount;
            return true;
        case RewardType::Cake:
            b.magicLollipopCount += amount;
            return true;
        case RewardType::DoublePrice:
            b.doublePriceCount += amount;
            return true;
        case RewardType::ComboTwister:
            b.comboTwisterCount += amount;
            return true;
        case RewardType::ExtraChance:
            b.extraChanceCount += amount;
            return true;
        case RewardType::MoreTime:
            b.moreTimeCount += amount;
            return true;
        case RewardType::MoreCustomer:
            b.moreCustomerCount += amount;
            return true;
        case RewardType::InifLife:
            save.AddInfiEnergy(amount);
            return true;
        case RewardType::InstantCook:
            b.instantCookCount += amount;
            return true;
        case RewardType::UltraCooker:
            b.ultraCookerCount += amount;
            return true;
        case RewardType::Energy:
            a.energy += amount;
            return true;  // rewards may pass the cap of 5
        case RewardType::UltraCooker_Limit:
            AddLimit(b.ultraCooker_Limit, amount);
            return true;
        case RewardType::InstantCook_Limit:
            AddLimit(b.instantCook_Limit, amount);
            return true;
        case RewardType::DoublePrice_Limit:
            AddLimit(b.doublePrice_Limit, amount);
            return true;
        case RewardType::ComboTwister_Limit:
            AddLimit(b.comboTwister_Limit, amount);
            return true;
        case RewardType::Candy_Limit:
            // True keeps the entry in kinds_, so it still gets an icon and a text.
            return true;  // shown, never granted
        case RewardType::AutoFeed:
            b.autoFeedCount += amount;
            return true;
    }
    // Reached by a value that matches no case. The false result makes SetReward leave the entry
    // out of the layout.
    engine::Log::Error("RewardPopup: unknown reward kind " + std::to_string(static_cast<int>(kind)) +
                       " skipped");
    return false;
}

engine::Vector2 RewardPopup::ItemPosition(int i, int n) {
    // X of slot j in a row of m, centred on zero: m = 3 gives -200, 0 and 200, m = 2 gives -100
    // and 100.
    auto rowX = [](int j, int m) { return 200.0f * j - 100.0f * (m - 1); };
    if (n <= 1 || n > 10) return {0, 0};
    if (n <= 5) return {rowX(i, n), 0};
    // Rounded up, so an odd count puts the extra entry in the upper row: n = 7 gives four above,
    // from x -300 to 300, and three below, from -200 to 200.
    const int first = (n + 1) / 2;
    if (i < first) return {rowX(i, first), 100};
    return {rowX(i - first, n - first), -100};
}

// Minutes are not padded and a zero part is dropped: 65 gives "x 1h5m", 120 gives "x 2h".
std::string RewardPopup::FormatTime(int minutes) {
    if (minutes < 60) return "x " + std::to_string(minutes) + "m";
    const int h = minutes / 60;
    if (minutes % 60 == 0) return "x " + std::to_string(h) + "h";
    return "x " + std::to_string(h) + "h" + std::to_string(minutes % 60) + "m";
}

std::string RewardPopup::AmountText(RewardType kind, int amount) {
    return IsMinuteKind(kind) ? FormatTime(amount) : "x " + std::to_string(amount);
}

RewardPopup* RewardPopup::ShowReward(engine::GameObject* parent) {
    if (engine::GameObject* go = Util::CreatePopup("RewardPopup", parent))
        if (auto* p = go->GetComponent<RewardPopup>()) return p;
    // The grant must not be lost with the template: a bare popup grants, saves and claims itself.
    engine::Log::Error("RewardPopup: no usable template; rewards are granted without showing them");
    // On this popup the template references are empty, which is why the other methods check them
    // before use. Start finds no claim button and claims at once.
    engine::GameObject* bare =
        engine::GameObject::Create("RewardPopup", parent ? parent : Util::CurrentCanvas());
    return bare->AddComponent<RewardPopup>();
}

// Each call grants the whole table again, so call it once per popup. Granting runs through before
// the first item is built, because the layout needs the number of known kinds.
RewardPopup* RewardPopup::SetReward(const RewardTable& rewards) {
    scale = PopupBase::AdaptScale();
    // The popup starts with a single centred claim button. SetDoubleReward has to come after this
    // call, or its layout is undone here.
    if (btn_DoubleReward) btn_DoubleReward->gameObject()->SetActive(false);
    if (btn_Claim) btn_Claim->rectTransform()->anchoredPosition = {0, kClaimY};
    if (rewardItem) rewardItem->SetActive(false);
    // Keeps the full table, unknown kinds included; the doubling and ON_GET_REWARD both read it
    // later.
    rewardDic = rewards;
    _items.clear();
    kinds_.clear();

    GameManager& gm = GameManager::Instance();
    SaveManager& save = gm.SaveManager();
    GlobalValues& values = gm.GlobalValues();
    for (const auto& [kind, amount] : rewards)
        if (Grant(save, values, kind, amount)) kinds_.push_back(kind);

    const int n = static_cast<int>(kinds_.size());
    int i = 0;
    for (const auto& [kind, amount] : rewards) {
        // Both sequences follow table order, so a mismatch marks an entry that Grant refused. With
        // A, an unknown X and B, kinds_ is {A, B}: X is compared with B and skipped, then B
        // matches at i = 1.
        if (i >= n || kinds_[i] != kind) continue;  // skipped as unknown
        engine::GameObject* item = nullptr;
        if (engine::GameObject* proto = rewardItem.Get()) {
            item = engine::Instantiate(*proto, proto->parent());
            item->SetActive(true);
            if (engine::GameObject* trail = Child(item, "rewardTrail")) trail->SetActive(false);
            item->rectTransform()->anchoredPosition = ItemPosition(i, n);
            engine::GameObject* icon = Child(item, "Icon");
            if (auto* img = (icon ? icon : item)->GetComponent<engine::Image>())
                img->sprite = Util::LoadRewardIcon(RewardTypeName(kind));
            if (engine::Text* t = TextOf(item)) t->text = AmountText(kind, amount);
            const float delay = i * 0.1f + 0.2f;
            // The item and its light each grow from zero to 1.1 times the adapted scale and settle
            // back. Entry 0 starts after 0.2 s, entry 3 after 0.5 s.
            for (engine::GameObject* g : {item, Child(item, "Light02")}) {
                if (!g) continue;
                engine::RectTransform* rt = g->rectTransform();
                SetScale(rt, 0);
                tw::Sequence()
                    .Append(tw::DOScale(rt, scale * 1.1f, 0.15f).SetEase(tw::Ease::OutSine))
                    .Append(tw::DOScale(rt, scale, 0.05f).SetEase(tw::Ease::InSine))
                    .SetDelay(delay)
                    .SetTarget(rt);
            }
        }
        // Pushed even when null, so that an index means the same entry in _items and kinds_.
        _items.push_back(item);
        ++i;
    }

    AudioMgr::Instance().PlayEffect("base_reward", false);
    // One save covers all grants above, so closing the game before the claim loses nothing.
    save.SaveGameData();

    engine::Ref<engine::GameObject> maskRef = mask;
    // A claim may come before the buttons have finished appearing. Claim raises the mask again,
    // and this late callback must not lower it.
    auto maskDown = [maskRef, this] {
        if (engine::GameObject* m = maskRef.Get(); m && !claimed_) m->SetActive(false);
    };
    // The last item is at rest after n * 0.1 + 0.3 s, so the buttons follow 0.1 s later: with
    // three entries at 0.6 s and 0.7 s.
    const float buttonDelay = n * 0.1f + 0.4f;
    for (engine::Button* b : {btn_Claim.Get(), btn_DoubleReward.Get()})
        if (b) Util::PopupButton(b->rectTransform(), buttonDelay, maskDown).SetTarget(this);
    return this;
}

// The level check is made when this is called, not at the claim. The resulting flag both selects
// the exit in Claim and travels with ON_GET_REWARD.
RewardPopup* RewardPopup::CanShowRewardAnim(bool canShow) {
    const bool inLevel = GameManager::Instance().GlobalValues().IsInGaming;
    canShowTotalReward = canShow && !inLevel;
    return this;
}

// Claim moves left to make room for the second button. The action is an extra: OnAdComplete grants
// the second amount itself, and with isDouble false the action is dropped.
RewardPopup* RewardPopup::SetDoubleReward(bool isDouble, std::function<void()> action) {
    if (btn_DoubleReward) btn_DoubleReward->gameObject()->SetActive(isDouble);
    if (btn_Claim) btn_Claim->rectTransform()->anchoredPosition = {isDouble ? kDoubleClaimX : 0, kClaimY};
    onDoubleComplete = isDouble ? std::move(action) : nullptr;
    return this;
}

// May be called several times; the actions run in the order they were added.
RewardPopup* RewardPopup::OnClaimComplete(std::function<void()> action) {
    if (action) onComplete.push_back(std::move(action));
    return this;
}

void RewardPopup::Start() {
    for (engine::Button* b : {btn_Claim.Get(), btn_DoubleReward.Get()})
        if (b) {
            SetScale(b->rectTransform(), 0);
        }
    if (engine::Button* b = btn_Claim.Get()) b->onClick.AddListener([this] { OnClaimClick(); });
    if (engine::Button* b = btn_DoubleReward.Get()) b->onClick.AddListener([this] { OnDoubleClick(); });
    if (engine::RectTransform* panel = bar.Get()) {
        SetScale(panel, 0);
        tw::DOScale(panel, 1, 0.2f).SetEase(tw::Ease::OutSine).SetTarget(this);
    }
    // Stays up until the maskDown callback from SetReward lowers it.
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    // Without a claim button (no template) nobody could ever finish it.
    if (!btn_Claim) Claim();
}

// Runs however the popup goes away, claimed or not. The table holds the amounts given to
// SetReward, also after a doubling.
void RewardPopup::OnDestroy() {
    EventMgr::TriggerEvent(EventType::ON_GET_REWARD, rewardDic, canShowTotalReward);
}

void RewardPopup::OnClaimClick() {
    Claim();
}

void RewardPopup::Claim() {
    // The button, a finished ad and Start can all lead here; the first one wins, so the actions
    // run once.
    if (claimed_) return;
    claimed_ = true;
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    // A flight needs the flag, a live top bar and the panel. ClaimWithFly uses bar without
    // checking it and relies on this test.
    if (canShowTotalReward && TopBar::Instance() && bar)
        ClaimWithFly();
    else
        ClaimWithoutFly();
}

// Runs the actions at once, while the panel is still closing; the object itself lives about 0.3 s
// longer.
void RewardPopup::ClaimWithoutFly() {
    engine::RectTransform* panel = bar.Get();
    if (panel) {
        auto* group = panel->gameObject()->GetComponent<engine::CanvasGroup>();
        if (!group) group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
        tw::DOFade(group, 0, 0.2f).SetTarget(this);
        for (engine::ParticleSystem* p :
             panel->gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
            tw::DOScale(p->rectTransform(), 0, 0.2f);
    }
    finished_ = true;
    // Iterates over a copy, because an action may call OnClaimComplete on this popup and so change
    // the vector.
    auto actions = onComplete;
    for (auto& a : actions)
        if (a) a();
    if (!panel) {
        engine::Destroy(gameObject());
        return;
    }
    tw::Sequence()
        .Append(tw::DOScale(panel, 1.1f, 0.1f).SetEase(tw::Ease::InSine))
        .Append(tw::DOScale(panel, 0, 0.2f).SetEase(tw::Ease::OutSine))
        .SetTarget(this)
        .OnComplete([this] { engine::Destroy(gameObject()); });
}

// Both life rewards share the energy icon. Other kinds, or a missing top bar, fall back to
// targetTrans, which may be null.
engine::RectTransform* RewardPopup::TargetOf(RewardType kind) const {
    TopBar* top = TopBar::Instance();
    if (top) {
        if (kind == RewardType::Diamond) return top->DiamondIcon();
        if (kind == RewardType::Coin) return top->CoinIcon();
        if (kind == RewardType::InifLife || kind == RewardType::Energy) return top->EnergyIcon();
    }
    return targetTrans.Get();
}

void RewardPopup::ClaimWithFly() {
    engine::GameObject* self = gameObject();
    engine::RectTransform* panel = bar.Get();
    // The items' container has to leave the panel before the panel is switched off, or the icons
    // would disappear with it.
    if (engine::GameObject* proto = rewardItem.Get()) {
        engine::GameObject* container = proto->parent();
        if (container && container != self) container->SetParent(self, true);
    }
    panel->gameObject()->SetActive(false);
    if (auto* cover = self->GetComponent<engine::Graphic>()) cover->SetAlpha(0);
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);

    // TopBar waits 0.15 s before it slides its bars in, so this pause gives them a further 0.25 s
    // before the first icon reads its target's position.
    tw::DelayedCall(this, 0.4f, [this] {
        AudioMgr::Instance().PlayEffect("key_collect", false);
        for (size_t j = 0; j < _items.size(); ++j) {
            engine::Ref<engine::GameObject> itemRef = _items[j];
            const RewardType kind = kinds_[j];
            tw::DelayedCall(this, j * 0.08f, [this, itemRef, kind] {
                engine::GameObject* item = itemRef.Get();
                if (!item) return;
                if (engine::GameObject* trail = Child(item, "rewardTrail")) trail->SetActive(true);
                engine::RectTransform* rt = item->rectTransform();
                tw::DOScale(rt, 0.5f, 0.8f).SetEase(tw::Ease::Linear);
                if (engine::GameObject* light = Child(item, "Light02"))
                    tw::DOScale(light->rectTransform(), 0, 0.8f).SetEase(tw::Ease::Linear);
                engine::RectTransform* target = TargetOf(kind);
                // Flights to the top bar bow downwards, those to targetTrans upwards. With no
                // target the item jumps on the spot.
                const bool toTopBar = target && target != targetTrans.Get();
                const engine::Vector3 end = target ? target->position() : rt->position();
                tw::DOJump(rt, end, toTopBar ? -3.0f : 4.0f, 1, 0.8f)
                    .SetEase(tw::Ease::Linear)
                    .OnComplete([itemRef] {
                        if (engine::GameObject* g = itemRef.Get()) engine::Destroy(g);
                    });
            });
        }
    });
    // The last icon starts (n - 1) * 0.08 s after the pause and flies for 0.8 s. With five items
    // it lands at 1.52 s and Finish runs at 1.65 s.
    tw::DelayedCall(this, _items.size() * 0.08f + 1.25f, [this] { Finish(); });
}

// End of the flight: here the actions wait until the icons have landed, unlike in ClaimWithoutFly.
void RewardPopup::Finish() {
    if (finished_) return;
    finished_ = true;
    auto actions = onComplete;
    for (auto& a : actions)
        if (a) a();
    engine::Destroy(gameObject());
}

// Grants nothing yet; the second amount depends on onCompleteCallBack arriving.
void RewardPopup::OnDoubleClick() {
    if (claimed_ || doubled_) return;
    engine::GameObject* parent = gameObject()->parent();
    AdLoading::ShowRewarded(static_cast<iCabkll*>(this), parent);
}

// Leaves claimed_ and doubled_ untouched, so the player can still claim or try the ad again.
void RewardPopup::onCloseCallBack() {
    AdLoading::Close();
}

void RewardPopup::onCompleteCallBack() {
    // The short delay takes the work out of the ad's callback, so AdLoading::Close is not called
    // from within it.
    tw::DelayedCall(this, 0.01f, [this] { OnAdComplete(); });
}

void RewardPopup::OnAdComplete() {
    // Checked again because a claim or an earlier completion may have come in since the click.
    if (claimed_ || doubled_) return;
    doubled_ = true;
    AdLoading::Close();
    if (onDoubleComplete) {
        // Called through a copy, so the action may replace onDoubleComplete while it runs.
        auto action = onDoubleComplete;
        action();
    }
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    GameManager& gm = GameManager::Instance();
    SaveManager& save = gm.SaveManager();
    size_t j = 0;
    for (const auto& [kind, amount] : rewardDic) {
        if (j >= kinds_.size() || kinds_[j] != kind) continue;
        // Adds the plain amount a second time, while the text shows the sum: 5 diamonds become "x
        // 10", 90 minutes become "x 3h".
        Grant(save, gm.GlobalValues(), kind, amount);
        if (engine::Text* t = TextOf(_items[j].Get())) t->text = AmountText(kind, amount * 2);
        ++j;
    }
    // Saved at once: the player watched an advertisement for it, a closed game must not lose it.
    save.SaveGameData();
    Claim();
}
