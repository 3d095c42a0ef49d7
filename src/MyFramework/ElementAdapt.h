#pragma once
#include "engine/Component.h"

// Shrinks its object on screens narrower than 16:9 so the 1280-wide layout still fits.
class ElementAdapt final : public engine::Component {
public:
    const char* TypeName() const override { return "ElementAdapt"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;
};
