#pragma once
#include <functional>

#include "MyFramework/EventMgr.h"
#include "engine/Object.h"
#include "state/BoostInfo.h"
#include "state/config/RewardTable.h"
#include "ui/menus/BoostItem.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// Shown while a level is paused: the level and tier, boosts not yet running to switch on (charged
// on Continue), the discard-mode setting, and the ways out: Back (leave) or Continue (resume).
class PausePopup final : public PopupBase {
public:
    // Resuming waits for the added boosts to fly in.
    static constexpr float kResumeAfterBoosts = 1.85f;
    static constexpr float kResumePlain = 0.3f;

    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Button> btn_Back;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<engine::GameObject> discardMode;
    engine::Ref<engine::Button> btn_DiscardMode;
    std::shared_ptr<const engine::Sprite> drop2;
    std::shared_ptr<const engine::Sprite> drop3;
    BoostItems _boostItems;
    engine::Ref<BoostItem> cakeItem;

    const char* TypeName() const override { return "PausePopup"; }

    void InitAdapt() override;
    void OnRegister() override;
    void InitView() override;
    void OnRemove() override;

    void InitBoost();
    void ShowView();
    void HideSelf();
    // Charges the boosts switched on here; true when at least one was added.
    bool CheckAddBoosts();
    void OnBackClick();
    void OnContinueClick();
    void OnDiscardModeClick();
    void OnGetReward(RewardTable rewards, bool showAnim);
    void ScaleButton(engine::RectTransform* button, std::function<void()> onComplete = nullptr);

    // Leaves the level for the map screen: the kept loss is forgotten, an interstitial, "Main".
    static void LeaveToMain(bool interstitial);
    // A win streak is running (leaving would break it).
    static bool IsStreakRunning();

private:
    void PlaceDiscardPanel();
    void SlideInDiscardPanel();

    bool continuing_ = false;
    EventMgr::Subscriptions subs_;
};
