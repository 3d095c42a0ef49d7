#pragma once
#include "engine/RectTransform.h"
#include "engine/assets/Event.h"
#include "engine/input/PointerEvents.h"

namespace engine {

// Moves its content inside a viewport by dragging (taking the pointer from buttons inside once
// it moves past the drag threshold), with inertia and elastic or clamped edges. Clip the content
// with a RectMask2D or Mask on the viewport.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // default: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Vector2 velocity;
    Event<Vector2> onValueChanged;
    Event<> onBeginDrag;
    Event<> onEndDrag;

    // 0..1 per axis: x 0 = left edge shown, y 0 = bottom edge shown.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetAxis(v, 1); }
    void StopMovement() { velocity = {0, 0}; }
    bool dragging() const { return dragging_; }
    // Content bounds in the viewport's space (grown to the viewport when smaller).
    Rect ContentBounds();
    Rect ViewBounds();

    const char* TypeName() const override { return "ScrollRect"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const RefMap& m) override {
        content.Remap(m);
        viewport.Remap(m);
        onValueChanged.RemapRefs(m);
        onBeginDrag.RemapRefs(m);
        onEndDrag.RemapRefs(m);
    }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override {
        dragging_ = false;
        velocity = {0, 0};
    }

private:
    RectTransform* View() const;
    void SetAxis(float v, int axis);
    Vector2 CalculateOffset(Vector2 delta);
    void SetContentPosition(Vector2 p);
    void EnsureLayout();

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
