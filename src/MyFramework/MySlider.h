#pragma once
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

// A bar shown by a filled image, with an optional handle that rides its end and disappears at the
// two extremes.
class MySlider final : public engine::Component {
public:
    engine::Ref<engine::Image> _FillImage;
    engine::Image::FillMethod _direction = engine::Image::FillMethod::Horizontal;
    // Placed by its anchored position: anchor it at the bar's start.
    engine::Ref<engine::RectTransform> handle;
    float length = 0;
    // Shown in the editor only; nothing reads them.
    engine::Image::OriginHorizontal OriginHorizontal = engine::Image::OriginHorizontal::Left;
    engine::Image::OriginVertical OriginVertical = engine::Image::OriginVertical::Bottom;
    int Origin90 = 0;
    int Origin180 = 0;
    engine::Image::Origin360 Origin360 = engine::Image::Origin360::Bottom;

    const char* TypeName() const override { return "MySlider"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override {
        _FillImage.Remap(map);
        handle.Remap(map);
    }

    float Value() const { return _FillImage ? _FillImage->fillAmount : 0; }
    // Values above 1 are not capped for the handle.
    void SetValue(float v);
    engine::tween::TweenHandle DOValue(float endValue, float duration);

protected:
    void Awake() override;
};
