#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/assets/Event.h"
#include "engine/motion/Tween.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Toggle;
}  // namespace engine

// One row of an upgrade grid: three cells, each a food or an appliance with its level pips, a
// lock, and the "Recommend" mark. Switching a cell on shows its item on the tab's page.
class FoodMechineItem final : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    std::vector<engine::Ref<engine::GameObject>> items;
    std::vector<engine::Ref<engine::GameObject>> lights;
    engine::Event<int> onViewFood;
    std::array<int, 3> foodIndexs{-1, -1, -1};

    const char* TypeName() const override { return "FoodMechineItem"; }
    std::unique_ptr<engine::Component> Clone() const override;

    void HideAll();
    void SetFood(int index, int foodIndex);
    void SetLock(int index);
    void SetFoodOrMachine(int index, int level, SpritePtr iconSp, bool isTempLevel);
    void ShowLevelUpAnim(int index, int level, SpritePtr iconSp, bool hideAnim,
                         std::function<void()> onComplete);

    engine::GameObject* Cell(int index) const;
    engine::Toggle* ToggleAt(int index) const;
    engine::GameObject* Light(int index) const;
    engine::GameObject* Recommend(int index) const;
    // The pip of a level (0, 1, 2) of a cell.
    engine::Image* Pip(int index, int level) const;
    bool Blinking(int index) const;

private:
    void Bind();
    void ShowPips(int index, int level);
    void StopBlink(int index);
    void StartBlink(int index);
    std::array<engine::tween::SequenceHandle, 3> tempLevelAnims;
    bool bound_ = false;
};
