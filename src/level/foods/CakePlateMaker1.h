#pragma once
#include "engine/motion/SkeletonGraphic.h"
#include "level/kitchen/PlateMakeElementBase.h"

// A cake station that shows its batter while it waits, by the maker's level.
class CakePlateMaker1 : public PlateMakeElementBase {
public:
    engine::Ref<engine::SkeletonGraphic> anim;

    void Idle() override;
    void Making() override;
    const char* TypeName() const override { return "CakePlateMaker1"; }
};
