#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A donut fryer: the donut bobs in the oil while it cooks and is done; burnt, it sinks back still.
class DonutElement : public CookElementBase {
public:
    engine::Ref<engine::Image> donut;
    elementlook::SpritePtr donut_cook, donut_complete, donut_overcook;
    engine::Ref<engine::GameObject> smoke, anim;
    engine::tween::SequenceHandle donutAnim;

    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    const char* TypeName() const override { return "DonutElement"; }
};
