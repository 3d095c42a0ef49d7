#pragma once
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/input/PointerEvents.h"

// A full-screen mask with a pointing finger: the next click goes through to every level element
// under the pointer, then the mask hides itself.
class FingerMask final : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::RectTransform> finger;

    const char* TypeName() const override { return "FingerMask"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override { finger.Remap(map); }

    // Puts the finger on the target's world position.
    void SetTarget(engine::RectTransform* target);
    void OnPointerClick(engine::PointerEventData& e) override;
};
