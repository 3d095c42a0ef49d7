/*
 * Sells one kind of boost, chosen by SetBoostType, through two buttons that share the same path:
 * hide the popup, pass the rewards to Offers::Grant, and show the popup again from the callback.
 * KindOf is the one table behind the name, the price and the reward. The popup is only deactivated
 * during a purchase, so its state survives until it is shown again. The sold_ flag keeps the
 * buttons idle until a kind on sale is set, and closed_ stops late callbacks from reviving a popup
 * that was closed. The owned count follows ON_GET_REWARD and is read from the save.
 */
#include "ui/offers/BoostersSalesPopup.h"

#include <cstdlib>
#include <string>

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/SaveManager.h"
#include "ui/offers/Offers.h"
#include "ui/popups/RewardPopup.h"

namespace tw = engine::tween;

// A new kind on sale needs a case here, pictures at its enum index in boosts and gifts, and room
// in the range that Owned accepts. The reward is spelled out for each case because the names of
// the two enums differ, as with ComboTwist and ComboTwister.
std::optional<BoostersSalesPopup::Kind> BoostersSalesPopup::KindOf(BoostType type) {
    switch (type) {
        case BoostType::UltraCooker:
            return Kind{"sale_ultra_cooker", 50, RewardType::UltraCooker};
        case BoostType::InstantCook:
            return Kind{"sale_instant_cook", 50, RewardType::InstantCook};
        case BoostType::DoublePrice:
            return Kind{"sale_double_price", 50, RewardType::DoublePrice};
        case BoostType::ComboTwist:
            return Kind{"sale_combo_twist", 50, RewardType::ComboTwister};
        case BoostType::AutoFeed:
            return Kind{"sale_auto_feed", 75, RewardType::AutoFeed};
        case BoostType::Cake:
            return Kind{"sale_cake", 38, RewardType::Cake};
        default:
            return std::nullopt;
    }
}

// For InstantCook this gives 10 InstantCook, 150 Diamond and 30 InifLife. A kind that is not on
// sale leaves out the boost and still gets the other two.
RewardTable BoostersSalesPopup::Pack(BoostType type) {
    RewardTable pack;
    if (auto kind = KindOf(type)) pack.Set(kind->reward, kPackCount);
    pack.Set(RewardType::Diamond, 150);
    pack.Set(RewardType::InifLife, 30);
    return pack;
}

// Gives 0 when there is no save or no boost data, so the label can be filled at any time.
int BoostersSalesPopup::Owned(BoostType type) {
    SaveManager* save = Offers::Save();
    if (!save || !save->AccountData.boostData) return 0;
    // The sale's six kinds; any other shows nothing owned.
    if (static_cast<int>(type) > static_cast<int>(BoostType::Cake)) return 0;
    return save->AccountData.boostData->Count(type);
}

void BoostersSalesPopup::OnRegister() {
    if (engine::Button* b = btn_BuyDiamond.Get()) b->onClick.AddListener([this] { OnBuyDiamondClick(); });
    if (engine::Button* b = btn_Buy.Get()) b->onClick.AddListener([this] { OnBuyClick(); });
    // The subscription holds a pointer to this popup, which is why OnRemove has to clear it.
    subs_.Listen(EventType::ON_GET_REWARD, this, &BoostersSalesPopup::OnGetRewards);
    EventMgr::TriggerEvent(EventType::TOP_SHOW_SHOP);
}

void BoostersSalesPopup::OnRemove() {
    subs_.Clear();
    boostCountAnim.Kill();
}

// The opener calls this after the popup is created. Until then sold_ is false and both buy
// handlers return at once.
void BoostersSalesPopup::SetBoostType(BoostType type) {
    const auto kind = KindOf(type);
    if (!kind) {
        engine::Log::Error("BoostersSalesPopup: boost " + std::to_string(static_cast<int>(type)) +
                           " is not for sale here");
        // Clearing sold_ also stops the handlers when they are called by name, which a disabled
        // button alone would not do.
        sold_ = false;
        for (engine::Button* b : {btn_BuyDiamond.Get(), btn_Buy.Get()})
            if (b) b->interactable = false;
        return;
    }
    sold_ = true;
    _type = type;
    // The enum value is the index into both picture lists. An index past the end or an empty entry
    // keeps the picture already on the image.
    const auto i = static_cast<size_t>(type);
    if (engine::Image* img = boostIcon.Get(); img && i < boosts.size() && boosts[i]) {
        img->sprite = boosts[i];
        img->SetNativeSize();
    }
    if (engine::Image* img = giftIcon.Get(); img && i < gifts.size() && gifts[i]) {
        img->sprite = gifts[i];
        img->SetNativeSize();
    }
    Offers::SetKey(text_Name.Get(), kind->nameKey);
    // Written without a roll, since RefreshBoost later reads this text back as its starting
    // number.
    if (engine::Text* t = text_boostCount.Get()) t->text = std::to_string(Owned(type));
    cost = kind->price;
    if (engine::Button* b = btn_BuyDiamond.Get())
        if (auto* t = b->gameObject()->GetComponentInChildren<engine::Text>(true))
            t->text = std::to_string(cost);
    for (engine::Button* b : {btn_BuyDiamond.Get(), btn_Buy.Get()})
        if (b) b->interactable = true;
}

// Everything starts at scale 0 and grows in steps of 0.05 s, with the mask up meanwhile. The badge
// and the close button follow at 0.75 s, and the mask goes when the close button is full size,
// about 1.05 s after opening.
void BoostersSalesPopup::InitView() {
    if (mask) mask->SetActive(true);
    for (engine::RectTransform* rt :
         {btn_BuyDiamond ? btn_BuyDiamond->rectTransform() : nullptr,
          btn_Buy ? btn_Buy->rectTransform() : nullptr, title.Get(), leftItem.Get(), rightItem.Get(),
          btn_Close ? btn_Close->rectTransform() : nullptr})
        Offers::SetScale(rt, 0);
    if (engine::Image* off = offIcon.Get()) {
        off->SetAlpha(0);
        Offers::SetScale(off->rectTransform(), 2);
    }
    ShowButton(title.Get(), 0);
    ShowButton(leftItem.Get(), 0.05f);
    ShowButton(rightItem.Get(), 0.1f);
    if (btn_BuyDiamond) ShowButton(btn_BuyDiamond->rectTransform(), 0.15f);
    if (btn_Buy) ShowButton(btn_Buy->rectTransform(), 0.2f);
    // The refs are copied into the timer and read again with Get() when it fires, so a part that
    // is gone by then is skipped.
    engine::Ref<engine::Image> off = offIcon;
    engine::Ref<engine::Button> close = btn_Close;
    engine::Ref<engine::GameObject> blocker = mask;
    tw::DelayedCall(this, 0.75f, [this, off, close, blocker] {
        if (engine::Image* o = off.Get()) {
            tw::DOFade(o, 1, 0.35f).SetEase(tw::Ease::Linear).SetTarget(this);
            tw::DOScale(o->rectTransform(), 1, 0.5f).SetEase(tw::Ease::InQuint).SetTarget(this);
        }
        // Also run directly when there is no close button, because otherwise nothing would lift
        // the mask.
        auto release = [close, blocker] {
            if (engine::Button* c = close.Get()) c->SetEnabled(true);
            if (engine::GameObject* m = blocker.Get()) m->SetActive(false);
        };
        if (engine::Button* c = close.Get())
            tw::DOScale(c->rectTransform(), 1, 0.3f).SetTarget(this).OnComplete(release);
        else
            release();
    });
}

void BoostersSalesPopup::Hide() {
    gameObject()->SetActive(false);
}

// The qualified call runs the base opening instead of this class's own, so the staggered entrance
// and the mask are not repeated on each return.
void BoostersSalesPopup::ShowView() {
    if (closed_) return;
    gameObject()->SetActive(true);
    EventMgr::TriggerEvent(EventType::TOP_SHOW_SHOP);
    PopupBase::InitView();
}

// The price is compared with the saved diamonds: at a cost of 50, a player with 49 is sent to
// BuyDiamondPopup and one with 50 buys and keeps 0. The activeInHierarchy test ignores a second
// click while the popup is hidden for a purchase.
void BoostersSalesPopup::OnBuyDiamondClick() {
    if (!sold_ || closed_ || !gameObject()->activeInHierarchy()) return;
    SaveManager* save = Offers::Save();
    if (!save) return;
    engine::Ref<BoostersSalesPopup> self = this;
    auto back = [self] {
        if (BoostersSalesPopup* p = self.Get()) p->ShowView();
    };
    if (save->AccountData.diamonds < cost) {
        engine::GameObject* offer = Util::CreatePopup("BuyDiamondPopup", gameObject()->parent());
        if (!offer) return;  // logged; nothing spent, the sale stays
        // BuyDiamondPopup runs this action when it is closed and passes it to Offers::Grant when
        // an entry is taken, so either way leads back to the sale.
        if (auto* base = offer->GetComponent<PopupBase>()) base->SetComplete(back);
        Hide();
        return;
    }
    save->AccountData.diamonds -= cost;
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
    Hide();
    // KindOf has a value here, because SetBoostType sets sold_ only together with a _type found in
    // the table.
    Offers::Grant(gameObject()->parent(), RewardTable{{KindOf(_type)->reward, 3}}, true, back);
}

void BoostersSalesPopup::OnBuyClick() {
    if (!sold_ || closed_ || !gameObject()->activeInHierarchy()) return;
    if (SaveManager* save = Offers::Save()) save->GiftData.isBought = true;
    engine::Ref<BoostersSalesPopup> self = this;
    // Hiding keeps the object under its parent, so the parent can still be read for the reward on
    // the next line.
    Hide();
    Offers::Grant(gameObject()->parent(), Pack(_type), true, [self] {
        if (BoostersSalesPopup* p = self.Get()) p->ShowView();
    });
}

// The event's rewards are ignored and the count is read from the save, so the label is right
// whichever popup granted them.
void BoostersSalesPopup::OnGetRewards(RewardTable, bool) {
    RefreshBoost();
}

// Rolls from the number on screen to the saved one, for example from 4 to 7 after buying three. If
// a roll is still running it is stopped first, and the new one goes on from the number it had
// reached.
void BoostersSalesPopup::RefreshBoost() {
    engine::Text* t = text_boostCount.Get();
    if (!t || !sold_) return;
    const int start = std::atoi(t->text.c_str());
    const int end = Owned(_type);
    boostCountAnim.Kill();
    boostCountAnim = tw::DOCounter(t, start, end, 0.3f);
    boostCountAnim.SetTarget(this);
}

void BoostersSalesPopup::OnCloseClick() {
    if (closed_) return;
    // Set before the events and the destruction, so that a ShowView arriving in between returns
    // without doing anything.
    closed_ = true;
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP);
    engine::Destroy(gameObject());
}
