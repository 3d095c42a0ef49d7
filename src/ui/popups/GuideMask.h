#pragma once
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class GameObject;
}

// The tutorial's dark mask: its colour over its whole rect except round holes, one under each
// active child of `holes` (the ring holes of the current step), each as wide as that child.
// Drawn in thin horizontal bands, since the renderer has no stencil.
class GuideMask final : public engine::Graphic {
public:
    engine::Ref<engine::GameObject> holes;

    GuideMask() { raycastTarget = false; }
    const char* TypeName() const override { return "GuideMask"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override { holes.Remap(map); }

    void Draw(engine::DrawContext& ctx) const override;
};
