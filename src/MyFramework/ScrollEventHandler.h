#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/assets/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

// Tells when a scroll view that was let go has come (almost) to rest: stops the glide and raises
// onScrollEnd with the view's normalized position.
class ScrollEventHandler final : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    bool isStarted = false;
    bool isPointerDown = false;
    bool isMoving = false;
    float deltaValue = 0;
    float lastValue = 0;
    engine::Event<engine::Vector2> onScrollEnd;

    const char* TypeName() const override { return "ScrollEventHandler"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override {
        _scroll.Remap(map);
        onScrollEnd.RemapRefs(map);
    }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnValueChanged(engine::Vector2 v);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ScrollRect> _scroll;
    int listenerId_ = 0;
};
