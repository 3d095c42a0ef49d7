#pragma once
#include "engine/Component.h"
#include "engine/assets/Event.h"
#include "engine/input/PointerEvents.h"

// Reacts to the pointer on its object; onClick fires when the finger goes down. Subclasses change
// when it fires by overriding the hooks.
class MyClickEvent : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerClickHandler {
public:
    // Bound in templates, or added to by code.
    using OnClickHandle = engine::Event<>;
    OnClickHandle onClick;

    const char* TypeName() const override { return "MyClickEvent"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnPointerDown(engine::PointerEventData&) final;
    void OnPointerUp(engine::PointerEventData&) final;
    void OnPointerEnter(engine::PointerEventData&) final;
    void OnPointerExit(engine::PointerEventData&) final;
    void OnPointerClick(engine::PointerEventData&) final;

    virtual void OnPointerDown() { onClick.Invoke(); }
    virtual void OnPointerUp() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerClick() {}
};
