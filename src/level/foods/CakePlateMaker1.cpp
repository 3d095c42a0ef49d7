/*
 * Plays a looping clip for the waiting and the making state, named by the maker's level. The maker
 * is looked up again at each change, so no reference is kept.
 */
#include "level/foods/CakePlateMaker1.h"

#include "level/foods/ElementLook.h"
#include "level/kitchen/PlateMaker.h"

namespace {
int MakerLevel(const engine::Component& c) {
    return elementlook::MechineLevel(c.gameObject()->GetComponent<PlateMaker>());
}
}  // namespace

void CakePlateMaker1::Idle() {
    elementlook::Play(anim, elementlook::Named("Uncook", MakerLevel(*this)), true);
}

void CakePlateMaker1::Making() {
    elementlook::Play(anim, elementlook::Named("Cooking", MakerLevel(*this)), true);
}
