#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// An okonomiyaki griddle: the batter griddle's behaviour, its own fields, and a burnt picture at
// its native size.
class OkoElement : public CookElementBase {
public:
    engine::Ref<engine::Image> food;
    engine::Ref<engine::GameObject> overcookSmoke, ultracook, oil, cookSmoke;
    elementlook::Sprites cookSps, completeSps, overcookSps, mechineSps;

    void SetMechine(CookMechine* mechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    void OnSetUltraCooker(bool isUltraCooker) override;
    void RefreUltraCookerView(bool isUltraCooker) override;
    const char* TypeName() const override { return "OkoElement"; }
};
