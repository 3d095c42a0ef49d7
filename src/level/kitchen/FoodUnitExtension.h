#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"

// An extra picture of an ingredient slot, by food level; a level without a sprite hides it.
class FoodUnitExtension : public engine::Component {
public:
    engine::Ref<engine::Image> target;
    std::vector<std::shared_ptr<const engine::Sprite>> levelSps;

    void SetFood(int level);
    void Hide();
    const char* TypeName() const override { return "FoodUnitExtension"; }
};
