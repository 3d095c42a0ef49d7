#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "level/customers/PlateUnit.h"

// On an ingredient slot: the plate slot shown together with that ingredient.
class PlateBinder : public engine::Component {
public:
    engine::Ref<PlateUnit> plate;

    const char* TypeName() const override { return "PlateBinder"; }
};
