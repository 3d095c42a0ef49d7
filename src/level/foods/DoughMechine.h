#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A dough oven: one figure with a clip per machine level for raw, baking and done.
class DoughMechine : public CookElementBase {
public:
    engine::Ref<engine::GameObject> smoke, completeSmoke;
    engine::Ref<engine::SkeletonGraphic> anim;

    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    const char* TypeName() const override { return "DoughMechine"; }

private:
    void PlayLevelled(const char* stage, bool loop);
};
