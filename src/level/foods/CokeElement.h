#pragma once
#include <memory>
#include <vector>

#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "level/kitchen/DrinkElementBase.h"

// A soda fountain: its own picture by the machine's level; while pouring, the pour animation
// replaces the cup.
class CokeElement : public DrinkElementBase {
public:
    engine::Ref<engine::Image> cup;
    std::vector<std::shared_ptr<const engine::Sprite>> nullCups, fullCups;
    engine::Ref<engine::SkeletonGraphic> cokeAnim;
    std::vector<std::shared_ptr<const engine::Sprite>> levelSprite;

    void SetMechine(DrinkMechine* drinkMechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    const char* TypeName() const override { return "CokeElement"; }
};
