#pragma once
#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "level/kitchen/PlateMakeElementBase.h"

// A roaster: a making and an idle animation by the maker's level, and a light that pulses while
// it roasts.
class Roaster : public PlateMakeElementBase {
public:
    engine::Ref<engine::SkeletonGraphic> anim;
    engine::Ref<engine::Image> light;
    engine::tween::SequenceHandle _anim;  // the running light pulse

    void Idle() override;
    void Making() override;
    const char* TypeName() const override { return "Roaster"; }
};
