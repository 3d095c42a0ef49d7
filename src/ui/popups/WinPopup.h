#pragma once
#include "engine/Object.h"
#include "services/iCabkll.h"
#include "state/config/RewardTable.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// Closes a won tier: coins, experience and key of the win record, the key box, the coin doubling
// advertisement and every second counted win's interstitial. Its own close loads "Main".
class WinPopup final : public PopupBase, public iCabkll {
public:
    engine::Ref<engine::RectTransform> coinIcon;
    engine::Ref<engine::Text> text_Coins;
    engine::Ref<engine::Text> text_Exp;
    engine::Ref<engine::RectTransform> doubleItem;
    engine::Ref<engine::Button> btn_AdReward;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<engine::GameObject> keyItem;
    engine::Ref<engine::GameObject> expItem;
    engine::Ref<engine::GameObject> goldPackItem;
    engine::Ref<engine::GameObject> sliverPackItem;
    engine::Ref<engine::Image> winStreak;
    engine::Ref<engine::GameObject> dishCollectItem;
    engine::Ref<engine::RectTransform> girl;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::Image> title;
    engine::Ref<engine::RectTransform> keyRewardItem;
    engine::Ref<engine::Image> keyRewardFill;
    int coinsCount = 0;

    const char* TypeName() const override { return "WinPopup"; }

    void InitAdapt() override;
    void OnRegister() override;
    void InitView() override;
    void OnRemove() override;

    void OnContinueClick();
    void OnAdRewardClick();
    void InitKeyReward();
    void CheckKeyReward();
    void OnAdComplete();
    static void ScaleButton(engine::RectTransform* button);

    void onCompleteCallBack() override;
    void onCloseCallBack() override;

    // For tests: how often the key step and the close ran.
    int KeySteps() const { return keySteps_; }
    bool IsLeaving() const { return leaving_; }

private:
    void Leave();
    void OpenBox(const RewardTable& rewards);
    void SetFill(int collected, int target, bool capped);

    bool noRecord_ = false;
    bool locked_ = false;  // an advertisement's reward took over; taps are ignored
    bool keyStepped_ = false;
    bool leaving_ = false;
    int keySteps_ = 0;
};
