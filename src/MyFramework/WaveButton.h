#pragma once
#include "MyFramework/MyClickEvent.h"
#include "engine/Math.h"
#include "engine/motion/Tween.h"

// A MyClickEvent with press feedback: swells and fires on the press, shrinks back on release or
// when the finger slides off.
class WaveButton final : public MyClickEvent {
public:
    using MyClickEvent::OnPointerDown;
    using MyClickEvent::OnPointerExit;
    using MyClickEvent::OnPointerUp;

    float waveScale = 0.2f;
    float duration = 0.2f;
    engine::Vector3 originScale{1, 1, 1};
    engine::Vector3 delta;
    bool isPointerUp = false;

    const char* TypeName() const override { return "WaveButton"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerExit() override;

protected:
    void Awake() override;

private:
    void Release();
    engine::tween::TweenHandle _tweener;
};
