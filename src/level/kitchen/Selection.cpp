/*
 * Shows a tappable ingredient at its current upgrade level and hands it to the onGetFood listeners
 * on a tap. Start settles the level and whether taps count; OnClick relies on both.
 */
#include "level/kitchen/Selection.h"

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

bool KitchenUnlocked(const GameLogic* ctx, const ExtendFood& food) {
    if (food.upgradeInfo.empty()) return true;
    // Without game logic the level counts as 0. An unlock level of 5 is met from CurrentLevel() 4
    // on, since 4 + 1 >= 5.
    int level = ctx ? ctx->CurrentLevel() : 0;
    return level + 1 >= food.upgradeInfo.front().unlockLevel.levelIndex;
}

void Selection::Start() {
    canClick = true;
    if (!targetGraphic.Get())
        targetGraphic = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
    const GameLogic* ctx = GameContext::Current().logic;
    if (_food && KitchenUnlocked(ctx, *_food)) {
        // The food level serves twice: as the index of the picture here and as the level handed on
        // by OnClick. Without a sprite for it, the present picture stays.
        foodIndex = EffectiveFoodLevel(ctx, _food->foodName);
        if (auto* g = targetGraphic.Get();
            g && foodIndex >= 0 && foodIndex < int(levelSprite.size()) && levelSprite[foodIndex]) {
            g->SetSprite(levelSprite[foodIndex]);
            g->SetNativeSize();
        }
    } else {
        if (auto* g = targetGraphic.Get()) g->gameObject()->SetActive(false);
        // Hiding the picture alone would not stop a direct OnClick call, so the flag blocks it
        // too.
        canClick = false;
    }
}

void Selection::OnClick() {
    if (!canClick) return;
    EventMgr::TriggerEvent(EventType::RESET_FINGER_TIP);
    engine::GameObject* handed = isTempSelection ? gameObject() : nullptr;
    onGetFood.Invoke(nullptr, foodIndex, _food, handed);
}
