#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/input/PointerEvents.h"

// Plays a click sound when its object is pressed.
class ClickAudio final : public engine::Component, public engine::IPointerDownHandler {
public:
    std::string clickName = "click";

    const char* TypeName() const override { return "ClickAudio"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnPointerDown(engine::PointerEventData& e) override;
};
