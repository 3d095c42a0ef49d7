#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A noodle pot: the bowl's figure cooks, is done or fails, with steam while it cooks.
class NoddleCooker : public CookElementBase {
public:
    engine::Ref<engine::GameObject> smoke;
    engine::Ref<engine::SkeletonGraphic> food;
    engine::Ref<engine::GameObject> cookSmoke;

    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    const char* TypeName() const override { return "NoddleCooker"; }
};
