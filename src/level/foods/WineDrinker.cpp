#include "level/foods/WineDrinker.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/foods/LevelLook.h"
#include "level/kitchen/DrinkMechine.h"

namespace {
const DrinkGroupLayout::Positions kPositions{
    {-15, -23}, {{{-69, -23}, {40, -23}}}, {{{-121, -23}, {-11, -23}, {97, -23}}}};
}

void WineDrinker::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    DrinkGroupLayout::SetPicture(_mechine, mechineSprites);
    DrinkGroupLayout::Place(_mechine, kPositions);
}

void WineDrinker::OnLocked() {
    gameObject()->SetActive(false);
}

void WineDrinker::OnIdle() {
    gameObject()->SetActive(true);
    LevelLook::Show(anim, false);
    LevelLook::SetSprite(cup, defaultCup);
    LevelLook::Show(cookAnim, false);
}

void WineDrinker::OnCook() {
    LevelLook::Show(cup, true);
    LevelLook::Show(anim, true);
    LevelLook::Play(anim, "animation", true);
    LevelLook::Show(cookAnim, true);
}

void WineDrinker::OnComplete() {
    LevelLook::SetSprite(cup, LevelLook::At(cupSps, LevelLook::FoodLevel(_mechine)));
    LevelLook::Show(anim, false);
    LevelLook::Show(cookAnim, false);
}
