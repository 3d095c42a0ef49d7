#pragma once
#include "engine/assets/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    const char* TypeName() const override { return "Button"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const RefMap& m) override {
        targetGraphic.Remap(m);
        onClick.RemapRefs(m);
    }

    void OnPointerClick(PointerEventData& e) override;
    // A click from code (the debug tools, the tutorial).
    void Press();
};

}  // namespace engine
