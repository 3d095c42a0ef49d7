#pragma once
#include <functional>
#include <memory>

#include "engine/Object.h"
#include "state/LoseType.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class SkeletonGraphic;
class Sprite;
class Text;
}  // namespace engine

// Closes a lost tier: records it among the lost tiers (so the level list offers the play popup
// next time), reports the failure, shows an interstitial, how far the goal got and which limit the
// tier had. Back to the map, or on to the replay popup.
class LosePopup final : public PopupBase {
public:
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Image> icon_Target;
    engine::Ref<engine::Text> text_Target;
    engine::Ref<engine::Image> icon_Limit;
    engine::Ref<engine::GameObject> limitMark;
    std::shared_ptr<const engine::Sprite> kuang2;
    engine::Ref<engine::Button> btn_Replay;
    engine::Ref<engine::Button> btn_UseBoosts;
    engine::Ref<engine::RectTransform> pop;
    engine::Ref<engine::SkeletonGraphic> heart;
    engine::Ref<engine::RectTransform> girl;
    engine::Ref<engine::ParticleSystem> chip;
    engine::Ref<engine::Image> loseTitle;

    const char* TypeName() const override { return "LosePopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void SetLoseInfo(LoseType type, int targetCount);
    void OnReplayClick();
    void ShowButtonAnim();
    static void ScaleButton(engine::RectTransform* button, std::function<void()> done = nullptr);

private:
    bool leaving_ = false;
};
