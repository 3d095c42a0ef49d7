/*
 * Offers a rotating diamond entry and a fixed one, and gives control back to whoever opened it.
 * InitView chooses the rotating entry and moves the saved index on for the next opening. Both
 * buttons end in Take, which locks the popup through taken_, hands the rewards and onComplete to
 * Offers::Grant and then destroys the popup. Closing without taking anything runs onComplete
 * directly when there is one, and otherwise uses the base close.
 */
#include "ui/offers/BuyDiamondPopup.h"

#include <string>

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/SaveManager.h"
#include "ui/offers/Offers.h"
#include "ui/popups/RewardPopup.h"

namespace tw = engine::tween;

namespace {
// Seconds the popup stays alive after its rewards were handed to Offers::Grant.
constexpr float kHandOverDelay = 0.01f;
}

// Index 0 grants 250, 1 grants 2000 and 2 grants 1000; anything else counts as 0. The label shows
// the template's diamondReward instead, so diamondSales must keep the same order and amounts.
RewardTable BuyDiamondPopup::Rotating(int index) {
    static constexpr int kDiamonds[kEntries] = {250, 2000, 1000};
    if (index < 0 || index >= kEntries) index = 0;
    return RewardTable{{RewardType::Diamond, kDiamonds[index]}};
}

RewardTable BuyDiamondPopup::Fixed() {
    return RewardTable{{RewardType::Diamond, 500}, {RewardType::InifLife, 30}};
}

void BuyDiamondPopup::OnRegister() {
    if (engine::Button* b = btn_Buy1.Get()) b->onClick.AddListener([this] { OnBuy1Click(); });
    if (engine::Button* b = btn_Buy2.Get()) b->onClick.AddListener([this] { OnBuy2Click(); });
}

void BuyDiamondPopup::InitDiamondSale() {
    SaveManager* save = Offers::Save();
    int saved = save ? save->GiftData.diamondSaleIndex : 0;
    // A record edited or damaged outside the game must not pick an entry that is not there.
    if (saved < 0 || saved >= kEntries) saved = 0;
    currIndex = saved;
    // With a shorter list the template's own picture and texts stay, while currIndex still decides
    // what is granted.
    if (currIndex < static_cast<int>(diamondSales.size())) {
        const DiamondSale& sale = diamondSales[static_cast<size_t>(currIndex)];
        if (engine::Image* i = icon.Get(); i && sale.sprite) {
            i->sprite = sale.sprite;
            i->SetNativeSize();
        }
        if (!sale.caption.empty()) Offers::SetKey(text_Caption.Get(), sale.caption);
        if (engine::Text* t = text_Reward.Get()) t->text = std::to_string(sale.diamondReward);
    }
    // The saved index runs 0, 1, 2, 0. It moves at opening and not at purchase, so closing the
    // popup also brings up the next entry next time.
    if (save) save->GiftData.diamondSaleIndex = saved + 1 > 2 ? 0 : saved + 1;
}

void BuyDiamondPopup::ShowButtonAnim(engine::RectTransform* button) {
    if (button) Util::PopupButton(button, 0);
}

// The parts are shrunk or made transparent before the base opening starts. The first button then
// appears at 0.2 s, the second at 0.3 s and the badge at 0.5 s.
void BuyDiamondPopup::InitView() {
    EventMgr::TriggerEvent(EventType::TOP_SHOW_SHOP);
    InitDiamondSale();
    for (engine::Button* b : {btn_Buy1.Get(), btn_Buy2.Get()})
        if (b) Offers::SetScale(b->rectTransform(), 0);
    Offers::SetScale(free.Get(), 0);
    if (engine::Image* t = tip.Get()) t->SetAlpha(0);
    PopupBase::InitView();

    engine::Ref<engine::RectTransform> badge = free;
    engine::Ref<engine::Button> buy1 = btn_Buy1, buy2 = btn_Buy2;
    tw::DelayedCall(this, 0.2f, [this, badge, buy1, buy2] {
        if (engine::RectTransform* b = badge.Get())
            tw::Sequence()
                .Append(tw::DOScale(b, 1.1f, 0.2f).SetEase(tw::Ease::Linear))
                .Append(tw::DOScale(b, 1, 0.1f).SetEase(tw::Ease::Linear))
                .SetDelay(0.3f)
                .SetTarget(this);
        if (engine::Button* b = buy1.Get()) ShowButtonAnim(b->rectTransform());
        tw::DelayedCall(this, 0.1f, [this, buy2] {
            if (engine::Button* b = buy2.Get()) ShowButtonAnim(b->rectTransform());
        });
    });
    if (engine::Image* t = tip.Get()) {
        engine::Ref<engine::Image> hint = t;
        // The hint rises and fades in from 0.5 s to 1 s, stays for 2 s and is gone at about 3.3 s.
        tw::DelayedCall(this, 0.5f, [this, hint] {
            engine::Image* h = hint.Get();
            if (!h) return;
            tw::DOAnchorPosY(h->rectTransform(), 170, 0.5f).SetEase(tw::Ease::OutSine).SetTarget(this);
            tw::Sequence()
                .Append(tw::DOFade(h, 1, 0.5f))
                .AppendInterval(2)
                .Append(tw::DOFade(h, 0, 0.3f))
                .SetTarget(this);
        });
    }
}

void BuyDiamondPopup::OnBuy1Click() {
    // Uses the index kept at opening, since the saved one already points to the next entry.
    Take(Rotating(currIndex));
}

void BuyDiamondPopup::OnBuy2Click() {
    Take(Fixed());
}

// The popup lives on briefly after a purchase, so taken_ is what keeps a second click on either
// button from granting again.
void BuyDiamondPopup::Take(const RewardTable& rewards) {
    if (taken_ || IsClosing()) return;
    taken_ = true;
    for (engine::Button* b : {btn_Buy1.Get(), btn_Buy2.Get(), btn_Close.Get()})
        if (b) b->interactable = false;
    if (SaveManager* save = Offers::Save()) save->GiftData.isBought = true;
    // onComplete travels with the grant and is not called here, so the opener is not brought back
    // underneath the reward.
    Offers::Grant(gameObject()->parent(), rewards, !Offers::InGame(), onComplete);
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    engine::Destroy(gameObject(), kHandOverDelay);
}

void BuyDiamondPopup::OnCloseClick() {
    if (taken_ || IsClosing()) return;
    // The action is copied to a local so it stays valid while it runs, and taken_ is set first so
    // a click or close triggered from inside it is ignored.
    if (auto back = onComplete) {
        taken_ = true;
        back();
        engine::Destroy(gameObject());
        return;
    }
    PopupBase::OnCloseClick();
}
