/*
 * Moves a pork grill through its stages, showing either the plain meat or the ultra cooker's own
 * plate.
 */
#include "level/foods/PorkElement.h"

using namespace elementlook;

void PorkElement::ShowUltraCook(bool on) {
    Show(ultraCookObj, on);
    // The "Meat" child has its own active flag, so it is switched along with its parent.
    if (auto* u = ultraCookObj.Get()) Show(u->Find("Meat"), on);
}

void PorkElement::OnLocked() {
    Show(lockObj, true);
    Show(gameObject(), false);
}

void PorkElement::OnIdle() {
    Show(gameObject(), true);
    Show(lockObj, false);
    Show(meat, false);
    Show(smoke, false);
    ShowUltraCook(false);
}

void PorkElement::OnCook() {
    // Only the next cook stops the bobbing: it goes on through done and burnt.
    StartBobbing(meat.Get(), {10, 0}, -5, 1, waveAnim);
    Show(meat, true);
    SetSprite(meat, cooking);
    // Hides the parent only; ShowUltraCook sets both flags again when the food is done.
    Show(ultraCookObj, false);
    Show(cookingParticle, true);
    Show(completeParticle, false);
}

void PorkElement::OnComplete() {
    const bool ultra = IsUltra(_mechine);
    ShowUltraCook(ultra);
    SetSprite(meat, complete);
    Show(cookingParticle, false);
    Show(completeParticle, true);
    // The ultra plate replaces the plain meat, so just one of them shows.
    Show(meat, !ultra);
}

void PorkElement::OnOvercooked() {
    Show(ultraCookObj, false);
    Show(meat, true);
    SetSprite(meat, overcook);
    Show(smoke, true);
    Show(cookingParticle, false);
    Show(completeParticle, true);
}

void PorkElement::OnSetUltraCooker(bool isUltraCooker) {
    CookElementBase::OnSetUltraCooker(isUltraCooker);
    if (isUltraCooker) ShowUltraCook(true);
    // Asks the machine after the base call instead of using the argument.
    Show(meat, !IsUltra(_mechine));
}
