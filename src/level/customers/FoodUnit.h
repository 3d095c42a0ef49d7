#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/assets/Sprite.h"
#include "level/customers/LevelSprite.h"

// An ingredient slot of an order box or a table plate; shows one ingredient at a level.
class FoodUnit : public engine::Component {
public:
    std::string exFoodName;
    // Optional: another slot whose ingredient's level picks this slot's sprite set.
    engine::Ref<FoodUnit> targetUnit;
    std::vector<std::shared_ptr<const engine::Sprite>> foodSprites;  // by level, without targetUnit
    std::vector<LevelSprite> levelSprites;                           // by the target's level, with it

    // Shows the slot for the level, its bound plate and its extra picture.
    void SetFood(int level);
    // The sprite SetFood shows for a level.
    std::shared_ptr<const engine::Sprite> SpriteFor(int level) const;

    const char* TypeName() const override { return "FoodUnit"; }
};
