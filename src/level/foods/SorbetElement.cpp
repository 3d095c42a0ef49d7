#include "level/foods/SorbetElement.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/foods/LevelLook.h"
#include "level/kitchen/DrinkMechine.h"

namespace {
const DrinkGroupLayout::Positions kPositions{
    {11.5f, -26.5f}, {{{-29, -26.5f}, {49.5f, -26.5f}}}, {{{-59.5f, -26.5f}, {19.5f, -26.5f}, {89, -26.5f}}}};
}

void SorbetElement::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    DrinkGroupLayout::SetPicture(_mechine, mechineSprites);
    DrinkGroupLayout::Place(_mechine, kPositions);
}

void SorbetElement::OnLocked() {
    gameObject()->SetActive(false);
}

void SorbetElement::OnIdle() {
    gameObject()->SetActive(true);
    LevelLook::Show(ice, false);
    LevelLook::SetSprite(cup, nullCup);
}

void SorbetElement::OnCook() {
    LevelLook::Show(ice, true);
    LevelLook::SetSprite(cup, nullCup);
}

void SorbetElement::OnComplete() {
    LevelLook::Show(ice, false);
    LevelLook::SetSprite(cup, LevelLook::At(fullCups, LevelLook::FoodLevel(_mechine)));
}
