/*
 * Checks the popup for a restaurant that is still closed: which button it offers for the keys won,
 * what opening saves, and when the top bars are reset. The first fixture plays on the real map,
 * where WonKeys prepares the records and TapHouse then opens the scene and taps a house. The
 * second puts two tiny maps in place of the configured ones and creates the popup on a bare
 * canvas, to reach the step to the next map and indexes out of range. Saving is checked by reading
 * the records from disk again, since those in memory don't show whether they were written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuRig.h"
#include "state/config/MapListConfig.h"
#include "ui/menus/HouseView.h"
#include "ui/menus/NewRestaurantPopup.h"

namespace {

class Unlock : public ::testing::Test, protected MenuRig {
protected:
    static constexpr int kHouse1Keys = 15;  // the diner's key target opens the hot dog stand

    // The keys won so far, with the diner's boxes they reached opened as play would have: a full box
    // left shut opens on the diner's popup over the map instead.
    void WonKeys(int keys) {
        save().GameData.keyCount = keys;
        auto diner = values().GetMapConfig(0);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(diner);
        RestaurantData& record = save().GetRestaurantData(0, 0);
        // A box whose target equals the keys counts as reached. GrowToIndex adds the missing
        // records, so entry b exists before it is marked.
        for (size_t b = 0; b < diner->boxes.size(); ++b)
            if (keys >= diner->boxes[b].totalKeyCount) GrowToIndex(record.boxDataList, b).isBoxOpen = true;
        record.isResBoxOpen = keys >= diner->totalKeyCount;
    }

    // Call it only while the scene is open, as the panel object is taken to be there. A missing
    // map view gives null.
    HouseView* House(int total) {
        MainPanel* panel = engine::GameObject::FindInScenes("Canvas/MainPanel")->GetComponent<MainPanel>();
        return panel && panel->mapView() ? panel->mapView()->FindHouse(total) : nullptr;
    }
    // The map settled, then a tap on the house.
    NewRestaurantPopup* TapHouse(int total) {
        if (!Open()) return nullptr;
        harness.StepSeconds(3);
        EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/RewardPopup(Clone)"), nullptr)
            << "a box opened on the map's restaurant popup";
        // The opening ends with this popup over the map. It has to go, so that a LevelPopup found
        // later can only come from the test's own clicks.
        if (auto* level = engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)"))
            engine::Destroy(level);
        harness.Step();
        // Cleared right before the tap, so that hidden and shown hold only what the tap and the
        // popup cause.
        hidden = defaults = 0;
        shown.clear();
        House(total)->OnHouseClick();
        auto* go = engine::GameObject::FindInScenes("Canvas/NewRestaurantPopup(Clone)");
        return go ? go->GetComponent<NewRestaurantPopup>() : nullptr;
    }
    static bool Active(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
};

TEST_F(Unlock, KeysAgainstTheNeedPickTheButton) {
    struct Row {
        int keys;
        bool open;
    };
    // 14, 15 and 16 keys against a need of 15: meeting the target exactly is enough to open.
    for (Row r : {Row{kHouse1Keys - 1, false}, Row{kHouse1Keys, true}, Row{kHouse1Keys + 1, true}}) {
        SCOPED_TRACE(r.keys);
        Restart();
        WonKeys(r.keys);
        NewRestaurantPopup* popup = TapHouse(1);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(Active(popup->btn_Open), r.open);
        EXPECT_EQ(Active(popup->btn_Find), !r.open);
        EXPECT_EQ(popup->text_Key->text, "<color=#0F550B>" + std::to_string(r.keys) + "/</color>15");
        auto* house = popup->bar->gameObject()->Find("House")->GetComponent<engine::Image>();
        EXPECT_EQ(house->sprite, House(1)->newImage);
        // Both buttons pop in after the panel.
        harness.StepSeconds(0.25);
        // The button still waits at 0 after 0.25 s and stands at full size after 1.25 s. It is
        // measured in the rows where it is hidden too, so the animation must not depend on which
        // button is active.
        EXPECT_FLOAT_EQ(popup->btn_Find->rectTransform()->localScale.x, 0);
        harness.StepSeconds(1);
        EXPECT_FLOAT_EQ(popup->btn_Find->rectTransform()->localScale.x, 1);
    }
}

TEST_F(Unlock, AHouseFurtherOnSendsThePlayerToEarnKeys) {
    // Enough keys for the bakery's own target, yet the hot dog stand is still closed: opening here
    // would open the hot dog stand instead.
    WonKeys(40);
    NewRestaurantPopup* popup = TapHouse(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Active(popup->btn_Open));
    EXPECT_TRUE(Active(popup->btn_Find));
    EXPECT_EQ(popup->text_Key->text, "<color=#0F550B>40/</color>32");
}

TEST_F(Unlock, OpenSavesBeforeTheAnimationThenTheNewRestaurantsPopupOpens) {
    WonKeys(kHouse1Keys);
    NewRestaurantPopup* popup = TapHouse(1);
    ASSERT_NE(popup, nullptr);
    harness.StepSeconds(1);
    popup->OnOpenClick();
    popup->OnOpenClick();  // a second tap changes nothing
    EXPECT_FALSE(popup->btn_Open->interactable);
    // Read back before another frame is played, so the save has to happen inside OnOpenClick. A
    // game closed during the animation then still keeps the new restaurant.
    SaveManager disk = Reread();
    EXPECT_EQ(disk.GameData.GetCurrentResIndex(), 1);
    EXPECT_TRUE(disk.GetRestaurantData(0, 1).isUnlocked);
    EXPECT_EQ(save().GameData.GetCurrentResIndex(), 1);
    // Two taps, one request: the second was ignored.
    EXPECT_EQ(defaults, 1);
    EXPECT_TRUE(House(1)->anim->activeSelf());
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)"), nullptr);
    harness.StepSeconds(HouseView::kUnlockSeconds + 0.1);
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/NewRestaurantPopup(Clone)"), nullptr);
    EXPECT_NE(engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)"), nullptr);
    EXPECT_EQ(values().SelectRestaurant, 1);
}

TEST_F(Unlock, FindOpensTheCurrentRestaurantWithoutResettingTheBars) {
    WonKeys(3);
    NewRestaurantPopup* popup = TapHouse(1);
    ASSERT_NE(popup, nullptr);
    harness.StepSeconds(1);
    // Neither the current restaurant (0) nor the tapped one (1), so the 0 below can only have been
    // set by the click.
    values().SelectRestaurant = 3;
    popup->OnFindClick();
    EXPECT_EQ(values().SelectRestaurant, 0);
    EXPECT_EQ(shown, std::vector<int>{0});
    harness.Step(2);
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/NewRestaurantPopup(Clone)"), nullptr);
    EXPECT_NE(engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)"), nullptr);
    // Unlike opening and closing, this way out raises no request for the default bars, as the
    // level popup takes over.
    EXPECT_EQ(defaults, 0);
}

TEST_F(Unlock, CloseResetsTheBars) {
    NewRestaurantPopup* popup = TapHouse(1);
    ASSERT_NE(popup, nullptr);
    harness.StepSeconds(1);
    popup->OnCloseClick();
    // Called again while the popup is still closing; the count must stay at 1.
    popup->OnCloseClick();
    EXPECT_EQ(defaults, 1);
    harness.StepSeconds(1);
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/NewRestaurantPopup(Clone)"), nullptr);
}

// Two maps of two restaurants each: opening the first map's last one moves on to the second map.
class UnlockSmallMaps : public ::testing::Test, protected MenuRig {
protected:
    UnlockSmallMaps() {
        // The lists hold indexes that run across maps: 2 is the first restaurant of the second
        // map, and 4 is the first index past the end.
        values().MapLists = {std::make_shared<MapListConfig>(MapListConfig{{0, 1}}),
                             std::make_shared<MapListConfig>(MapListConfig{{2, 3}})};
        canvas = engine::GameObject::Create("Canvas");
    }
    NewRestaurantPopup* Popup(int index) {
        engine::GameObject* go = Util::CreatePopup("NewRestaurantPopup", canvas);
        auto* popup = go ? go->GetComponent<NewRestaurantPopup>() : nullptr;
        if (!popup) return nullptr;
        popup->ViewRestaurant(index, nullptr);
        // There is no map here to react, so the opened index is recorded. A list also reveals a
        // call made twice.
        popup->onUnlock = [this](int r) { unlocked.push_back(r); };
        harness.StepSeconds(1);
        return popup;
    }
    engine::GameObject* canvas = nullptr;
    std::vector<int> unlocked;
};

TEST_F(UnlockSmallMaps, TheLastRestaurantOfAMapMakesTheNextMapCurrent) {
    // The player stands on the last place of the first map, which makes restaurant 2 the next to
    // open.
    GrowToIndex(save().GameData.mapList, 0).currRestaurant = 1;
    save().GameData.keyCount = 32;
    NewRestaurantPopup* popup = Popup(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->CanOpen());
    popup->OnOpenClick();
    EXPECT_EQ(unlocked, std::vector<int>{2});
    SaveManager disk = Reread();
    EXPECT_EQ(disk.GameData.currMap, 1);
    // The place counts within the map, so restaurant 2 becomes place 0 of map 1.
    EXPECT_EQ(disk.GameData.mapList->at(1).currRestaurant, 0);
    EXPECT_TRUE(disk.GameData.mapList->at(1).restaurantList->at(0).isUnlocked);
}

TEST_F(UnlockSmallMaps, ARestaurantPastTheConfiguredOnesIsLoggedAndSavesNothing) {
    // The player stands on the very last restaurant, and 999 keys rule out a lack of keys as the
    // reason for the refusal.
    GrowToIndex(save().GameData.mapList, 1).currRestaurant = 1;
    save().GameData.currMap = 1;
    save().GameData.keyCount = 999;
    // One past the end, one already behind the player, and one below the range.
    for (int index : {4, 0, -1}) {
        SCOPED_TRACE(index);
        logs.clear();
        NewRestaurantPopup* popup = Popup(index);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Logged("no restaurant " + std::to_string(index)));
        EXPECT_FALSE(popup->CanOpen());
        EXPECT_FALSE(popup->btn_Open->gameObject()->activeSelf());
        // Called directly although the button is hidden, so the handler itself has to refuse.
        popup->OnOpenClick();
        EXPECT_TRUE(unlocked.empty());
        EXPECT_EQ(save().GameData.currMap, 1);
        EXPECT_EQ(save().GameData.GetCurrentResIndex(), 1);
        harness.StepSeconds(1);
    }
    // Map 1 was set in memory only, so a save made by the popup would have put 1 on disk.
    EXPECT_EQ(Reread().GameData.currMap, 0);  // as the start-up wrote it
}

}  // namespace
