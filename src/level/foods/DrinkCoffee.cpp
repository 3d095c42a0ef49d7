/*
 * Shows a coffee drink by level, both in the machine and on the flying cup. SetMechine stores the
 * machine and dresses the cup once, while OnCook and OnComplete read the level anew for their
 * clips.
 */
#include "level/foods/DrinkCoffee.h"

#include "level/foods/ElementLook.h"
#include "level/kitchen/DrinkMechine.h"

void DrinkCoffee::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    if (!_mechine) return;
    if (engine::GameObject* fly = _mechine->flyObj.Get())
        elementlook::SetSprite(fly->GetComponent<engine::Image>(),
                               elementlook::At(cupSprites, _mechine->FoodIndex));
}

void DrinkCoffee::OnIdle() {
    elementlook::Show(drink, false);
}

void DrinkCoffee::OnCook() {
    elementlook::Show(drink, true);
    // The level is counted from 0 and the clips from 1, so FoodIndex 1 plays "working2".
    elementlook::Play(drink, elementlook::Named("working", elementlook::FoodLevel(_mechine)), true);
}

void DrinkCoffee::OnComplete() {
    elementlook::Show(drink, true);
    elementlook::Play(drink, elementlook::Named("done", elementlook::FoodLevel(_mechine)), true);
}
