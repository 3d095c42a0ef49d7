#include "level/foods/DrinkCoffee.h"

#include "level/foods/LevelLook.h"
#include "level/kitchen/DrinkMechine.h"

void DrinkCoffee::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    if (!_mechine) return;
    if (engine::GameObject* fly = _mechine->flyObj.Get())
        LevelLook::SetSprite(fly->GetComponent<engine::Image>(),
                             LevelLook::At(cupSprites, _mechine->FoodIndex));
}

void DrinkCoffee::OnIdle() {
    LevelLook::Show(drink, false);
}

void DrinkCoffee::OnCook() {
    LevelLook::Show(drink, true);
    LevelLook::Play(drink, LevelLook::Named("working", LevelLook::FoodLevel(_mechine)), true);
}

void DrinkCoffee::OnComplete() {
    LevelLook::Show(drink, true);
    LevelLook::Play(drink, LevelLook::Named("done", LevelLook::FoodLevel(_mechine)), true);
}
