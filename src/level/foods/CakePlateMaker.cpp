#include "level/foods/CakePlateMaker.h"

#include "level/foods/LevelLook.h"
#include "level/kitchen/PlateMaker.h"

void CakePlateMaker::Awake() {
    _machine = engine::Ref<PlateMaker>(gameObject()->GetComponent<PlateMaker>());
}

int CakePlateMaker::Level() {
    // A maker added after this element was created is picked up on first use.
    if (!_machine) Awake();
    return LevelLook::MechineLevel(_machine.Get());
}

void CakePlateMaker::Idle() {
    LevelLook::Play(anim, LevelLook::Named("Done", Level()), false);
}

void CakePlateMaker::Making() {
    LevelLook::Play(anim, LevelLook::Named("Cooking", Level()), true);
}
