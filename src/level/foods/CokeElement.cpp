/*
 * Shows a soda fountain as either a cup or a pour animation, never both. SetMechine stores the
 * machine whose food level picks the cup sprites and the clip. The fountain's own picture follows
 * the machine level and is set only at hand-over.
 */
#include "level/foods/CokeElement.h"

#include "level/foods/ElementLook.h"
#include "level/kitchen/DrinkMechine.h"

void CokeElement::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    elementlook::SetSprite(gameObject()->GetComponent<engine::Image>(),
                           elementlook::At(levelSprite, elementlook::MechineLevel(_mechine)));
}

void CokeElement::OnLocked() {
    gameObject()->SetActive(false);
}

void CokeElement::OnIdle() {
    gameObject()->SetActive(true);
    elementlook::Show(cokeAnim, false);
    elementlook::Show(cup, true);
    elementlook::SetSprite(cup, elementlook::At(nullCups, elementlook::FoodLevel(_mechine)));
}

void CokeElement::OnCook() {
    // Every state except locked activates the object itself, so pouring shows correctly even
    // without OnIdle in between.
    gameObject()->SetActive(true);
    elementlook::Show(cokeAnim, true);
    elementlook::Play(cokeAnim, elementlook::Named("animation0", elementlook::FoodLevel(_mechine)), true);
    elementlook::Show(cup, false);
}

void CokeElement::OnComplete() {
    gameObject()->SetActive(true);
    elementlook::Show(cokeAnim, false);
    elementlook::Show(cup, true);
    elementlook::SetSprite(cup, elementlook::At(fullCups, elementlook::FoodLevel(_mechine)));
}
