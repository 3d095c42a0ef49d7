#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A cone oven: its lid shuts while it bakes; it reports the cone done before it opens.
class ConeMechine : public CookElementBase {
public:
    engine::Ref<engine::GameObject> smoke;
    elementlook::Sprites levelOpens, levelClose;
    engine::Ref<engine::GameObject> ultraCook;
    engine::Ref<engine::SkeletonGraphic> food;
    engine::Ref<engine::Image> mechineImg;  // its own image, taken at hand-over

    void SetMechine(CookMechine* mechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    void OnSetUltraCooker(bool isUltraCooker) override;
    const char* TypeName() const override { return "ConeMechine"; }
};
