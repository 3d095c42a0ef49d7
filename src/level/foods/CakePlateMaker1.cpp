#include "level/foods/CakePlateMaker1.h"

#include "level/foods/LevelLook.h"
#include "level/kitchen/PlateMaker.h"

namespace {
int MakerLevel(const engine::Component& c) {
    return LevelLook::MechineLevel(c.gameObject()->GetComponent<PlateMaker>());
}
}  // namespace

void CakePlateMaker1::Idle() {
    LevelLook::Play(anim, LevelLook::Named("Uncook", MakerLevel(*this)), true);
}

void CakePlateMaker1::Making() {
    LevelLook::Play(anim, LevelLook::Named("Cooking", MakerLevel(*this)), true);
}
