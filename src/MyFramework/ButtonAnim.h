/*
 * Turns pointer events into scale tweens held in one sequence handle; release and exit share the
 * same ending.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tween.h"

// Press feedback: swells while pressed, dips and settles when released or slid off.
class ButtonAnim final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerUpHandler {
public:
    // Share of originScale added on press: 0.1 swells a scale of 1 to 1.1.
    float waveScale = 0.1f;
    float duration = 0.2f;
    engine::Vector3 originScale{1, 1, 1};
    // Computed in Awake, which overwrites a value set earlier; later changes to waveScale do not
    // reach it.
    engine::Vector3 delta;
    // Set by Release, so lifting the pointer after sliding off does not play the dip twice.
    bool isPointerUp = false;

    const char* TypeName() const override { return "ButtonAnim"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    void Release();
    engine::tween::SequenceHandle _tweener;
};
