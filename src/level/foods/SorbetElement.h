#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "level/kitchen/DrinkElementBase.h"

// A sorbet counter: one empty cup for every level, the ice falling while it fills.
class SorbetElement : public DrinkElementBase {
public:
    engine::Ref<engine::Image> cup;
    std::shared_ptr<const engine::Sprite> nullCup;
    std::vector<std::shared_ptr<const engine::Sprite>> fullCups;
    engine::Ref<engine::GameObject> ice;
    std::vector<std::shared_ptr<const engine::Sprite>> mechineSprites;

    void SetMechine(DrinkMechine* drinkMechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    const char* TypeName() const override { return "SorbetElement"; }
};
