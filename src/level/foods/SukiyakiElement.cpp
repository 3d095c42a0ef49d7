/*
 * Shows a pot's state by swapping the looped broth clip and switching overlays. OnCook turns the
 * smoke on and the two later hooks leave it alone, so it lasts until OnIdle clears it.
 */
#include "level/foods/SukiyakiElement.h"

using namespace elementlook;

void SukiyakiElement::SetMechine(CookMechine* mechine) {
    // The base stores the machine, which IsUltra reads on the next line.
    CookElementBase::SetMechine(mechine);
    SetSprite(gameObject()->GetComponent<engine::Image>(), IsUltra(_mechine) ? ultraCook : normal);
}

void SukiyakiElement::OnLocked() {
    Show(gameObject(), false);
}

void SukiyakiElement::OnIdle() {
    Show(gameObject(), true);
    Play(water, "water", true);
    Show(waterAnim, true);
    Show(completeSmoke, false);
    Show(completeObj, false);
    Show(overcookObj, false);
}

void SukiyakiElement::OnCook() {
    Play(water, "sukiyaki", true);
    Show(completeSmoke, true);
    Show(completeObj, false);
    Show(overcookObj, false);
}

void SukiyakiElement::OnComplete() {
    // Clip numbers start at one: level 0 plays "shiwu1".
    Play(water, "shiwu" + std::to_string(FoodLevel(_mechine) + 1), true);
    Show(completeObj, true);
    Show(overcookObj, false);
}

void SukiyakiElement::OnOvercooked() {
    Play(water, "sukiyaki2", true);
    Show(completeObj, false);
    Show(overcookObj, true);
}
