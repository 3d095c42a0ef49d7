/*
 * Shows an egg pan by stage, taking the pan's sprite from the machine's level and the food's
 * sprites from the food's level. SetMechine sets up the pan before any stage, and OnComplete also
 * tells the rest of the game that the egg is done.
 */
#include "level/foods/EggFlyer.h"

#include "MyFramework/EventMgr.h"

using namespace elementlook;

void EggFlyer::SetMechine(CookMechine* mechine) {
    CookElementBase::SetMechine(mechine);
    SetSprite(mechineImg, At(machineSps, MechineLevel(_mechine)), true);
    Show(ultracook, false);
}

void EggFlyer::OnLocked() {
    Show(food, false);
    Show(smoke, false);
    Show(cookingSmoke, false);
    Show(gameObject(), false);
}

void EggFlyer::OnIdle() {
    // Chosen again on each idle, so a changed machine level shows here; the rect keeps its size
    // because nativeSize is left off.
    SetSprite(mechineImg, At(machineSps, MechineLevel(_mechine)));
    Show(gameObject(), true);
    Show(food, false);
    Show(smoke, false);
    Show(cookingSmoke, false);
}

void EggFlyer::OnCook() {
    Show(cookingSmoke, true);
    Show(food, true);
    SetSprite(food, At(cookImgs, FoodLevel(_mechine)), true);
}

void EggFlyer::OnComplete() {
    SetSprite(food, At(foodImgs, FoodLevel(_mechine)), true);
    // Listeners see the finished egg already drawn.
    EventMgr::TriggerEvent(EventType::WAIT_COOK_COMPLETE);
}

void EggFlyer::OnOvercooked() {
    Show(cookingSmoke, false);
    Show(smoke, true);
    SetSprite(food, At(overCookImgs, FoodLevel(_mechine)), true);
}

void EggFlyer::OnSetUltraCooker(bool isUltraCooker) {
    CookElementBase::OnSetUltraCooker(isUltraCooker);
    // A false value leaves the mark as it is; RefreUltraCookerView is the call that can also hide
    // it.
    if (isUltraCooker) Show(ultracook, true);
}

void EggFlyer::RefreUltraCookerView(bool isUltraCooker) {
    Show(ultracook, isUltraCooker);
}
