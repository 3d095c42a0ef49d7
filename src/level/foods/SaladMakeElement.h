#pragma once
#include "engine/motion/SkeletonGraphic.h"
#include "level/kitchen/PlateMakeElementBase.h"

// A salad station: one looped clip while it makes, another while it waits, by the maker's level.
class SaladMakeElement : public PlateMakeElementBase {
public:
    engine::Ref<engine::SkeletonGraphic> anim;

    void Idle() override;
    void Making() override;
    const char* TypeName() const override { return "SaladMakeElement"; }
};
