#pragma once
#include <memory>
#include <vector>

#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "level/kitchen/DrinkElementBase.h"

// A wine bar of up to three taps: the bar picture by the line's level, the pour and the bottle
// animations while a glass fills.
class WineDrinker : public DrinkElementBase {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> mechineSprites;
    engine::Ref<engine::SkeletonGraphic> anim;
    engine::Ref<engine::Image> cup;
    std::vector<std::shared_ptr<const engine::Sprite>> cupSps;
    std::shared_ptr<const engine::Sprite> defaultCup;
    engine::Ref<engine::GameObject> cookAnim;

    void SetMechine(DrinkMechine* drinkMechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    const char* TypeName() const override { return "WineDrinker"; }
};
