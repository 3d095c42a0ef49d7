#pragma once
#include <memory>
#include <vector>

#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "level/kitchen/DrinkElementBase.h"

// A juice press of up to three: the press picture by the line's level, the cup and the pouring
// animation by the juice's level.
class JuiceMaker : public DrinkElementBase {
public:
    engine::Ref<engine::SkeletonGraphic> anim;
    std::vector<std::shared_ptr<const engine::Sprite>> machineSps;
    engine::Ref<engine::Image> cup;
    std::vector<std::shared_ptr<const engine::Sprite>> cupSps, defaultCups;

    void SetMechine(DrinkMechine* drinkMechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    const char* TypeName() const override { return "JuiceMaker"; }
};
