#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class DrawContext;

// Base of everything that draws (images, texts): a tint colour and whether it takes pointers.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    const char* TypeName() const override { return "Graphic"; }

    // Multipliers owned by controls (a button's press tint, a toggle's check mark), kept apart
    // from color so tweens and controls do not fight over one value.
    Color stateTint = Color::White();
    float stateAlpha = 1;

    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    // The colour drawn, with the groups' alpha multiplied in.
    Color DrawColor(float groupAlpha) const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                color.a * stateTint.a * stateAlpha * groupAlpha};
    }

    // Draws into the object's rect; ctx carries the transform, clip and inherited alpha.
    virtual void Draw(DrawContext& /*ctx*/) const {}
    // localPoint is relative to the pivot, inside rect(); false lets the pointer through.
    virtual bool HitTest(Vector2 /*localPoint*/) const { return true; }
    // Size the content wants (layout groups and size fitters); negative: no preference.
    virtual Vector2 PreferredSize() const { return {-1, -1}; }
};

}  // namespace engine
