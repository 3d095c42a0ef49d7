/*
 * Picks the picture of an ingredient slot and shows it. SpriteFor chooses the sprite and SetFood
 * applies it, then passes on to the bound plate and the extension when they exist.
 */
#include "level/customers/FoodUnit.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "level/customers/PlateBinder.h"
#include "level/kitchen/FoodUnitExtension.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"

std::shared_ptr<const engine::Sprite> FoodUnit::SpriteFor(int level) const {
    const FoodUnit* target = targetUnit.Get();
    if (!target) return LevelSprite::SpriteAt(foodSprites, level);
    if (levelSprites.empty()) return nullptr;
    int t = EffectiveFoodLevel(GameContext::Current().logic, target->exFoodName);
    // The target's level is clamped to the sets, so with three sets a level of 5 takes set 2; At
    // then clamps the slot's own level inside that set.
    if (t < 0) t = 0;
    if (t >= static_cast<int>(levelSprites.size())) t = static_cast<int>(levelSprites.size()) - 1;
    return levelSprites[static_cast<size_t>(t)].At(level);
}

void FoodUnit::SetFood(int level) {
    if (auto* img = GetComponent<engine::Image>()) {
        img->SetSprite(SpriteFor(level));
        // Without a sprite there is no size to take, so the old one stays.
        if (img->sprite) img->SetNativeSize();
    }
    gameObject()->SetActive(true);
    if (auto* binder = GetComponent<PlateBinder>())
        if (PlateUnit* plate = binder->plate.Get()) plate->SetPlate();
    if (auto* extension = GetComponent<FoodUnitExtension>()) extension->SetFood(level);
}
