/*
 * Picks a house's look once at start from the saved progress and the key count, and decides afresh
 * on a click which popup to open. A locked house gives the unlock popup a callback; when that
 * reports the unlock, the restaurant is recorded as current and unlocked, an animation plays, and
 * the click path runs again. An event can start the same click path. Houses are numbered over all
 * maps while records are found by map and local index, so the number is converted before a record
 * is read.
 */
#include "ui/menus/HouseView.h"

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/MapConfig.h"
#include "state/save/RecordLists.h"
#include "ui/menus/NewRestaurantPopup.h"

namespace tw = engine::tween;

namespace {

// The saved record of a restaurant of a map, growing the lists to it.
RestaurantData& Record(int map, int local) {
    return GameManager::Instance().SaveManager().GetRestaurantData(map, local);
}

// The cumulative key target of the restaurant before this one; what opens this one.
int KeysNeeded(int totalRes) {
    // A missing configuration gives 0, a target that a player without keys already meets.
    auto config = GameManager::Instance().GlobalValues().GetMapConfig(totalRes - 1);
    return config ? config->totalKeyCount : 0;
}

}  // namespace

// KeyText(12, 30) puts "12/" in grey and leaves "30" in the text's own colour.
std::string HouseView::KeyText(int keys, int need) {
    return "<color=#CACACA>" + std::to_string(keys) + "/</color>" + std::to_string(need);
}

void HouseView::Start() {
    if (anim) anim->SetActive(false);
    subs_.Listen(EventType::SHOW_LEVEL_POPUP, this, &HouseView::OnShowLevelPopup);
    // Parts of the picture with an alpha below one half do not take the click.
    if (engine::Image* image = HouseImage()) image->alphaHitTestMinimumThreshold = 0.5f;
    parent = Util::CurrentCanvas();
    ApplyLook();
}

void HouseView::OnDestroy() {
    // Ends the subscription made in Start, so an event cannot reach a house that is gone.
    subs_.Clear();
}

engine::Image* HouseView::HouseImage() const {
    return gameObject()->GetComponent<engine::Image>();
}

engine::Image* HouseView::KeyBarImage() const {
    return keyBar ? keyBar->GetComponent<engine::Image>() : nullptr;
}

// The two labels share the bar, and passing false twice hides both, as the coming-soon look does.
// The counter is written only when it is shown.
void HouseView::SetKeyTexts(bool showKey, bool showOpen, const std::string& keyText) {
    if (!keyBar) return;
    if (engine::GameObject* key = keyBar->Find("Text_Key")) {
        key->SetActive(showKey);
        if (auto* text = key->GetComponent<engine::Text>(); text && showKey) text->SetText(keyText);
    }
    if (engine::GameObject* open = keyBar->Find("Text_Open")) open->SetActive(showOpen);
}

void HouseView::ApplyLook() {
    auto& gm = GameManager::Instance();
    auto& values = gm.GlobalValues();
    auto& save = gm.SaveManager();
    engine::Image* house = HouseImage();
    engine::Image* bar = KeyBarImage();
    const int m = values.SelectMap;

    // Handled before the save is touched, so a restaurant that is not active adds no entries to
    // the lists.
    if (!GlobalValues::IsActiveRestaurant(houseIndex)) {
        look_ = Look::ComingSoon;
        if (keyBar) keyBar->SetActive(true);
        if (house && lockedRes) house->SetSprite(lockedRes);
        SetKeyTexts(false, false, "");
        if (bar && commingSp) bar->SetSprite(commingSp);
        return;
    }

    // A new save may have no entry for this map or its current restaurant yet, so both lists are
    // grown before they are used.
    MapListData& map = GrowToIndex(save.GameData.mapList, static_cast<size_t>(m < 0 ? 0 : m));
    const int cur = map.currRestaurant < 0 ? 0 : map.currRestaurant;
    GrowToSize(map.restaurantList, static_cast<size_t>(cur) + 1);

    // House 0 is open from the start. With the current restaurant at 4, house 5 is locked without
    // its record being looked up, while house 4 is locked until its record says unlocked.
    const bool locked = houseIndex != 0 && (gm.TotalResIndex(m, cur) < houseIndex ||
                                            !Record(m, gm.LocalResIndex(houseIndex)).isUnlocked);
    if (!locked) {
        look_ = Look::Open;
        if (keyBar) keyBar->SetActive(false);
        if (house && unlockRes) house->SetSprite(unlockRes);
        if (bar && unlockSprite) bar->SetSprite(unlockSprite);
        return;
    }
    if (keyBar) keyBar->SetActive(true);
    if (house && lockedRes) house->SetSprite(lockedRes);
    const int keys = save.GameData.keyCount;
    // With a need of 30, 30 keys give the ready look and 29 show the counter "29/30".
    const int need = KeysNeeded(houseIndex);
    // Keys never go down, so a player past the target must still be able to open it.
    if (keys >= need) {
        look_ = Look::Ready;
        if (bar && unlockSprite) bar->SetSprite(unlockSprite);
        SetKeyTexts(false, true, "");
    } else {
        look_ = Look::Locked;
        if (bar && lockedSprite) bar->SetSprite(lockedSprite);
        SetKeyTexts(true, false, KeyText(keys, need));
    }
}

engine::GameObject* HouseView::Open(const std::string& name, bool underCanvas) {
    engine::GameObject* at = underCanvas ? Util::CurrentCanvas() : parent.Get();
    engine::GameObject* popup = Util::CreatePopup(name, at);
    if (!popup) engine::Log::Warning("house " + std::to_string(houseIndex) + ": no popup \"" + name + "\"");
    return popup;
}

void HouseView::OnHouseClick() {
    if (!GlobalValues::IsActiveRestaurant(houseIndex)) {
        Open("ResCommingPopup", true);
        return;
    }
    auto& gm = GameManager::Instance();
    auto& values = gm.GlobalValues();
    auto& progress = gm.SaveManager().GameData;
    // Progress is read again here instead of relying on look_, because the look is worked out only
    // at start and the save may have moved on since.
    const int cur = gm.TotalResIndex(progress.currMap, progress.GetCurrentResIndex());
    if (houseIndex == 0 ||
        (cur >= houseIndex && Record(values.SelectMap, gm.LocalResIndex(houseIndex)).isUnlocked)) {
        // Selected before the popup is created, so the selection is already right when the popup's
        // own code first runs.
        values.SetSelectRestaurant(houseIndex);
        Open("LevelPopup", false);
        return;
    }
    engine::GameObject* go = Open("NewRestaurantPopup", false);
    auto* popup = go ? go->GetComponent<NewRestaurantPopup>() : nullptr;
    if (!popup) return;
    popup->ViewRestaurant(houseIndex, newImage);
    // The popup may outlive the house, so the callback holds a checked reference and not a bare
    // pointer. Without the house it only asks for the default top bar.
    engine::Ref<HouseView> self = this;
    popup->onUnlock = [self](int totalRes) {
        if (self)
            self->OnUnlockRestaurant(totalRes);
        else
            EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    };
}

void HouseView::OnUnlockRestaurant(int totalRes) {
    if (totalRes != houseIndex) {
        EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
        return;
    }
    if (!GlobalValues::IsActiveRestaurant(totalRes)) {
        Open("ResCommingPopup", true);
        return;
    }
    auto& gm = GameManager::Instance();
    auto& progress = gm.SaveManager().GameData;
    const int local = gm.LocalResIndex(totalRes);
    // Both the current restaurant and the unlocked flag must be written, because OnHouseClick
    // tests both before it opens the level popup.
    GrowToIndex(progress.mapList, static_cast<size_t>(progress.currMap < 0 ? 0 : progress.currMap))
        .currRestaurant = local;
    Record(progress.currMap, local).isUnlocked = true;

    engine::GameObject* canvas = Util::CurrentCanvas();
    // The mask stays up for the whole animation and is taken down only after the follow-up click
    // has opened its popup.
    engine::Ref<engine::GameObject> mask = canvas ? canvas->Find("MainPanel/Mask") : nullptr;
    if (mask) mask->SetActive(true);
    if (keyBar) keyBar->SetActive(false);
    if (engine::Image* house = HouseImage(); house && unlockRes) house->SetSprite(unlockRes);
    look_ = Look::Open;
    if (anim) anim->SetActive(true);
    engine::Ref<HouseView> self = this;
    // By now the house may have been destroyed, hence the check before its members are used. The
    // animation object is hidden first, then OnHouseClick reads the progress recorded above.
    tw::DelayedCall(this, kUnlockSeconds, [self, mask] {
        if (!self) return;
        if (self->anim) self->anim->SetActive(false);
        self->OnHouseClick();
        if (mask) mask->SetActive(false);
    });
}

void HouseView::OnShowLevelPopup(int totalRes) {
    // The event reaches each listening house, and the comparison leaves only the one that was
    // asked for to act.
    if (totalRes == houseIndex) OnHouseClick();
}
