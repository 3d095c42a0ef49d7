#include "level/foods/SudeaElement.h"

#include "level/foods/LevelLook.h"
#include "level/kitchen/PlateMaker.h"

namespace {
int MakerLevel(const engine::Component& c) {
    return LevelLook::MechineLevel(c.gameObject()->GetComponent<PlateMaker>());
}
}  // namespace

void SudeaElement::Idle() {
    LevelLook::Play(anim, LevelLook::Named("Done_", MakerLevel(*this)), true);
}

void SudeaElement::Making() {
    LevelLook::Play(anim, LevelLook::Named("Cooking_", MakerLevel(*this)), true);
}
