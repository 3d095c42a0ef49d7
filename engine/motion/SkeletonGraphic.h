#pragma once
#include "engine/motion/SkeletonBehaviour.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A named-animation figure inside the UI. Its parts are child objects with their own images; the
// component itself draws nothing and, unless asked, takes no pointers.
class SkeletonGraphic final : public SkeletonBehaviour<Graphic> {
public:
    SkeletonGraphic() { raycastTarget = false; }
    SkeletonGraphic(const SkeletonGraphic&) = default;
    const char* TypeName() const override { return "SkeletonGraphic"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace engine
