/*
 * Switches the parts of a bacon pan as its cooking state changes. Each handler sets only what
 * differs from the state before, so OnComplete relies on OnCook having shown the bacon and the
 * oil. OnIdle clears everything for the next round.
 */
#include "level/foods/BaconCookElement.h"

using namespace elementlook;

void BaconCookElement::ShowPan() {
    SetSprite(gameObject()->GetComponent<engine::Image>(), IsUltra(_mechine) ? ultraGuo : normalGuo);
}

void BaconCookElement::SetMechine(CookMechine* mechine) {
    // The base takes the machine first, because ShowPan reads _mechine.
    CookElementBase::SetMechine(mechine);
    ShowPan();
}

void BaconCookElement::OnLocked() {
    Show(lockObj, true);
    Show(gameObject(), false);
}

void BaconCookElement::OnIdle() {
    Show(lockObj, false);
    Show(gameObject(), true);
    Show(smoke, false);
    Show(oil, false);
    Show(oilParticle, false);
    Show(bacon, false);
    Show(light, false);
}

void BaconCookElement::OnCook() {
    const int f = FoodLevel(_mechine);
    Show(smoke, false);
    Show(oilParticle, true);
    Show(oil, true);
    Show(bacon, true);
    SetSprite(bacon, At(cookingSprites, f), true);
    Show(light, true);
    SetSprite(light, At(lights, f), true);
    StartLightPulse(light.Get(), lightAnim);
}

void BaconCookElement::OnComplete() {
    SetSprite(bacon, At(completeSprites, FoodLevel(_mechine)), true);
    // Only the light goes out here; oil and spatter keep running until the bacon burns or the pan
    // returns to idle.
    Show(light, false);
}

void BaconCookElement::OnOvercooked() {
    SetSprite(bacon, At(overcookSprites, FoodLevel(_mechine)), true);
    Show(light, false);
    Show(smoke, true);
    Show(oilParticle, false);
    Show(oil, false);
}

void BaconCookElement::OnSetUltraCooker(bool isUltraCooker) {
    CookElementBase::OnSetUltraCooker(isUltraCooker);
    // The pan is chosen by asking the machine again, not from the argument.
    ShowPan();
}
