/*
 * Runs the sliding map drawer, from fitting it to the screen and setting its buttons' looks to
 * switching the selected map. Opening and closing share isAniming, so a request that comes during
 * a slide is dropped. While the drawer is out, the image on this object catches clicks, and one
 * that misses the panel closes it. Choosing a map closes the drawer, stores the new map and its
 * restaurant, and then calls onLoadMap so the owner can react.
 */
#include "ui/menus/MapBar.h"

#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/RecordLists.h"

namespace tw = engine::tween;

void MapBar::Awake() {
    const engine::Vector2 screen = engine::Runtime::Current().canvasSize();
    scale = 1;
    // 0.5625 is 720/1280; only screens taller than that shape are scaled. At 1280 x 960 the scale
    // is 0.75 and the height is multiplied by 1.333, which cancel out. Testing the width first
    // avoids dividing by zero.
    if (screen.x > 0 && screen.y / screen.x > 0.5625f) {
        scale = screen.x * 720 / (screen.y * 1280);
        if (engine::RectTransform* panel = mapScroll.Get()) {
            panel->localScale = {scale, scale, 1};
            // Scaled down, the panel must still reach from the top edge to the bottom one.
            panel->sizeDelta.y *= screen.y * 1280 / (screen.x * 720);
        }
    }
    mask = gameObject()->GetComponent<engine::Image>();
    if (mask) mask->raycastTarget = false;

    mapItems.clear();
    engine::RectTransform* content = nullptr;
    if (mapScroll)
        if (auto* scroll = mapScroll->gameObject()->GetComponent<engine::ScrollRect>())
            content = scroll->content.Get();
    if (!content && mapScroll)
        if (engine::GameObject* c = mapScroll->gameObject()->Find("Viewport/Content"))
            content = c->rectTransform();
    // The position in mapItems is the map index, so the order of the children matters. Children
    // without a button are skipped.
    if (content)
        for (const auto& child : content->gameObject()->children())
            if (auto* b = child->GetComponent<engine::Button>()) mapItems.emplace_back(b);
    if (mapItems.empty()) engine::Log::Warning("map drawer: no map buttons");

    const int current = GameManager::Instance().SaveManager().GameData.currMap;
    // The last button stands for a map still to come and is never choosable. With four buttons and
    // currMap 1, buttons 0 and 1 are open, 2 is locked and 3 gets the coming-soon picture. An
    // empty list gives -1 and skips both steps.
    const int last = static_cast<int>(mapItems.size()) - 1;
    for (int i = 0; i < last; ++i) SetLook(i, current >= i);
    if (last >= 0) {
        mapItems[static_cast<size_t>(last)]->SetInteractable(false);
        if (auto* image = mapItems[static_cast<size_t>(last)]->gameObject()->GetComponent<engine::Image>();
            image && comingSoon)
            image->SetSprite(comingSoon);
    }
    if (mapScroll) mapScroll->gameObject()->SetActive(false);
}

// The index must already be within mapItems; callers check it. If there is no sprite for it, the
// button keeps its picture but still becomes choosable or locked.
void MapBar::SetLook(int index, bool choosable) {
    engine::Button* b = mapItems[static_cast<size_t>(index)].Get();
    if (!b) return;
    b->SetInteractable(choosable);
    const auto& sprites = choosable ? unlockedSp : lockedSp;
    auto* image = b->gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    if (index < static_cast<int>(sprites.size()) && sprites[static_cast<size_t>(index)])
        image->SetSprite(sprites[static_cast<size_t>(index)]);
    else
        engine::Log::Warning("map drawer: no picture for map " + std::to_string(index));
}

bool MapBar::IsShown() const {
    return mapScroll && mapScroll->gameObject()->activeSelf();
}

void MapBar::ShowScroll() {
    if (isAniming || !mapScroll) return;
    mapScroll->gameObject()->SetActive(true);
    if (mask) mask->raycastTarget = true;
    isAniming = true;
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    engine::Ref<MapBar> self = this;
    // The size does not include the scale, so it is multiplied in: a panel 400 wide at scale 0.75
    // slides to -300.
    tw::DOAnchorPosX(mapScroll.Get(), -(mapScroll->size().x * scale), kSlideSeconds)
        .SetEase(tw::Ease::OutSine)
        .SetTarget(this)
        .OnComplete([self] {
            if (self) self->isAniming = false;
        });
}

void MapBar::HideScroll() {
    if (isAniming || !mapScroll) return;
    isAniming = true;
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    engine::Ref<MapBar> self = this;
    tw::DOAnchorPosX(mapScroll.Get(), 0, kSlideSeconds)
        .SetEase(tw::Ease::OutSine)
        .SetTarget(this)
        .OnComplete([self] {
            if (!self) return;
            // Hidden only once the slide has ended, so the panel stays visible on its way out and
            // clicks stay caught until then.
            if (self->mapScroll) self->mapScroll->gameObject()->SetActive(false);
            if (self->mask) self->mask->raycastTarget = false;
            self->isAniming = false;
        });
}

void MapBar::OnPointerClick(engine::PointerEventData& e) {
    // Looks through everything under the pointer, not just the topmost hit, so a click on
    // something lying over the panel does not close it.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        for (const auto& hit : events->RaycastAll(e.position))
            if (mapScroll && hit.gameObject == mapScroll->gameObject()) return;
    HideScroll();
}

void MapBar::LoadMap(int index) {
    // Comes before the checks, so picking the current map or an invalid one still closes the
    // drawer.
    HideScroll();
    auto& gm = GameManager::Instance();
    auto& values = gm.GlobalValues();
    if (index == values.SelectMap) return;
    if (index < 0 || index >= values.MapCount()) {
        // A binding past the configured maps must not grow the saved map list.
        engine::Log::Error("map drawer: no map " + std::to_string(index));
        return;
    }
    values.SetSelectMap(index);
    // The saved list may be shorter than the index and is grown to hold it. The saved restaurant
    // is local to its map, so it is converted to the overall index before being selected.
    MapListData& map = GrowToIndex(gm.SaveManager().GameData.mapList, static_cast<size_t>(index));
    values.SetSelectRestaurant(gm.TotalResIndex(index, map.currRestaurant));
    if (onLoadMap) onLoadMap();
}

void MapBar::UnlockItem(int index) {
    // The last button is left out because it has no map to unlock.
    if (index < 0 || index >= static_cast<int>(mapItems.size()) - 1) return;
    SetLook(index, true);
}

engine::GameObject* MapBar::GetItem(int index) const {
    if (index < 0 || index >= static_cast<int>(mapItems.size())) return nullptr;
    engine::Button* b = mapItems[static_cast<size_t>(index)].Get();
    return b ? b->gameObject() : nullptr;
}
