/*
 * Finds the houses of a map and scrolls the map to the selected one. Awake collects the houses
 * first, because ScrollToSelected looks the selected house up in that list; the position getters
 * go through the same FindHouse.
 */
#include "ui/menus/MapView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "ui/menus/HouseView.h"

// Scrolled at creation, so that whoever asks for a house's position right after (the first
// tutorial's ring) gets where it is drawn.
void MapView::Awake() {
    CollectHouses();
    ScrollToSelected();
}

void MapView::CollectHouses() {
    houses.clear();
    // The true argument presumably takes in inactive children; clearing first keeps a repeated
    // call from doubling the list.
    for (HouseView* h : gameObject()->GetComponentsInChildren<HouseView>(true)) houses.emplace_back(h);
}

HouseView* MapView::FindHouse(int totalRes) const {
    for (const auto& h : houses)
        if (h && h->HouseIndex() == totalRes) return h.Get();
    return nullptr;
}

engine::Vector3 MapView::GetHousePos(int totalRes) const {
    HouseView* h = FindHouse(totalRes);
    return h ? h->gameObject()->rectTransform()->position() : engine::Vector3{0, 0, 0};
}

engine::Vector2 MapView::GetHousePos2(int totalRes) const {
    HouseView* h = FindHouse(totalRes);
    return h ? h->gameObject()->rectTransform()->anchoredPosition : engine::Vector2{0, 0};
}

void MapView::ScrollToSelected() {
    auto* scroll = gameObject()->GetComponent<engine::ScrollRect>();
    const float w = scroll && scroll->content ? scroll->content->sizeDelta.x : 0;
    const int selected = GameManager::Instance().GlobalValues().SelectRestaurant;
    const float x = GetHousePos2(selected).x;
    // Turns an x measured from the content's centre into 0..1: with w = 2000 and x = -500 it gives
    // (1000 - 500) / 2000 = 0.25. A missing house has x = 0 and so opens the map in the middle.
    openedAt_ = w > 0 ? (w * 0.5f + x) / w : 0.5f;
    if (scroll) scroll->SetHorizontalNormalizedPosition(openedAt_);
    engine::Log::Info("map " + gameObject()->name() + " opens at " + std::to_string(openedAt_));
}
