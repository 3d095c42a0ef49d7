/*
 * Switches a grill's meat, sparks and smoke by cooking state. OnCook makes the meat visible, and
 * the later states only change its picture.
 */
#include "level/foods/ChickenGillElement.h"

using namespace elementlook;

void ChickenGillElement::OnLocked() {
    Show(lockObj, true);
    Show(gameObject(), false);
}

void ChickenGillElement::OnIdle() {
    Show(lockObj, false);
    Show(gameObject(), true);
    Show(meat, false);
    Show(cookingParticle, false);
    Show(smoke, false);
}

void ChickenGillElement::OnCook() {
    Show(meat, true);
    SetSprite(meat, At(cookingSprites, FoodLevel(_mechine)), true);
    Show(cookingParticle, true);
    Show(smoke, false);
}

void ChickenGillElement::OnComplete() {
    SetSprite(meat, At(completeSprites, FoodLevel(_mechine)), true);
    // The sparks are left running here; OnOvercooked or OnIdle stops them.
    Show(smoke, false);
}

void ChickenGillElement::OnOvercooked() {
    SetSprite(meat, At(overCookSprites, FoodLevel(_mechine)), true);
    Show(smoke, true);
    Show(cookingParticle, false);
}
