#include "level/foods/FlatScreemElement.h"

#include "level/foods/LevelLook.h"
#include "level/kitchen/DrinkMechine.h"

void FlatScreemElement::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    LevelLook::SetSprite(gameObject()->GetComponent<engine::Image>(),
                         LevelLook::At(levelMechines, LevelLook::MechineLevel(_mechine)), true);
}

void FlatScreemElement::OnLocked() {
    gameObject()->SetActive(false);
}

void FlatScreemElement::OnIdle() {
    gameObject()->SetActive(true);
    LevelLook::Show(cup, false);
    LevelLook::Show(anim, false);
}

void FlatScreemElement::OnCook() {
    LevelLook::Show(cup, true);
    LevelLook::SetSprite(cup, LevelLook::At(levelCups, LevelLook::FoodLevel(_mechine)));
    LevelLook::Show(anim, true);
    LevelLook::Play(anim, LevelLook::Named("animation", LevelLook::FoodLevel(_mechine)), true);
}

void FlatScreemElement::OnComplete() {
    LevelLook::SetSprite(cup, LevelLook::At(levelDrinks, LevelLook::FoodLevel(_mechine)));
    LevelLook::Show(anim, false);
}
