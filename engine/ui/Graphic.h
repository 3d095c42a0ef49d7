#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Base of everything that draws (images, texts): a tint colour and whether it takes pointers.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    const char* TypeName() const override { return "Graphic"; }
};

}  // namespace engine
