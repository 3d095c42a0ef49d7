/*
 * Shows the player's new level with a timed celebration and hands its diamonds over to a reward
 * popup. Open creates the popup and stores the follow-up action, InitView sets the starting poses
 * and schedules the animation, and OnClaimClick passes the reward and that action on. Two flags in
 * the saved account carry state between showings: isShowedLevelUp picks the number shown first,
 * and isLevelUpRewarded records the claim.
 */
#include "ui/popups/LevelUpPopup.h"

#include <string>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/FBManager.h"
#include "state/GameContext.h"
#include "state/SaveManager.h"
#include "ui/popups/RewardPopup.h"

namespace tw = engine::tween;

namespace {

engine::RectTransform* Rt(engine::Button* b) {
    return b ? b->rectTransform() : nullptr;
}

void SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, 1};
}

// Points into the live save, or is null without one. The delayed calls and the claim fetch it
// again instead of keeping a pointer from InitView.
AccountData* Account() {
    SaveManager* save = GameContext::Current().save;
    return save ? &save->AccountData : nullptr;
}

bool IsLogined() {
    FBManager* fb = FBManager::Instance();
    return fb && fb->IsLogined();
}

}  // namespace

// The action is stored only after CreatePopup returns, so code that runs during creation cannot
// rely on it. An object lacking the component is destroyed, so a false result leaves no stray
// popup behind.
bool LevelUpPopup::Open(engine::GameObject* parent, std::function<void()> onClaimComplete) {
    engine::GameObject* go = Util::CreatePopup("LevelUpPopup", parent);
    LevelUpPopup* popup = go ? go->GetComponent<LevelUpPopup>() : nullptr;
    if (!popup) {
        if (go) engine::Destroy(go);
        return false;
    }
    popup->onClaimComplete = std::move(onClaimComplete);
    return true;
}

void LevelUpPopup::OnRegister() {
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    if (engine::Button* b = btn_Claim.Get()) b->onClick.AddListener([this] { OnClaimClick(); });
    if (engine::Button* b = btn_Share.Get()) b->onClick.AddListener([this] { OnShareClick(); });
}

void LevelUpPopup::InitView() {
    AccountData* account = Account();
    const int level = account ? account->userLevel : 1;
    // At level 7 the first showing starts at 6 and changes to 7 after 0.6 s; a later showing
    // starts at 7. Without an account it shows 1.
    if (text_Level)
        text_Level->text = std::to_string(account && !account->isShowedLevelUp ? level - 1 : level);

    engine::RectTransform* claim = Rt(btn_Claim.Get());
    engine::RectTransform* share = Rt(btn_Share.Get());
    SetScale(claim, 0);
    SetScale(share, 0);
    SetScale(rotate.Get(), 0);
    if (share) share->anchoredPosition = {0, kButtonY};
    if (gril) gril->anchoredPosition = {-780, -255};
    if (flyerAnim) flyerAnim->gameObject()->SetActive(false);

    PopupBase::InitView();

    // With a login, Share starts in the middle and later slides to -165, while Claim waits at 165.
    // Otherwise Share is hidden and Claim takes the middle.
    if (IsLogined()) {
        if (share) Util::PopupButton(share, 0.3f);
        if (claim) claim->anchoredPosition = {kClaimXWithShare, kButtonY};
    } else {
        if (share) share->gameObject()->SetActive(false);
        if (claim) claim->anchoredPosition = {0, kButtonY};
    }
    if (engine::RectTransform* g = gril.Get())
        tw::DOAnchorPosX(g, -430, 0.3f).SetEase(tw::Ease::OutSine).SetDelay(0.3f).SetTarget(this);
    if (engine::ParticleSystem* f = firework.Get()) f->Stop(true);  // back to its start

    tw::DelayedCall(this, 0.4f, [this] {
        AudioMgr::Instance().PlayEffect("yanhua", false);
        if (engine::SkeletonGraphic* flyer = flyerAnim.Get()) {
            flyer->gameObject()->SetActive(true);
            flyer->SetAnimation(0, "animation", false);
        }
        if (engine::ParticleSystem* f = firework.Get()) f->Play();
    });
    // Claim pops up only from here, after the level number has been updated, so the player sees
    // the new level before the button.
    tw::DelayedCall(this, 0.6f, [this] {
        if (AccountData* a = Account(); a && text_Level) text_Level->text = std::to_string(a->userLevel);
        if (engine::RectTransform* s = Rt(btn_Share.Get()))
            tw::DOAnchorPosX(s, -165, 0.3f).SetEase(tw::Ease::OutSine).SetDelay(0.3f).SetTarget(this);
        if (engine::RectTransform* c = Rt(btn_Claim.Get())) Util::PopupButton(c, 0.5f);
        if (engine::RectTransform* r = rotate.Get()) tw::DOScale(r, 1, 0.2f).SetTarget(this);
    });

    // Must follow the choice of the starting number above; set earlier, the old level would never
    // appear.
    if (account) account->isShowedLevelUp = true;
    EventMgr::TriggerEvent(EventType::TOP_SHOW_EXP);
}

void LevelUpPopup::OnClaimClick() {
    if (claimed_ || IsClosing()) return;
    // The popup lives on for 0.01 s after the claim, so this flag stops a second click from paying
    // twice.
    claimed_ = true;
    // Set before the reward popup saves, so the diamonds and the flag reach the file together: a
    // quit in between must not leave the reward both paid and claimable again.
    if (AccountData* a = Account()) a->isLevelUpRewarded = true;
    // The reward popup hangs under this popup's parent, not under the popup itself, so destroying
    // this one does not take it along.
    RewardPopup::ShowReward(gameObject()->parent())
        ->SetReward({{RewardType::Diamond, kDiamonds}})
        ->CanShowRewardAnim(true)
        ->OnClaimComplete(onClaimComplete);
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    engine::Destroy(gameObject(), 0.01f);
}
