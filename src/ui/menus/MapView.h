#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class HouseView;

// The root of a map template: a horizontal scroll view whose content holds the houses. Scrolls to
// the selected restaurant when it starts and tells where a house stands.
class MapView final : public engine::Component {
public:
    std::vector<engine::Ref<HouseView>> houses;  // every house under the map, in scene order

    const char* TypeName() const override { return "MapView"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // World position of the house with that total index; the zero vector when there is none.
    engine::Vector3 GetHousePos(int totalRes) const;
    // Anchored position of that house within the content; the zero vector when there is none.
    engine::Vector2 GetHousePos2(int totalRes) const;
    HouseView* FindHouse(int totalRes) const;

    // The scroll position the map opened at (horizontal, 0..1).
    float openedAt() const { return openedAt_; }

protected:
    void Awake() override;

private:
    void CollectHouses();
    void ScrollToSelected();
    float openedAt_ = 0.5f;
};
