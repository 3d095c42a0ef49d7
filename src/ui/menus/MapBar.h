#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

// The map drawer of the map screen: a panel that slides in from the right edge with one button per
// map. The component sits on a full-screen image that catches taps only while the panel is out; a
// tap on it outside the panel slides the panel back.
class MapBar final : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::RectTransform> mapScroll;
    std::vector<std::shared_ptr<const engine::Sprite>> unlockedSp;
    std::vector<std::shared_ptr<const engine::Sprite>> lockedSp;
    std::shared_ptr<const engine::Sprite> comingSoon;
    std::function<void()> onLoadMap;  // set by the map screen

    float scale = 1;
    engine::Ref<engine::Image> mask;
    bool isAniming = false;
    std::vector<engine::Ref<engine::Button>> mapItems;

    static constexpr float kSlideSeconds = 0.4f;

    const char* TypeName() const override { return "MapBar"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void ShowScroll();
    void HideScroll();
    void LoadMap(int index);
    void OnPointerClick(engine::PointerEventData& e) override;

    void UnlockItem(int index);
    engine::GameObject* GetItem(int index) const;

    bool IsShown() const;

protected:
    void Awake() override;

private:
    void SetLook(int index, bool choosable);
};
