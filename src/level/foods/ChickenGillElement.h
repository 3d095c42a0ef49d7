#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A chicken grill: the meat by food level, sparks while it cooks, smoke when burnt.
class ChickenGillElement : public CookElementBase {
public:
    engine::Ref<engine::Image> meat;
    elementlook::Sprites cookingSprites, completeSprites, overCookSprites;
    engine::Ref<engine::GameObject> cookingParticle, smoke;
    engine::Ref<engine::GameObject> lockObj;  // may be absent

    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    const char* TypeName() const override { return "ChickenGillElement"; }
};
