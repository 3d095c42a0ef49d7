#pragma once
#include "MyFramework/MyClickEvent.h"

// Fires onClick only when a press and a release on the same object complete.
class PointerClickEvent final : public MyClickEvent {
public:
    using MyClickEvent::OnPointerClick;
    using MyClickEvent::OnPointerDown;

    const char* TypeName() const override { return "PointerClickEvent"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnPointerDown() override;
    void OnPointerClick() override;
};
