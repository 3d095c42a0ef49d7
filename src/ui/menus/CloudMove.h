#pragma once
#include "engine/Component.h"

// Drifts its object along its own x axis at a constant speed, without end (clouds).
class CloudMove final : public engine::Component {
public:
    float speed = 0;  // canvas units per second; negative drifts left

    const char* TypeName() const override { return "CloudMove"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Update() override;
};
