#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "level/kitchen/DrinkElementBase.h"

// A tea stand of up to three cups: the stand picture by the line's level at the sprite's size,
// the cup itself (its own image) empty or full by the tea's level.
class CherryBlossomTeaElement : public DrinkElementBase {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> mechineSps, cupSps, defaultSps;
    engine::Ref<engine::Image> img;  // the own image, taken at hand-over

    void SetMechine(DrinkMechine* drinkMechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    const char* TypeName() const override { return "CherryBlossomTeaElement"; }
};
