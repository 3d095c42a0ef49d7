#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// On a rewarded-advertisement button: the 30-second cool-down after an advertisement (a cover and
// the seconds left, the button unusable) and whether the next one is still loading.
class AdButton final : public engine::Component {
public:
    engine::Ref<engine::Button> btn_Ad;
    engine::Ref<engine::GameObject> timerMask;
    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::GameObject> timerText;
    engine::Ref<engine::GameObject> defaultText;

    const char* TypeName() const override { return "AdButton"; }

    // "29s" for 29.7 seconds left; "0s" through the last second.
    static std::string CoolDownText(float secondsLeft);
    void Refresh();

protected:
    void Start() override;
    void Update() override { Refresh(); }
};
