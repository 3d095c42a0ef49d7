/*
 * Switches the parts of a steamer as its stages change, with one looping clip on the food figure
 * for each of cooking, done and failed. The ultra mark is handled apart from the stages, so
 * returning to idle does not change it.
 */
#include "level/foods/DiwangXieCookEle.h"

using namespace elementlook;

void DiwangXieCookEle::SetMechine(CookMechine* mechine) {
    CookElementBase::SetMechine(mechine);
    Show(ultraCook, false);
}

void DiwangXieCookEle::OnLocked() {
    Show(gameObject(), false);
}

void DiwangXieCookEle::OnIdle() {
    Show(gameObject(), true);
    Show(food, false);
    Show(smoke, false);
    Show(cookSmoke, false);
}

void DiwangXieCookEle::OnCook() {
    Show(food, true);
    Play(food, "Cooking", true);
    Show(cookSmoke, true);
}

void DiwangXieCookEle::OnComplete() {
    Play(food, "Done", true);
}

void DiwangXieCookEle::OnOvercooked() {
    Play(food, "Fail", true);
    Show(cookSmoke, false);
    Show(smoke, true);
}

void DiwangXieCookEle::OnSetUltraCooker(bool isUltraCooker) {
    CookElementBase::OnSetUltraCooker(isUltraCooker);
    // This call can only turn the mark on; turning it off is left to SetMechine and
    // RefreUltraCookerView.
    if (isUltraCooker) Show(ultraCook, true);
}

void DiwangXieCookEle::RefreUltraCookerView(bool isUltraCooker) {
    Show(ultraCook, isUltraCooker);
}
