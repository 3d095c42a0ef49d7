/*
 * Picks a looped clip by the level of the PlateMaker on the same object.
 */
#include "level/foods/SaladMakeElement.h"

#include "level/foods/ElementLook.h"
#include "level/kitchen/PlateMaker.h"

namespace {
int MakerLevel(const engine::Component& c) {
    return elementlook::MechineLevel(c.gameObject()->GetComponent<PlateMaker>());
}
}  // namespace

void SaladMakeElement::Idle() {
    // The waiting clip adds "_1": level 0 waits on "animation1_1" and makes on "animation1".
    elementlook::Play(anim, elementlook::Named("animation", MakerLevel(*this)) + "_1", true);
}

void SaladMakeElement::Making() {
    elementlook::Play(anim, elementlook::Named("animation", MakerLevel(*this)), true);
}
