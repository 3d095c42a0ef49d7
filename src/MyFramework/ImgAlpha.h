#pragma once
#include "engine/Component.h"

// Makes its image take touches only where the picture is at least half opaque.
class ImgAlpha final : public engine::Component {
public:
    const char* TypeName() const override { return "ImgAlpha"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;
};
