#pragma once
#include "engine/motion/SkeletonGraphic.h"
#include "level/kitchen/PlateMakeElementBase.h"

class PlateMaker;

// A cake station: a looped baking clip, then a once-only clip of the finished cake, by the
// maker's level.
class CakePlateMaker : public PlateMakeElementBase {
public:
    engine::Ref<engine::SkeletonGraphic> anim;
    engine::Ref<PlateMaker> _machine;  // the maker on the same object, taken when created

    void Awake() override;
    void Idle() override;
    void Making() override;
    const char* TypeName() const override { return "CakePlateMaker"; }

private:
    int Level();
};
