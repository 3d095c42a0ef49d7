#pragma once
#include "engine/Component.h"

namespace engine {

// Clips the children to this object's rect.
class RectMask2D final : public Component {
public:
    const char* TypeName() const override { return "RectMask2D"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

// Clips the children to this object's rect (the rect of its graphic; the shape of the graphic is
// not used); showMaskGraphic false hides the graphic itself.
class Mask final : public Component {
public:
    bool showMaskGraphic = true;
    const char* TypeName() const override { return "Mask"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace engine
