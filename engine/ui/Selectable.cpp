/*
 * Pointer events set two flags, and currentState combines them with the interactable check into
 * one state that UpdateVisual shows as a tint or a scale. The state is computed afresh on each
 * call, so running UpdateVisual from LateUpdate also picks up changes in the groups above or in
 * the public fields.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && UiTree::GroupInteractable(gameObject());
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    UpdateVisual();
}

// The order is the priority: disabled hides a press, and a press hides the highlight. A press
// still counts after the pointer has left the control, until it is released.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::UpdateVisual() {
    State s = currentState();
    if (transition == Transition::ColorTint) {
        if (Graphic* g = Target()) {
            Color c = s == State::Disabled      ? colors.disabledColor
                      : s == State::Pressed     ? colors.pressedColor
                      : s == State::Highlighted ? colors.highlightedColor
                                                : colors.normalColor;
            float m = colors.colorMultiplier;
            // Each channel is capped at 1 after the multiplier, so 0.78 * 2 becomes 1.
            g->stateTint = {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
                            std::min(1.0f, c.a * m)};
        }
    }
    if (transition == Transition::Scale && rectTransform()) {
        bool want = s == State::Pressed;
        // The original scale is saved once, on entering the press. Without scaled_, the repeated
        // calls would shrink the object further, from 0.92 to 0.8464 and so on.
        if (want && !scaled_) {
            baseScale_ = rectTransform()->localScale;
            rectTransform()->localScale = {baseScale_.x * pressedScale, baseScale_.y * pressedScale,
                                           baseScale_.z};
            scaled_ = true;
        } else if (!want && scaled_) {
            rectTransform()->localScale = baseScale_;
            scaled_ = false;
        }
    }
}

void Selectable::OnDisable() {
    // Clearing both flags keeps a control disabled in mid-press from coming back pressed, and the
    // update restores its scale.
    pointerDown_ = pointerInside_ = false;
    UpdateVisual();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateVisual();
}

}  // namespace engine
