/*
 * Draws one tap of a tea counter: SetMechine sets the counter picture and place, and the hooks
 * then swap the cup's sprite and show or hide the tea.
 */
#include "level/foods/MochaElement.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/foods/ElementLook.h"
#include "level/kitchen/DrinkMechine.h"

namespace {
// Groups of one, two and three points, for a counter of up to three taps.
const DrinkGroupLayout::Positions kPositions{
    {-16, -39}, {{{-79, -36.5f}, {51.5f, -37}}}, {{{-90, -35}, {-12, -36.5f}, {71.5f, -36}}}};
}

void MochaElement::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    DrinkGroupLayout::SetPicture(_mechine, mechineSprites);
    DrinkGroupLayout::Place(_mechine, kPositions);
}

void MochaElement::OnLocked() {
    gameObject()->SetActive(false);
}

void MochaElement::OnIdle() {
    gameObject()->SetActive(true);
    elementlook::Show(tea, false);
    // The cup stands empty while idle; these hooks change its picture but never hide it.
    elementlook::SetSprite(cup, elementlook::At(nullCups, elementlook::FoodLevel(_mechine)));
}

void MochaElement::OnCook() {
    elementlook::Show(tea, true);
    // Reads the food level again, so a change since OnIdle reaches the cup.
    elementlook::SetSprite(cup, elementlook::At(nullCups, elementlook::FoodLevel(_mechine)));
}

void MochaElement::OnComplete() {
    elementlook::Show(tea, false);
    elementlook::SetSprite(cup, elementlook::At(fullCups, elementlook::FoodLevel(_mechine)));
}
