/*
 * Opens and shuts a cone oven by swapping its picture between two sprite lists, both by machine
 * level. SetMechine fetches that image, so it must run before the other handlers.
 */
#include "level/foods/ConeMechine.h"

#include "MyFramework/EventMgr.h"

using namespace elementlook;

void ConeMechine::SetMechine(CookMechine* mechine) {
    CookElementBase::SetMechine(mechine);
    mechineImg = gameObject()->GetComponent<engine::Image>();
}

void ConeMechine::OnLocked() {
    Show(gameObject(), false);
}

void ConeMechine::OnIdle() {
    Show(gameObject(), true);
    Show(smoke, false);
    Show(ultraCook, false);
    SetSprite(mechineImg, At(levelOpens, MechineLevel(_mechine)));
    Show(food, false);
}

void ConeMechine::OnCook() {
    Show(smoke, false);
    SetSprite(mechineImg, At(levelClose, MechineLevel(_mechine)));
    Show(ultraCook, false);
    Show(food, false);
}

void ConeMechine::OnComplete() {
    // Listeners run before the oven opens.
    EventMgr::TriggerEvent(EventType::WAIT_COOK_COMPLETE);
    Show(smoke, false);
    SetSprite(mechineImg, At(levelOpens, MechineLevel(_mechine)));
    Show(ultraCook, IsUltra(_mechine));
    Show(food, true);
    // The "Cooking" clip belongs to the finished cone; during baking the food is hidden behind the
    // shut lid.
    Play(food, "Cooking", true);
}

void ConeMechine::OnOvercooked() {
    Show(smoke, true);
    Show(ultraCook, false);
    // The oven picture and the food's visibility carry over from OnComplete, so the burnt cone
    // appears in the open oven.
    Play(food, "Failure", true);
}

void ConeMechine::OnSetUltraCooker(bool isUltraCooker) {
    CookElementBase::OnSetUltraCooker(isUltraCooker);
    // Switching off is left to OnIdle, OnCook and OnOvercooked.
    if (isUltraCooker) Show(ultraCook, true);
}
