#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "level/kitchen/MechineBase.h"
#include "state/config/FoodConfig.h"

// Unlock rule of the kitchen: usable when the level's number + 1 reaches the first upgrade's
// unlock level. An ingredient without upgrade entries is always usable.
bool KitchenUnlocked(const GameLogic* ctx, const ExtendFood& food);

// A tappable ingredient on the table (a bun basket, a lettuce bowl); a one-use portion hands its
// own scene object on so that the receiver can hide it.
class Selection : public engine::Component {
public:
    using GetFoodEvent = DeliverFoodEvent;

    engine::Ref<engine::Image> targetGraphic;
    std::shared_ptr<const ExtendFood> _food;
    std::vector<std::shared_ptr<const engine::Sprite>> levelSprite;
    bool isTempSelection = false;
    GetFoodEvent onGetFood;
    int foodIndex = 0;
    bool canClick = true;

    void OnClick();
    void Start() override;
    const char* TypeName() const override { return "Selection"; }
};
