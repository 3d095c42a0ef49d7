/*
 * Draws one juice press: SetMechine sets its picture and place, then the hooks swap the cup and
 * run the pouring animation.
 */
#include "level/foods/JuiceMaker.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/foods/ElementLook.h"
#include "level/kitchen/DrinkMechine.h"

namespace {
// Groups of one, two and three points, for a line of up to three presses.
const DrinkGroupLayout::Positions kPositions{
    {12.6f, -30}, {{{-25.8f, -32}, {44, -22.9f}}}, {{{-66.8f, -30.5f}, {8.7f, -27.28f}, {86.6f, -23.4f}}}};
}

void JuiceMaker::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    DrinkGroupLayout::SetPicture(_mechine, machineSps);
    DrinkGroupLayout::Place(_mechine, kPositions);
}

void JuiceMaker::OnLocked() {
    gameObject()->SetActive(false);
}

void JuiceMaker::OnIdle() {
    gameObject()->SetActive(true);
    elementlook::Show(anim, false);
    elementlook::Show(cup, false);
}

void JuiceMaker::OnCook() {
    elementlook::Show(cup, true);
    // The food level picks the cup; the pouring clip below is the same at every level.
    elementlook::SetSprite(cup, elementlook::At(defaultCups, elementlook::FoodLevel(_mechine)));
    elementlook::Show(anim, true);
    elementlook::Play(anim, "animation", true);
}

void JuiceMaker::OnComplete() {
    // Only the animation goes: the cup stays up with its finished picture until OnIdle hides it.
    elementlook::Show(anim, false);
    elementlook::SetSprite(cup, elementlook::At(cupSps, elementlook::FoodLevel(_mechine)));
}
