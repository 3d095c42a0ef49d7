/*
 * Chooses a looped clip from a state prefix and the level of the plate maker on the same object,
 * looked up afresh at each hook.
 */
#include "level/foods/SudeaElement.h"

#include "level/foods/ElementLook.h"
#include "level/kitchen/PlateMaker.h"

namespace {
int MakerLevel(const engine::Component& c) {
    return elementlook::MechineLevel(c.gameObject()->GetComponent<PlateMaker>());
}
}  // namespace

void SudeaElement::Idle() {
    elementlook::Play(anim, elementlook::Named("Done_", MakerLevel(*this)), true);
}

void SudeaElement::Making() {
    elementlook::Play(anim, elementlook::Named("Cooking_", MakerLevel(*this)), true);
}
