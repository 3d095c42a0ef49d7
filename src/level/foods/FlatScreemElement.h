#pragma once
#include <memory>
#include <vector>

#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "level/kitchen/DrinkElementBase.h"

// A flat-top ice-cream press: its own picture by the machine's level at the sprite's size; the
// cup and the press animation appear while it works.
class FlatScreemElement : public DrinkElementBase {
public:
    engine::Ref<engine::Image> cup;
    engine::Ref<engine::SkeletonGraphic> anim;
    std::vector<std::shared_ptr<const engine::Sprite>> levelCups, levelDrinks, levelMechines;

    void SetMechine(DrinkMechine* drinkMechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    const char* TypeName() const override { return "FlatScreemElement"; }
};
