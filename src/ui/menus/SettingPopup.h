#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Sprite;
class Toggle;
}  // namespace engine

// Music, sound effects and vibration switches, and the button that picks how many taps throw
// food away (through the discard-mode popup).
class SettingPopup final : public PopupBase {
public:
    engine::Ref<engine::Toggle> tog_Music;
    engine::Ref<engine::Toggle> tog_Effect;
    engine::Ref<engine::Toggle> tog_Vibrate;
    engine::Ref<engine::Button> btn_DiscardMode;
    std::vector<std::shared_ptr<const engine::Sprite>> discardImg;  // two taps, three taps

    const char* TypeName() const override { return "SettingPopup"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void OnMusicValueChanged(bool isOn);
    void OnEffectValueChanged(bool isOn);
    void OnVibrateValueChanged(bool isOn);
    void OnDiscardClick();
    // The discard-mode popup's completion: the new picture, then the popup shown again.
    void ShowView();

private:
    void SetDiscardIcon();
};
