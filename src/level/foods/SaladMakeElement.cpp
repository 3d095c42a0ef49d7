#include "level/foods/SaladMakeElement.h"

#include "level/foods/LevelLook.h"
#include "level/kitchen/PlateMaker.h"

namespace {
int MakerLevel(const engine::Component& c) {
    return LevelLook::MechineLevel(c.gameObject()->GetComponent<PlateMaker>());
}
}  // namespace

void SaladMakeElement::Idle() {
    LevelLook::Play(anim, LevelLook::Named("animation", MakerLevel(*this)) + "_1", true);
}

void SaladMakeElement::Making() {
    LevelLook::Play(anim, LevelLook::Named("animation", MakerLevel(*this)), true);
}
