/*
 * Offers a ready dish to the customers on a tap, with its picture chosen by the level of its first
 * ingredient.
 */
#include "level/kitchen/TempFood.h"

#include "MyFramework/EventMgr.h"
#include "MyFramework/FSMSystem.h"
#include "engine/GameObject.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"

void TempFood::Start() {
    auto* img = gameObject()->GetComponent<engine::Image>();
    // The first ingredient stands for the whole dish here; without one the scene's own picture
    // stays, as it does when no sprite fits the level.
    if (!img || !_food || _food->extendFoods.empty() || !_food->extendFoods.front()) return;
    int level = EffectiveFoodLevel(GameContext::Current().logic, _food->extendFoods.front()->foodName);
    if (level >= 0 && level < int(levelSprites.size()) && levelSprites[level])
        img->SetSprite(levelSprites[level]);
}

// The first argument of the event is null because no plate state machine stands behind this dish;
// the scene object goes along so that the receiver can hide it.
void TempFood::OnClick() {
    EventMgr::TriggerEvent(EventType::RESET_FINGER_TIP);
    // The customer side hides the dish when a customer takes it; a refused one stays.
    EventMgr::TriggerEvent<FSMSystem*, std::shared_ptr<const Food>, engine::GameObject*>(
        EventType::SEND_FOOD_TO_CUSTOMER, nullptr, _food, gameObject());
}
