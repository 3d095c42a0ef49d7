#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "services/iCabkll.h"
#include "state/config/RewardTable.h"
#include "ui/menus/BoostItem.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

// Follows the defeat popup: the lost tier once more with its boost cells. For the first four
// seconds after its buttons appear, Replay means a rewarded advertisement and a roulette that
// draws a free timed boost; after that it re-enters the tier plainly. Upgrade goes to the map.
class ReplayPopup final : public PopupBase, public iCabkll {
public:
    static constexpr double kWindowSeconds = 4;

    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Image> icon_Target;
    engine::Ref<engine::Text> text_Target;
    engine::Ref<engine::Image> icon_Server;
    engine::Ref<engine::Image> icon_Limit;
    engine::Ref<engine::Button> btn_Replay;
    engine::Ref<engine::Button> btn_Upgrade;
    BoostItems _boostItems;
    engine::Ref<engine::SkeletonGraphic> boostAnim;
    engine::Ref<engine::Text> replayTxt;
    bool isPlayingBoostAnim = false;
    bool isTimeOver = false;

    const char* TypeName() const override { return "ReplayPopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnRemove() override;
    void OnCloseClick() override;

    void OnReplayClick();
    void OnUpgradeClick();
    void OnGetReward(RewardTable rewards, bool show);
    void ShowView();
    void HideSelf();
    void TimeOver();
    void OnAdComplete();
    void InitBoosts();

    void onCompleteCallBack() override;
    void onCloseCallBack() override;

    // Seconds since the window began (the buttons became usable).
    double Elapsed() const;
    bool InsideWindow() const { return kWindowSeconds - Elapsed() > 0; }

protected:
    void Update() override;

private:
    void ShowButtons();
    void EnableButtons();
    void OpenEnergyOffer();
    void ReEnter(int adBoostIndex, int forcedOff);
    void Leave();

    // Start of the window, on the clock that runs on while the popup is hidden.
    int64_t startTimeUs_ = 0;
    EventMgr::Subscriptions subs_;
    bool leaving_ = false;
};
