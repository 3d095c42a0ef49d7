#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

// Base of the controls: interactable flag (and-ed with the CanvasGroups above), and the visual
// state (normal, highlighted, pressed, disabled) shown as a tint of the target graphic or a
// scale of the object.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, Scale = 2 };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // default: the graphic on this object
    ColorBlock colors;
    float pressedScale = 0.92f;

    bool IsInteractable() const;
    void SetInteractable(bool on);
    State currentState() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnEnable() override { UpdateVisual(); }
    void OnDisable() override;
    void LateUpdate() override { UpdateVisual(); }
    void UpdateVisual();
    Graphic* Target() const;

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool scaled_ = false;
    Vector3 baseScale_{1, 1, 1};
};

}  // namespace engine
