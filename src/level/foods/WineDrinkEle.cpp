#include "level/foods/WineDrinkEle.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/foods/LevelLook.h"
#include "level/kitchen/DrinkMechine.h"

void WineDrinkEle::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    DrinkGroupLayout::SetPicture(_mechine, machineSps);
}

void WineDrinkEle::OnIdle() {
    LevelLook::SetSprite(gameObject()->GetComponent<engine::Image>(),
                         LevelLook::At(defaultSps, LevelLook::FoodLevel(_mechine)), true);
}

void WineDrinkEle::OnCook() {
    OnIdle();
}

void WineDrinkEle::OnComplete() {
    LevelLook::SetSprite(gameObject()->GetComponent<engine::Image>(),
                         LevelLook::At(drinkSps, LevelLook::FoodLevel(_mechine)), true);
}
