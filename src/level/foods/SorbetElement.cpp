/*
 * Draws a drink counter's cup and ice from the hooks its machine calls. SetMechine comes first,
 * because OnComplete picks the full cup through the stored machine.
 */
#include "level/foods/SorbetElement.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/foods/ElementLook.h"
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
    elementlook::Show(ice, false);
    elementlook::SetSprite(cup, nullCup);
}

// A refill goes from the machine's idle state straight to cooking without calling OnIdle, so the
// empty cup is set here too; otherwise the full one would stay.
void SorbetElement::OnCook() {
    elementlook::Show(ice, true);
    elementlook::SetSprite(cup, nullCup);
}

void SorbetElement::OnComplete() {
    elementlook::Show(ice, false);
    elementlook::SetSprite(cup, elementlook::At(fullCups, elementlook::FoodLevel(_mechine)));
}
