/*
 * Switches a press's picture, cup and animation as its hooks fire. SetMechine stores the machine
 * first, because the cooking hooks take the food level from it.
 */
#include "level/foods/FlatScreemElement.h"

#include "level/foods/ElementLook.h"
#include "level/kitchen/DrinkMechine.h"

void FlatScreemElement::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    elementlook::SetSprite(gameObject()->GetComponent<engine::Image>(),
                           elementlook::At(levelMechines, elementlook::MechineLevel(_mechine)), true);
}

void FlatScreemElement::OnLocked() {
    gameObject()->SetActive(false);
}

void FlatScreemElement::OnIdle() {
    // OnLocked switched the whole object off, so it has to come back on here.
    gameObject()->SetActive(true);
    elementlook::Show(cup, false);
    elementlook::Show(anim, false);
}

void FlatScreemElement::OnCook() {
    elementlook::Show(cup, true);
    elementlook::SetSprite(cup, elementlook::At(levelCups, elementlook::FoodLevel(_mechine)));
    elementlook::Show(anim, true);
    // The clip follows the food's level, not the press's: food level 0 plays "animation1".
    elementlook::Play(anim, elementlook::Named("animation", elementlook::FoodLevel(_mechine)), true);
}

void FlatScreemElement::OnComplete() {
    // The cup is still showing from OnCook, so only its picture changes.
    elementlook::SetSprite(cup, elementlook::At(levelDrinks, elementlook::FoodLevel(_mechine)));
    elementlook::Show(anim, false);
}
