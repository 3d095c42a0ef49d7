#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "state/config/FoodConfig.h"

// A ready dish of a plate maker, served straight to the customers with a tap.
class TempFood : public engine::Component {
public:
    std::shared_ptr<const Food> _food;
    std::vector<std::shared_ptr<const engine::Sprite>> levelSprites;

    void OnClick();
    void Start() override;
    const char* TypeName() const override { return "TempFood"; }
};
