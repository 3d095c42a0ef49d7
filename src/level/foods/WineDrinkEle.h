#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "level/kitchen/DrinkElementBase.h"

// A glass on a wine bar that another element lays out: the bar picture by the line's level, the
// glass itself (its own image) empty or full by the drink's level.
class WineDrinkEle : public DrinkElementBase {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> machineSps, drinkSps, defaultSps;

    void SetMechine(DrinkMechine* drinkMechine) override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    const char* TypeName() const override { return "WineDrinkEle"; }
};
