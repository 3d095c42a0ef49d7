#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "level/kitchen/PlateMakeElementBase.h"

// A deep fryer: the fryer picture by the maker's level, oil and food while it fries, and a light
// that keeps pulsing from the first batch on.
class DeepFlyerElement : public PlateMakeElementBase {
public:
    engine::Ref<engine::Image> flyer;
    std::vector<std::shared_ptr<const engine::Sprite>> levelSprites;
    engine::Ref<engine::GameObject> oil, food;
    engine::Ref<engine::Image> light;
    engine::tween::SequenceHandle lightAnim;  // the running light pulse

    void Idle() override;
    void Making() override;
    const char* TypeName() const override { return "DeepFlyerElement"; }
};
