#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// A griddle of batter (pancakes and the like); the griddle's picture follows the machine level.
class BatterElementBase : public CookElementBase {
public:
    engine::Ref<engine::Image> food;
    engine::Ref<engine::GameObject> overcookSmoke, ultraCook, oil, cookSmoke;
    elementlook::Sprites cookingSps, completeSps, overcookSps, mechineSps;

    void SetMechine(CookMechine* mechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    void OnSetUltraCooker(bool isUltraCooker) override;
    void RefreUltraCookerView(bool isUltraCooker) override;
    const char* TypeName() const override { return "BatterElementBase"; }
};
