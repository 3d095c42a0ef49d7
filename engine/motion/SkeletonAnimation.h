#pragma once
#include "engine/Component.h"
#include "engine/motion/SkeletonBehaviour.h"

namespace engine {

// A named-animation figure outside the UI layout (level actors, effects); the same player as
// SkeletonGraphic.
class SkeletonAnimation final : public SkeletonBehaviour<Component> {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation&) = default;
    const char* TypeName() const override { return "SkeletonAnimation"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace engine
