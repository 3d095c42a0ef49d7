#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A macaroon grill: one figure whose red clips show the ultra cooker and green ones the normal grill.
class MacaroonGillElement : public CookElementBase {
public:
    engine::Ref<engine::SkeletonGraphic> anim;
    engine::Ref<engine::GameObject> smoke;

    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    void OnSetUltraCooker(bool isUltraCooker) override;
    void RefreUltraCookerView(bool isUltraCooker) override;
    const char* TypeName() const override { return "MacaroonGillElement"; }

private:
    void PlayColoured(bool red, const char* stage, bool loop);
};
