#include "level/foods/CakePlateMaker.h"

#include "level/foods/ElementLook.h"
#include "level/kitchen/PlateMaker.h"

void CakePlateMaker::Awake() {
    _machine = engine::Ref<PlateMaker>(gameObject()->GetComponent<PlateMaker>());
}

int CakePlateMaker::Level() {
    // A maker added after this element was created is picked up on first use.
    if (!_machine) Awake();
    return elementlook::MechineLevel(_machine.Get());
}

void CakePlateMaker::Idle() {
    elementlook::Play(anim, elementlook::Named("Done", Level()), false);
}

void CakePlateMaker::Making() {
    elementlook::Play(anim, elementlook::Named("Cooking", Level()), true);
}
