/*
 * Shows whether a restaurant can be opened with the collected keys and carries out the player's
 * choice. ViewRestaurant computes canOpen_ and shows either Find or Open; the handlers bound in
 * OnRegister then act on it, and done_ lets one of them run once. OnRegister hides the top bars,
 * so closing or opening brings them back, while Find leaves them to the restaurant popup.
 */
#include "ui/menus/NewRestaurantPopup.h"

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/MapConfig.h"
#include "state/save/RecordLists.h"

namespace {

void Show(engine::Button* b, bool shown) {
    if (b) b->gameObject()->SetActive(shown);
}

}  // namespace

// KeyText(12, 30) gives "<color=#0F550B>12/</color>30": the tag colours the collected count and
// the slash, and the needed count keeps the text's own colour.
std::string NewRestaurantPopup::KeyText(int keys, int need) {
    return "<color=#0F550B>" + std::to_string(keys) + "/</color>" + std::to_string(need);
}

void NewRestaurantPopup::OnRegister() {
    if (btn_Find) btn_Find->onClick.AddListener([this] { OnFindClick(); });
    if (btn_Open) btn_Open->onClick.AddListener([this] { OnOpenClick(); });
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
}

void NewRestaurantPopup::InitView() {
    PopupBase::InitView();
    if (btn_Find) ShowButton(btn_Find->rectTransform(), 0.3f);
    if (btn_Open) ShowButton(btn_Open->rectTransform(), 0.3f);
}

void NewRestaurantPopup::ViewRestaurant(int index, std::shared_ptr<const engine::Sprite> bg) {
    index_ = index;
    canOpen_ = false;
    // The picture sits on the frame, so it is the bar's "House" child rather than the bar itself.
    if (bar && bg) {
        engine::GameObject* house = bar->gameObject()->Find("House");
        auto* image = (house ? house : bar->gameObject())->GetComponent<engine::Image>();
        if (image) image->SetSprite(std::move(bg));
    }

    auto& gm = GameManager::Instance();
    auto& values = gm.GlobalValues();
    auto& progress = gm.SaveManager().GameData;
    int rest = index;
    // Restaurant 0 has none before it and so cannot be opened here. GetMapIndex gets the copy in
    // rest, so index keeps its total value whatever the call does with its argument.
    const bool configured = index > 0 && values.GetMapIndex(rest) < values.MapCount();
    auto before = configured ? values.GetMapConfig(index - 1) : nullptr;
    const int keys = progress.keyCount;
    if (!before) {
        engine::Log::Error("unlock popup: no restaurant " + std::to_string(index) + " to open");
        Show(btn_Find.Get(), true);
        Show(btn_Open.Get(), false);
        if (text_Key) text_Key->SetText(std::to_string(keys));
        return;
    }
    // The price stands in the config of the restaurant before: opening number 5 needs the
    // totalKeyCount of number 4.
    const int need = before->totalKeyCount;
    // Open always moves the saved progress on by one restaurant, so only the house right after the
    // current one may offer it; houses further on send the player to earn keys.
    const int current = gm.TotalResIndex(progress.currMap, progress.GetCurrentResIndex());
    // With current = 3, need = 20 and 25 keys, index 4 shows Open, while index 5 shows Find
    // despite the keys.
    canOpen_ = keys >= need && index == current + 1;
    Show(btn_Find.Get(), !canOpen_);
    Show(btn_Open.Get(), canOpen_);
    if (text_Key) text_Key->SetText(KeyText(keys, need));
}

void NewRestaurantPopup::OnFindClick() {
    if (done_ || IsClosing()) return;
    done_ = true;
    auto& gm = GameManager::Instance();
    auto& values = gm.GlobalValues();
    const int map = values.SelectMap;
    const MapListData& record = GrowToIndex(gm.SaveManager().GameData.mapList, static_cast<size_t>(map));
    // Selected before the event is sent, because the event passes on values.SelectRestaurant.
    values.SetSelectRestaurant(gm.TotalResIndex(map, record.currRestaurant));
    EventMgr::TriggerEvent<int>(EventType::SHOW_LEVEL_POPUP, values.SelectRestaurant);
    // The restaurant popup takes over the top bars: no closing animation, no reset.
    engine::Destroy(gameObject(), 0.01f);
}

void NewRestaurantPopup::OnOpenClick() {
    if (engine::Button* b = btn_Open.Get()) b->SetInteractable(false);
    if (done_ || IsClosing()) return;
    done_ = true;
    // done_ is already set here, but OnCloseClick does not look at it, so the popup still closes.
    if (!canOpen_) {
        engine::Log::Error("unlock popup: restaurant " + std::to_string(index_) + " cannot be opened");
        OnCloseClick();
        return;
    }
    auto& gm = GameManager::Instance();
    auto& save = gm.SaveManager();
    auto& progress = save.GameData;
    progress.UnlockNewRes();
    // Read after UnlockNewRes, since that call moves the progress and the new restaurant may be on
    // another map.
    const int map = progress.currMap;
    const int local = GrowToIndex(progress.mapList, static_cast<size_t>(map)).currRestaurant;
    save.GetRestaurantData(map, local).isUnlocked = true;
    // Saved before the house's animation, so quitting during it keeps the restaurant.
    save.SaveGameData();
    if (onUnlock) onUnlock(gm.TotalResIndex(map, local));
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    // Calls the base directly: the override would send TOP_SHOW_DEFAULT a second time.
    PopupBase::OnCloseClick();
}

void NewRestaurantPopup::OnCloseClick() {
    if (IsClosing()) return;
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    PopupBase::OnCloseClick();
}
