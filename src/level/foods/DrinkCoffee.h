#pragma once
#include <memory>
#include <vector>

#include "engine/motion/SkeletonGraphic.h"
#include "level/kitchen/DrinkElementBase.h"

// A coffee machine: the cup fills and steams by the drink's level; the cup that flies to the
// customer shows the same level.
class DrinkCoffee : public DrinkElementBase {
public:
    engine::Ref<engine::SkeletonGraphic> drink;
    std::vector<std::shared_ptr<const engine::Sprite>> cupSprites;

    void SetMechine(DrinkMechine* drinkMechine) override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    const char* TypeName() const override { return "DrinkCoffee"; }
};
