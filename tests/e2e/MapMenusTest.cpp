#include <gtest/gtest.h>

#include <vector>

#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/RecordLists.h"
#include "ui/menus/HouseView.h"
#include "ui/menus/LevelPopup.h"
#include "ui/menus/MainPanel.h"
#include "ui/menus/MapBar.h"
#include "ui/menus/NewRestaurantPopup.h"
#include "ui/popups/PopupBase.h"

namespace {

// The map screen's drawer, restaurant unlock and settings, tapped as a player does, from a save
// with the diner's 15 keys won and its key box and restaurant box opened.
class MapMenus : public ::testing::Test, protected E2eRig {
protected:
    bool ToMain() {
        if (!StepUntil([] { return GameManager::Instance().HasSaveManager(); })) return false;
        auto& save = GameManager::Instance().SaveManager();
        save.GameData.keyCount = 15;
        auto& diner = save.GetRestaurantData(0, 0);
        diner.currLevelIndex = 3;
        diner.levels = std::vector<int32_t>{3, 3, 1};
        GrowToIndex(diner.boxDataList, 0).isBoxOpen = true;
        diner.isResBoxOpen = true;
        save.AccountData.GetCoins(0);
        save.AccountData.SetCoinsValue(0, 2400);
        if (!StepUntilPlaySettles()) return false;
        harness.StepSeconds(1.0);
        if (!events.Tap(kPlay)) return false;
        return StepUntil(
            [&] { return Scene() == "Main" && engine::GameObject::FindInScenes("Canvas/MainPanel"); });
    }
    static engine::GameObject* Find(const char* path) { return engine::GameObject::FindInScenes(path); }
    bool CloseLevelPopup() {
        if (!StepUntil([] { return Find("Canvas/LevelPopup(Clone)") != nullptr; }, 10)) return false;
        harness.StepSeconds(1.5);
        if (!events.Tap("Canvas/LevelPopup(Clone)/Bar/btn_Close")) return false;
        harness.StepSeconds(1.0);
        return Find("Canvas/LevelPopup(Clone)") == nullptr;
    }
};

TEST_F(MapMenus, DrawerUnlockAndSettingsByTaps) {
    ASSERT_TRUE(ToMain());
    ASSERT_TRUE(CloseLevelPopup());

    // The drawer: the first map to choose, the second locked, more to come.
    ASSERT_TRUE(events.Tap("Canvas/MainPanel/btn_MapList"));
    harness.StepSeconds(0.6);
    Shot("map-drawer");
    events.PointerDown({300, 300});
    events.PointerUp({300, 300});
    harness.StepSeconds(0.6);
    EXPECT_FALSE(Find("Canvas/MainPanel/MapBar")->GetComponent<MapBar>()->IsShown());

    // The bakery is two restaurants on: Find. Its house lies past the screen's edge.
    Find("Canvas/MainPanel/Map0(Clone)/Viewport/Content/House2")->GetComponent<HouseView>()->OnHouseClick();
    harness.StepSeconds(1.2);
    auto* find = Find("Canvas/NewRestaurantPopup(Clone)");
    ASSERT_NE(find, nullptr);
    EXPECT_FALSE(find->GetComponent<NewRestaurantPopup>()->CanOpen());
    Shot("unlock-find");
    ASSERT_TRUE(events.Tap("Canvas/NewRestaurantPopup(Clone)/Bar/btn_Close"));
    harness.StepSeconds(1.0);
    ASSERT_EQ(Find("Canvas/NewRestaurantPopup(Clone)"), nullptr);

    // The hot dog stand: Open, the house's animation, then its restaurant popup.
    ASSERT_TRUE(events.Tap("Canvas/MainPanel/Map0(Clone)/Viewport/Content/House1"));
    harness.StepSeconds(1.2);
    auto* open = Find("Canvas/NewRestaurantPopup(Clone)");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->GetComponent<NewRestaurantPopup>()->CanOpen());
    Shot("unlock-open");
    ASSERT_TRUE(events.Tap("Canvas/NewRestaurantPopup(Clone)/Bar/btn_Open"));
    harness.Step();
    EXPECT_EQ(SaveManager(nullptr).GameData.GetCurrentResIndex(), 1);
    harness.StepSeconds(1.0);
    EXPECT_EQ(Find("Canvas/LevelPopup(Clone)"), nullptr);
    harness.StepSeconds(0.8);
    EXPECT_EQ(GameManager::Instance().GlobalValues().SelectRestaurant, 1);
    ASSERT_TRUE(CloseLevelPopup());

    // Settings: sound effects off, closed, and read back from the file.
    ASSERT_TRUE(events.Tap("Canvas/MainPanel/tog_DropDown"));
    harness.StepSeconds(0.5);
    ASSERT_TRUE(events.Tap("Canvas/MainPanel/tog_DropDown/Content/btn_Setting"));
    harness.StepSeconds(1.2);
    ASSERT_NE(Find("Canvas/SettingPopup(Clone)"), nullptr);
    ASSERT_TRUE(events.Tap("Canvas/SettingPopup(Clone)/Bar/Effect/tog_Effect"));
    harness.Step();
    Shot("settings");
    ASSERT_TRUE(events.Tap("Canvas/SettingPopup(Clone)/Bar/btn_Close"));
    harness.StepSeconds(1.0);
    EXPECT_EQ(Find("Canvas/SettingPopup(Clone)"), nullptr);
    const SaveManager disk(nullptr);
    EXPECT_FALSE(disk.SettingData.isEffectOn);
    EXPECT_TRUE(disk.SettingData.isMusicOn);
}

}  // namespace
