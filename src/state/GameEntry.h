#pragma once
#include "engine/Component.h"

// Sits in the first scene and starts the game once.
class GameEntry final : public engine::Component {
public:
    const char* TypeName() const override { return "GameEntry"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Awake() override;
};
