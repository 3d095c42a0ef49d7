/*
 * Shows a griddle's batter, oil and smoke for each cooking state. The griddle picture is set once
 * at hand-over, while the food picture is chosen again by food level at each stage. OnIdle resets
 * the food, oil and both smokes but leaves ultraCook alone.
 */
#include "level/foods/BatterElementBase.h"

using namespace elementlook;

void BatterElementBase::SetMechine(CookMechine* mechine) {
    CookElementBase::SetMechine(mechine);
    SetSprite(gameObject()->GetComponent<engine::Image>(), At(mechineSps, MechineLevel(_mechine)), true);
    Show(ultraCook, false);
}

void BatterElementBase::OnLocked() {
    Show(gameObject(), false);
}

void BatterElementBase::OnIdle() {
    Show(gameObject(), true);
    Show(food, false);
    Show(overcookSmoke, false);
    Show(cookSmoke, false);
    Show(oil, false);
}

void BatterElementBase::OnCook() {
    Show(food, true);
    SetSprite(food, At(cookingSps, FoodLevel(_mechine)), true);
    Show(cookSmoke, true);
    Show(oil, true);
}

void BatterElementBase::OnComplete() {
    SetSprite(food, At(completeSps, FoodLevel(_mechine)), true);
    // The cooking smoke stays on until the batter burns or the griddle goes idle.
    Show(oil, false);
}

void BatterElementBase::OnOvercooked() {
    // The burnt picture keeps the done one's size.
    SetSprite(food, At(overcookSps, FoodLevel(_mechine)));
    Show(overcookSmoke, true);
    Show(cookSmoke, false);
}

void BatterElementBase::OnSetUltraCooker(bool isUltraCooker) {
    CookElementBase::OnSetUltraCooker(isUltraCooker);
    // This only switches the mark on; RefreUltraCookerView can also switch it off.
    if (isUltraCooker) Show(ultraCook, true);
}

void BatterElementBase::RefreUltraCookerView(bool isUltraCooker) {
    Show(ultraCook, isUltraCooker);
}
