#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A sukiyaki pot: the broth's animation tells the state; the pot's picture is fixed at hand-over.
class SukiyakiElement : public CookElementBase {
public:
    elementlook::SpritePtr ultraCook, normal;
    engine::Ref<engine::SkeletonGraphic> water;
    engine::Ref<engine::GameObject> completeSmoke, completeObj, overcookObj, waterAnim;

    void SetMechine(CookMechine* mechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    const char* TypeName() const override { return "SukiyakiElement"; }
};
