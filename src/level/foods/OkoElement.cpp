/*
 * Swaps the food picture by stage and food level, and the griddle picture by machine level, with
 * oil and smoke switched to match.
 */
#include "level/foods/OkoElement.h"

using namespace elementlook;

void OkoElement::SetMechine(CookMechine* mechine) {
    // The base call goes first, since the next line reads _mechine.
    CookElementBase::SetMechine(mechine);
    SetSprite(gameObject()->GetComponent<engine::Image>(), At(mechineSps, MechineLevel(_mechine)), true);
    Show(ultracook, false);
}

void OkoElement::OnLocked() {
    Show(gameObject(), false);
}

void OkoElement::OnIdle() {
    Show(gameObject(), true);
    Show(food, false);
    Show(overcookSmoke, false);
    Show(cookSmoke, false);
    Show(oil, false);
}

void OkoElement::OnCook() {
    Show(food, true);
    SetSprite(food, At(cookSps, FoodLevel(_mechine)), true);
    Show(cookSmoke, true);
    Show(oil, true);
}

void OkoElement::OnComplete() {
    SetSprite(food, At(completeSps, FoodLevel(_mechine)), true);
    // Only the oil stops: cookSmoke goes on until the food burns or the griddle is idle.
    Show(oil, false);
}

void OkoElement::OnOvercooked() {
    SetSprite(food, At(overcookSps, FoodLevel(_mechine)), true);
    Show(overcookSmoke, true);
    Show(cookSmoke, false);
}

void OkoElement::OnSetUltraCooker(bool isUltraCooker) {
    CookElementBase::OnSetUltraCooker(isUltraCooker);
    // False leaves the overlay as it is; RefreUltraCookerView sets it both ways.
    if (isUltraCooker) Show(ultracook, true);
}

void OkoElement::RefreUltraCookerView(bool isUltraCooker) {
    Show(ultracook, isUltraCooker);
}
