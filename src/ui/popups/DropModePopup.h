#pragma once
#include <memory>

#include "engine/Object.h"
#include "engine/motion/Tween.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class CanvasGroup;
class Sprite;
class Toggle;
}  // namespace engine

// The discard-mode setting: two or three taps throw food away. A choice is saved at once and
// confirmed by a short tip. Closing runs the opener's completion, or reopens the pause popup.
class DropModePopup final : public PopupBase {
public:
    static constexpr float kTipRise = 130;

    engine::Ref<engine::Toggle> tog_Drop2;
    engine::Ref<engine::Toggle> tog_Drop3;
    std::shared_ptr<const engine::Sprite> selected;
    std::shared_ptr<const engine::Sprite> unSelected;
    engine::Ref<engine::CanvasGroup> tip;
    engine::tween::TweenHandle fadeAnim;
    engine::tween::TweenHandle moveAnim;

    const char* TypeName() const override { return "DropModePopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void OnDrop2Changed(bool on);
    void OnDrop3Changed(bool on);
    void PlayTip();

private:
    void OnChanged(engine::Toggle* toggle, int taps, bool on);
    bool closing_ = false;
};
