/*
 * Declares an element that reacts to its machine's stages by swapping sprites and showing or
 * hiding parts.
 */
#pragma once
#include "level/foods/ElementLook.h"
#include "level/kitchen/CookElementBase.h"

// An egg pan; the first levels' tutorials wait for the egg it reports done.
class EggFlyer : public CookElementBase {
public:
    engine::Ref<engine::Image> food;
    engine::Ref<engine::GameObject> smoke, cookingSmoke, ultracook;
    engine::Ref<engine::Image> mechineImg;
    // machineSps is indexed by the machine's level, the other three by the food's level; a level
    // outside an array takes its nearest end.
    elementlook::Sprites machineSps, cookImgs, foodImgs, overCookImgs;

    void SetMechine(CookMechine* mechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    void OnOvercooked() override;
    void OnSetUltraCooker(bool isUltraCooker) override;
    void RefreUltraCookerView(bool isUltraCooker) override;
    const char* TypeName() const override { return "EggFlyer"; }
};
