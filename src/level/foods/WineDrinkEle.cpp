/*
 * Draws one glass on the element's own image and the bar's picture on its machine. SetMechine
 * stores the machine that later hooks read the drink's level from; it places nothing.
 */
#include "level/foods/WineDrinkEle.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/foods/ElementLook.h"
#include "level/kitchen/DrinkMechine.h"

void WineDrinkEle::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    DrinkGroupLayout::SetPicture(_mechine, machineSps);
}

void WineDrinkEle::OnIdle() {
    elementlook::SetSprite(gameObject()->GetComponent<engine::Image>(),
                           elementlook::At(defaultSps, elementlook::FoodLevel(_mechine)), true);
}

// The glass keeps its waiting look until the drink is complete.
void WineDrinkEle::OnCook() {
    OnIdle();
}

void WineDrinkEle::OnComplete() {
    elementlook::SetSprite(gameObject()->GetComponent<engine::Image>(),
                           elementlook::At(drinkSps, elementlook::FoodLevel(_mechine)), true);
}
