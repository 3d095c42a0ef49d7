/*
 * Switches a cup picture and two pouring animations as the drink machine changes state. SetMechine
 * stores the machine, then gives it its picture and positions; OnComplete later reads the drink's
 * level from that machine. OnLocked hides the whole object, and OnIdle brings it back.
 */
#include "level/foods/WineDrinker.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/foods/ElementLook.h"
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
    elementlook::Show(anim, false);
    elementlook::SetSprite(cup, defaultCup);
    elementlook::Show(cookAnim, false);
}

void WineDrinker::OnCook() {
    elementlook::Show(cup, true);
    elementlook::Show(anim, true);
    // Started after the object is shown, and looped because the filling time is the machine's, not
    // the clip's.
    elementlook::Play(anim, "animation", true);
    elementlook::Show(cookAnim, true);
}

void WineDrinker::OnComplete() {
    elementlook::SetSprite(cup, elementlook::At(cupSps, elementlook::FoodLevel(_mechine)));
    elementlook::Show(anim, false);
    elementlook::Show(cookAnim, false);
}
