#pragma once
#include "engine/motion/SkeletonGraphic.h"
#include "level/kitchen/PlateMakeElementBase.h"

// A sundae station: looped clips for making and for waiting, by the maker's level.
class SudeaElement : public PlateMakeElementBase {
public:
    engine::Ref<engine::SkeletonGraphic> anim;

    void Idle() override;
    void Making() override;
    const char* TypeName() const override { return "SudeaElement"; }
};
