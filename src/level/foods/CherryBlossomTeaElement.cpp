/*
 * Draws a tea cup and its shared stand. SetMechine must run before the other handlers, because it
 * stores the machine and the image they use. It also sets the stand's picture and places the cups
 * from position sets for one, two and three.
 */
#include "level/foods/CherryBlossomTeaElement.h"

#include "level/foods/DrinkGroupLayout.h"
#include "level/foods/ElementLook.h"
#include "level/kitchen/DrinkMechine.h"

namespace {
const DrinkGroupLayout::Positions kPositions{{-46.9f, -102.2f},
                                             {{{-61.2f, -127.2f}, {-31.5f, -76}}},
                                             {{{-39.5f, -127.2f}, {-9.3f, -76}, {-73.5f, -84.8f}}}};
}

void CherryBlossomTeaElement::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    img = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    DrinkGroupLayout::SetPicture(_mechine, mechineSps, true);
    DrinkGroupLayout::Place(_mechine, kPositions);
}

void CherryBlossomTeaElement::OnLocked() {
    gameObject()->SetActive(false);
}

void CherryBlossomTeaElement::OnIdle() {
    gameObject()->SetActive(true);
    elementlook::SetSprite(img, elementlook::At(defaultSps, elementlook::FoodLevel(_mechine)), true);
}

void CherryBlossomTeaElement::OnCook() {
    // The cup stays empty while the tea is being made, with the same picture as in OnIdle. Only
    // OnIdle activates the object again after OnLocked; this handler and OnComplete leave that
    // alone.
    elementlook::SetSprite(img, elementlook::At(defaultSps, elementlook::FoodLevel(_mechine)), true);
}

void CherryBlossomTeaElement::OnComplete() {
    elementlook::SetSprite(img, elementlook::At(cupSps, elementlook::FoodLevel(_mechine)), true);
}
