#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A crab steamer: the crab's figure cooks, is done or fails; the ultra cooker has its own mark.
class DiwangXieCookEle : public CookElementBase {
public:
    engine::Ref<engine::SkeletonGraphic> food;
    engine::Ref<engine::GameObject> smoke, cookSmoke, ultraCook;

    void SetMechine(CookMechine* mechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    void OnSetUltraCooker(bool isUltraCooker) override;
    void RefreUltraCookerView(bool isUltraCooker) override;
    const char* TypeName() const override { return "DiwangXieCookEle"; }
};
