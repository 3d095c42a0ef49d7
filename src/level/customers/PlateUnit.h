#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/assets/Sprite.h"

// A plate slot of an order box or a table plate: drawn for the level of the plate machine named.
class PlateUnit : public engine::Component {
public:
    std::string plateName;
    std::vector<std::shared_ptr<const engine::Sprite>> levelSprites;

    // Shows the slot with the sprite of its machine's effective level, at the sprite's size.
    void SetPlate();

    const char* TypeName() const override { return "PlateUnit"; }
};
