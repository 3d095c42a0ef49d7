/*
 * Shows a pan of sausages by stage, with the sausage picture and light chosen by food level. From
 * OnIdle to OnOvercooked, each hook sets all six parts, so none depends on which stage came
 * before; a new part needs a line in all four.
 */
#include "level/foods/SausageElement.h"

using namespace elementlook;

void SausageElement::ShowPan() {
    // The pan is the image on the element's own object, so it has no field of its own.
    SetSprite(gameObject()->GetComponent<engine::Image>(), IsUltra(_mechine) ? ultraGuo : normalGuo);
}

void SausageElement::SetMechine(CookMechine* mechine) {
    // The base call goes first, because ShowPan reads _mechine.
    CookElementBase::SetMechine(mechine);
    ShowPan();
}

void SausageElement::OnLocked() {
    Show(lockObj, true);
    Show(gameObject(), false);
}

void SausageElement::OnIdle() {
    Show(lockObj, false);
    Show(gameObject(), true);
    Show(oil, false);
    Show(hotDog, false);
    Show(light, false);
    Show(cookSomke, false);
    Show(hotdogParticle, false);
    Show(smokeSear, false);
}

void SausageElement::OnCook() {
    const int f = FoodLevel(_mechine);
    Show(oil, true);
    Show(hotDog, true);
    SetSprite(hotDog, At(cookingSprites, f), true);
    Show(light, true);
    SetSprite(light, At(lights, f), true);
    // The handle is kept in lightAnim, so the pulse outlives this call.
    StartLightPulse(light.Get(), lightAnim);
    Show(cookSomke, true);
    Show(hotdogParticle, true);
    Show(smokeSear, false);
}

void SausageElement::OnComplete() {
    Show(oil, true);
    Show(hotDog, true);
    SetSprite(hotDog, At(completeSprites, FoodLevel(_mechine)), true);
    // The pulse goes on hidden; the next cook restarts it.
    Show(light, false);
    Show(cookSomke, false);
    Show(hotdogParticle, false);
    Show(smokeSear, false);
}

void SausageElement::OnOvercooked() {
    Show(oil, false);
    Show(hotDog, true);
    SetSprite(hotDog, At(overcookSprites, FoodLevel(_mechine)), true);
    Show(light, false);
    Show(cookSomke, false);
    Show(hotdogParticle, false);
    Show(smokeSear, true);
}

void SausageElement::OnSetUltraCooker(bool isUltraCooker) {
    CookElementBase::OnSetUltraCooker(isUltraCooker);
    // Picks the pan from the machine, not the argument, so it must follow the base call.
    ShowPan();
}
