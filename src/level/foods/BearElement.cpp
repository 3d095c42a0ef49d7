/*
 * Adds the shared counter to a soda fountain: its picture and the placing of the fountains, from
 * position sets for one, two and three.
 */
#include "level/foods/BearElement.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/kitchen/DrinkMechine.h"

namespace {
const DrinkGroupLayout::Positions kPositions{
    {13, -22.5f}, {{{-19.5f, -22.5f}, {39, -22.5f}}}, {{{-39.2f, -22.5f}, {10.8f, -22.5f}, {57.6f, -22.5f}}}};
}

void BearElement::SetMechine(DrinkMechine* drinkMechine) {
    // Must come first, since it stores the _mechine used below.
    CokeElement::SetMechine(drinkMechine);
    DrinkGroupLayout::SetPicture(_mechine, levelSprite);
    DrinkGroupLayout::Place(_mechine, kPositions);
}
