/*
 * Offers a pack of diamonds and boosts after a lost level and leads the player on from there.
 * SetLoseType stores the kind of loss, which decides the picture, the pack and the boost spent.
 * Buying records the purchase, grants the pack and then lets Resume use one boost and continue the
 * level. Closing leads to the lose popup, by way of a warning when a streak is running. taken_
 * keeps the two ways from both being followed.
 */
#include "ui/offers/BoosterPackPopup.h"

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/SDKApiToolClass.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"
#include "ui/offers/Offers.h"
#include "ui/popups/RewardPopup.h"

namespace tw = engine::tween;

namespace {
constexpr float kHandOverDelay = 0.01f;

// The popups of the level flow take the kind as the enumeration or as its number.
bool CallWithLose(engine::GameObject* popup, const char* method, LoseType type, int count) {
    // The second form is tried only when the first call returns false, so a popup that accepts the
    // enumeration is not called twice.
    return Offers::Call(popup, method, type, count) ||
           Offers::Call(popup, method, static_cast<int>(type), count);
}
}  // namespace

RewardTable BoosterPackPopup::Pack(LoseType type) {
    // More time is the starting value, so a kind not named below gets it too; BoostOf and the
    // choice of picture fall back the same way.
    RewardType kind = RewardType::MoreTime;
    if (type == LoseType::MoreCustomer) kind = RewardType::MoreCustomer;
    if (type == LoseType::MoreChance) kind = RewardType::ExtraChance;
    return RewardTable{{RewardType::Diamond, kDiamonds}, {kind, kBoosts}};
}

BoostType BoosterPackPopup::BoostOf(LoseType type) {
    switch (type) {
        case LoseType::MoreCustomer:
            return BoostType::MoreCustomer;
        case LoseType::MoreChance:
            return BoostType::ExtraChance;
        default:
            return BoostType::MoreTime;
    }
}

void BoosterPackPopup::OnRegister() {
    if (engine::Button* b = btn_Buy.Get()) b->onClick.AddListener([this] { OnBuyClick(); });
}

void BoosterPackPopup::SetLoseType(LoseType type, int reached) {
    _type = type;
    // Kept only to be passed on: the popups opened on closing receive the same kind and count.
    count = reached;
    std::shared_ptr<const engine::Sprite> picture = moreTime;
    if (type == LoseType::MoreCustomer) picture = moreCustomer;
    if (type == LoseType::MoreChance) picture = extraChance;
    // When no picture is set for the kind, the icon keeps the one it has.
    if (engine::Image* icon = boostIcon.Get(); icon && picture) {
        icon->sprite = picture;
        icon->SetNativeSize();
    }
}

void BoosterPackPopup::InitView() {
    // The button and the badge are hidden before the base class opens the popup, so neither shows
    // at full size before its own animation.
    if (btn_Buy) Offers::SetScale(btn_Buy->rectTransform(), 0);
    if (off) off->gameObject()->SetActive(false);
    PopupBase::InitView();
    if (btn_Buy) ShowButton(btn_Buy->rectTransform(), 0.3f);
    // The delayed call holds a Ref instead of a raw pointer, so a badge destroyed within the half
    // second reads as null and is skipped.
    engine::Ref<engine::RectTransform> badge = off;
    tw::DelayedCall(this, 0.5f, [this, badge] {
        engine::RectTransform* rt = badge.Get();
        if (!rt) return;
        rt->gameObject()->SetActive(true);
        // The badge lands like a stamp: it shrinks from double size to normal while its alpha
        // rises from 0, both over 0.3 seconds.
        Offers::SetScale(rt, 2);
        tw::DOScale(rt, 1, 0.3f).SetEase(tw::Ease::InSine).SetTarget(this);
        if (auto* image = rt->gameObject()->GetComponent<engine::Image>()) {
            image->SetAlpha(0);
            tw::DOColor(image, engine::Color::White(), 0.3f).SetTarget(this);
        }
    });
}

void BoosterPackPopup::OnBuyClick() {
    if (taken_ || IsClosing()) return;
    taken_ = true;
    if (btn_Buy) btn_Buy->interactable = false;
    if (mask) mask->SetActive(true);
    // The purchase is entered in the save data before the grant starts. Without a save this part
    // is skipped, and the grant still follows.
    if (SaveManager* save = Offers::Save()) {
        GiftData& gift = save->GiftData;
        gift.isBought = true;
        if (!gift.boughtBoostPackLevels) gift.boughtBoostPackLevels.emplace();
        // An empty key would match no later tier; it is not worth a place in the list.
        if (key.empty())
            engine::Log::Warning("BoosterPackPopup: taken without a level key");
        else
            gift.boughtBoostPackLevels->push_back(key);
    }
    // Copied to a local because this popup is destroyed shortly after the grant. The callback
    // captures only the kind and no this, so it can run later.
    const LoseType type = _type;
    RewardPopup* reward = Offers::Grant(gameObject()->parent(), Pack(type), false, [type] { Resume(type); });
    reward->SetDoubleReward(false, nullptr);
    engine::Destroy(gameObject(), kHandOverDelay);
}

void BoosterPackPopup::Resume(LoseType type) {
    SaveManager* save = Offers::Save();
    if (!save) return;
    // A save without boost data gets a fresh record here, so the pointer below refers to a stored
    // count.
    auto& record = save->AccountData.boostData;
    BoostData& boosts = record ? *record : record.emplace();
    // Points at the counter of the bought kind. One boost is taken off it because its effect is
    // applied to the current level right away.
    int32_t* owned = &boosts.moreTimeCount;
    if (type == LoseType::MoreCustomer) owned = &boosts.moreCustomerCount;
    if (type == LoseType::MoreChance) owned = &boosts.extraChanceCount;
    *owned -= 1;
    // Both stay 0 when there is no game logic. Otherwise they are sent one higher than the
    // indexes, so index 0 is reported as 1.
    int level = 0, tier = 0;
    if (GameLogic* logic = GameManager::Instance().GameLogic()) {
        level = logic->CurrentLevel() + 1;
        tier = logic->Index.partIndex + 1;
    }
    SDKApiToolClass::getInstance().UMUseBoost(BoostOf(type), level, tier);
    switch (type) {
        case LoseType::MoreTime:
            EventMgr::TriggerEvent<int>(EventType::ADD_TIME, 30);
            break;
        case LoseType::MoreCustomer:
            EventMgr::TriggerEvent<int>(EventType::ADD_CUSTOMER, 3);
            break;
        case LoseType::MoreChance:
            EventMgr::TriggerEvent(EventType::ADD_CHANCE);
            break;
    }
    // Saved after the counter went down, so the file holds the spent boost. The pause event comes
    // last, when the effect has been applied.
    save->SaveGameData();
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
}

void BoosterPackPopup::OpenLose() {
    engine::GameObject* lose = Util::CreatePopup("LosePopup", gameObject()->parent());
    if (!lose) return;  // logged; the pack stays so the player is not left without a way on
    CallWithLose(lose, "SetLoseInfo", _type, count);
    engine::Destroy(gameObject(), kHandOverDelay);
}

void BoosterPackPopup::OnCloseClick() {
    if (taken_ || IsClosing()) return;
    // With no streak to lose there is nothing to warn about, so the lose popup opens directly.
    if (!Offers::StreakRunning()) {
        OpenLose();
        return;
    }
    engine::GameObject* warning = Util::CreatePopup("StreakCutPopup", gameObject()->parent());
    if (!warning) return;
    // The callbacks run after this method has returned, so they hold a Ref to the pack and copies
    // of the kind and count.
    engine::Ref<BoosterPackPopup> self = this;
    const LoseType type = _type;
    const int reached = count;
    auto follow = [self, type, reached](const char* name, const char* method) {
        BoosterPackPopup* pack = self.Get();
        // Once one answer has destroyed the pack, a later callback finds null here and opens no
        // second popup.
        if (!pack) return;
        if (engine::GameObject* next = Util::CreatePopup(name, pack->gameObject()->parent()))
            CallWithLose(next, method, type, reached);
        engine::Destroy(pack->gameObject());
    };
    // Completing the warning leads to the resurrection popup, while quitting leads to the lose
    // popup; both get the same kind and count.
    if (auto* base = warning->GetComponent<PopupBase>())
        base->SetComplete([follow] { follow("ResurrectionPopup", "SetLoseType"); });
    Offers::Call(warning, "SetOnQuit",
                 std::function<void()>([follow] { follow("LosePopup", "SetLoseInfo"); }));
    // Hidden, not destroyed, because follow still needs this object to find the parent for the
    // next popup. follow destroys it afterwards.
    gameObject()->SetActive(false);
}
