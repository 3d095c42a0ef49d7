/*
 * Declares a control whose single stored number is changed through Set, whether the change comes
 * from code or from the pointer. Pressing jumps to the pointer's position and dragging keeps
 * following it, both ending in SetNormalizedValue.
 */
#pragma once
#include "engine/RectTransform.h"
#include "engine/assets/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue shown by a fill and a handle; dragged or tapped.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    // The slider overwrites this rect's anchors along its direction; the other axis stays as laid
    // out.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // Changing a limit does not touch the stored value until the next Set, which also happens on
    // enable.
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    // For showing a value that came from elsewhere, without calling the listeners back.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // From 10 to 20, 0.25 becomes 12.5. A fraction outside 0..1 is limited later by Set.
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

    const char* TypeName() const override { return "Slider"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const RefMap& m) override {
        targetGraphic.Remap(m);
        fillRect.Remap(m);
        handleRect.Remap(m);
        onValueChanged.RemapRefs(m);
    }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.Use(); }

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FromPointer(Vector2 canvasPos);
    float value_ = 0;
};

}  // namespace engine
