#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/assets/Event.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class SkeletonGraphic;
class Sprite;
class Toggle;
}  // namespace engine

// One row of the level list: three cells, each a level or the box that holds the next levels.
class LevelItem final : public engine::Component {
public:
    struct BoxInfo {
        int index = 0;
        int currentKey = 0;
        int totalKey = 0;
    };
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    std::vector<engine::Ref<engine::RectTransform>> items;
    std::vector<engine::Ref<engine::GameObject>> lights;
    std::vector<engine::Ref<engine::SkeletonGraphic>> boxAnims;
    std::vector<engine::Ref<engine::ParticleSystem>> boxBooms;
    engine::Event<int> onItemSelected;
    int levelItemIndex = 0;
    std::optional<BoxInfo> _boxInfo;
    // A full box waits for its tap (a tutorial points at it) instead of opening by itself.
    bool holdFullBox = false;

    const char* TypeName() const override { return "LevelItem"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void SetIndex(int index);
    void OnItem1ValueChanged(bool isOn) { OnItemValueChanged(0, isOn); }
    void OnItem2ValueChanged(bool isOn) { OnItemValueChanged(1, isOn); }
    void OnItem3ValueChanged(bool isOn) { OnItemValueChanged(2, isOn); }

    void SetLocked(int column, int number, SpritePtr lockBag);
    void SetCurrLevel(int column, int number, SpritePtr currBag);
    void SetUnlock(int column, int number, SpritePtr unlockBag, SpritePtr starSp, bool showKey);
    void SetBox(int column, int current, int total);
    void OnBoxClick();
    // The looks with an entrance, for levels a box reveals.
    void ShowSetCurrent(int column, int number, SpritePtr currBag);
    void ShowSetLocked(int column, int number, SpritePtr lockBag);
    void ShowStarAnim(int column);
    engine::GameObject* GetKey(int column);

    engine::GameObject* Cell(int column) const;
    engine::Toggle* ToggleAt(int column) const;
    engine::GameObject* Light(int column) const;
    engine::SkeletonGraphic* BoxAnim(int column) const;
    engine::ParticleSystem* BoxBoom(int column) const;

private:
    void OnItemValueChanged(int column, bool isOn);
    // The parts every level look sets alike.
    void ShowLevel(int column, int number, SpritePtr bag, bool interactable, bool light);
    void Entrance(int column, bool lightAfter);
    bool bound_ = false;
};
