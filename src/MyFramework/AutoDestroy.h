#pragma once
#include "engine/Component.h"

// Destroys its object a fixed time after it starts (effects that clean up after themselves); a
// time of 0 or less keeps it.
class AutoDestroy final : public engine::Component {
public:
    float time = -1;  // seconds

    const char* TypeName() const override { return "AutoDestroy"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;
};
