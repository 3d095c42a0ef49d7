#pragma once
#include "engine/Component.h"

// Draws a plate maker's own animation; the maker calls these as it idles and makes.
class PlateMakeElementBase : public engine::Component {
public:
    virtual void Idle() {}
    virtual void Making() {}
    const char* TypeName() const override { return "PlateMakeElementBase"; }
};
