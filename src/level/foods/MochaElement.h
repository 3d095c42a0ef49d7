#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "level/kitchen/DrinkElementBase.h"

// A tea counter of up to three taps: the counter picture by the line's level, the cup empty while
// the tea pours and full when done.
class MochaElement : public DrinkElementBase {
public:
    engine::Ref<engine::Image> cup;
    engine::Ref<engine::GameObject> tea;
    std::vector<std::shared_ptr<const engine::Sprite>> nullCups, fullCups, mechineSprites;

    void SetMechine(DrinkMechine* drinkMechine) override;
    void OnLocked() override;
    void OnIdle() override;
    void OnCook() override;
    void OnComplete() override;
    const char* TypeName() const override { return "MochaElement"; }
};
