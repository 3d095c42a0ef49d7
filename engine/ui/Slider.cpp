/*
 * Pointer positions become a 0..1 fraction along the slider, then a value, and Set limits and
 * stores that value. Set also moves the anchors of the fill and the handle, so the visuals follow
 * from the stored value and not from the pointer. Changes from code take the same path, with or
 * without notification.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed range works: from 10 to 0, the value 7 gives
    // -3 / -10 = 0.3.
    if (maxValue == minValue) return 0;
    return math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the value within the current limits and redraws, without telling listeners.
    Set(value_, false);
}

void Slider::Set(float v, bool notify) {
    // std::clamp requires its limits in order, and minValue may be larger than maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // The visuals are refreshed even for an unchanged value, since limits or direction may have
    // changed. Listeners run last and so see the finished state.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto set = [&](Vector2& v, float x) { (axis ? v.y : v.x) = x; };
    // The fill spans from its starting edge to the value, while the handle's two anchors meet at
    // the value. For 0.25 from right to left, the fill covers 0.75 to 1 and the handle sits at
    // 0.75.
    if (RectTransform* f = fillRect.Get()) {
        Vector2 mn = f->anchorMin, mx = f->anchorMax;
        set(mn, reverse ? 1 - n : 0);
        set(mx, reverse ? 1 : n);
        f->anchorMin = mn;
        f->anchorMax = mx;
    }
    if (RectTransform* h = handleRect.Get()) {
        Vector2 mn = h->anchorMin, mx = h->anchorMax;
        set(mn, reverse ? 1 - n : n);
        set(mx, reverse ? 1 - n : n);
        h->anchorMin = mn;
        h->anchorMax = mx;
    }
}

void Slider::FromPointer(Vector2 pos) {
    // The handle moves inside its parent's rect (or the fill's parent's, or the slider's own).
    RectTransform* area = rectTransform();
    if (RectTransform* h = handleRect.Get(); h && h->parent())
        area = h->parent();
    else if (RectTransform* f = fillRect.Get(); f && f->parent())
        area = f->parent();
    Vector2 local = area->WorldToLocal().Apply(pos);
    Rect r = area->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    // An area without size yields 0 instead of a division by zero. A pointer 30 into a width of
    // 120 gives 0.25, which a reversed direction turns into 0.75.
    float n = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(math::Clamp01(n));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

}  // namespace engine
