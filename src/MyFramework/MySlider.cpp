/*
 * Turns one value into a fill amount and a handle position, using the bar length that Awake
 * measures from the fill image.
 */
#include "MyFramework/MySlider.h"

#include "engine/GameObject.h"

void MySlider::Awake() {
    if (!_FillImage) return;
    engine::Vector2 size = _FillImage->rectTransform()->size();
    if (_direction == engine::Image::FillMethod::Horizontal)
        length = size.x;
    else if (_direction == engine::Image::FillMethod::Vertical)
        length = size.y;
}

void MySlider::SetValue(float v) {
    if (_FillImage) _FillImage->SetFillAmount(v);
    if (!handle) return;
    // With length 200 and v 0.25 the handle sits 50 from its anchor.
    if (_direction == engine::Image::FillMethod::Horizontal)
        handle->anchoredPosition.x = length * v;
    else if (_direction == engine::Image::FillMethod::Vertical)
        handle->anchoredPosition.y = length * v;
    // Only the alpha hides the handle; at exactly 0.01 or 0.99 it still shows.
    if (auto* img = handle->GetComponent<engine::Image>())
        img->color = (v >= 0.01f && v <= 0.99f) ? engine::Color::White() : engine::Color{1, 1, 1, 0};
}

engine::tween::TweenHandle MySlider::DOValue(float endValue, float duration) {
    // The tween may outlive this component, so its callbacks test a Ref first.
    engine::Ref<MySlider> self(this);
    return engine::tween::To([self] { return self ? self->Value() : 0.0f; },
                             [self](float v) {
                                 if (self) self->SetValue(v);
                             },
                             endValue, duration)
        .SetTarget(this);
}
