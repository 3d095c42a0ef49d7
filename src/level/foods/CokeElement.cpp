#include "level/foods/CokeElement.h"

#include "level/foods/LevelLook.h"
#include "level/kitchen/DrinkMechine.h"

void CokeElement::SetMechine(DrinkMechine* drinkMechine) {
    _mechine = drinkMechine;
    LevelLook::SetSprite(gameObject()->GetComponent<engine::Image>(),
                         LevelLook::At(levelSprite, LevelLook::MechineLevel(_mechine)));
}

void CokeElement::OnLocked() {
    gameObject()->SetActive(false);
}

void CokeElement::OnIdle() {
    gameObject()->SetActive(true);
    LevelLook::Show(cokeAnim, false);
    LevelLook::Show(cup, true);
    LevelLook::SetSprite(cup, LevelLook::At(nullCups, LevelLook::FoodLevel(_mechine)));
}

void CokeElement::OnCook() {
    gameObject()->SetActive(true);
    LevelLook::Show(cokeAnim, true);
    LevelLook::Play(cokeAnim, LevelLook::Named("animation0", LevelLook::FoodLevel(_mechine)), true);
    LevelLook::Show(cup, false);
}

void CokeElement::OnComplete() {
    gameObject()->SetActive(true);
    LevelLook::Show(cokeAnim, false);
    LevelLook::Show(cup, true);
    LevelLook::SetSprite(cup, LevelLook::At(fullCups, LevelLook::FoodLevel(_mechine)));
}
