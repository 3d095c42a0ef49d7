#pragma once
#include "engine/Component.h"

// Spins its object clockwise by a fixed angle per frame (so the speed follows the frame rate).
class SelfRotata final : public engine::Component {
public:
    float rotateSpeed = 0;  // degrees per frame
    float currAngle = 0;

    const char* TypeName() const override { return "SelfRotata"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;
    void Update() override;
};
