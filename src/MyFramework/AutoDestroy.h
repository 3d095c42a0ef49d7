#pragma once
#include "engine/Component.h"

// Destroys its object a fixed time after it starts (effects that clean up after themselves).
class AutoDestroy final : public engine::Component {
public:
    float time = 0;  // seconds

    const char* TypeName() const override { return "AutoDestroy"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;
};
