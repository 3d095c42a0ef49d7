/*
 * Drives the sliding map panel of the main menu on the real scene: which map buttons can be
 * tapped, how the panel slides, and what choosing a map changes. Save records and the canvas size
 * are set before the scene is built through Open or OpenSettled, as the bar takes its state from
 * them. Time moves only when the harness is stepped, so the positions and flags expected depend on
 * the seconds played between two calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuRig.h"
#include "ui/menus/MapBar.h"

namespace {

class Drawer : public ::testing::Test, protected MenuRig {
protected:
    MapBar* Bar() {
        auto* go = engine::GameObject::FindInScenes("Canvas/MainPanel/MapBar");
        return go ? go->GetComponent<MapBar>() : nullptr;
    }
    // The counters are zeroed last, after the extra step, so a test counts only the requests it
    // causes itself and none from the opening. Either popup may be absent, and a null panel is
    // passed on for the caller to assert.
    MainPanel* OpenSettled() {
        MainPanel* panel = Open();
        harness.StepSeconds(3);  // the opening's queue has ended in the restaurant popup
        for (const char* popup : {"Canvas/LevelPopup(Clone)", "Canvas/NewRestaurantPopup(Clone)"})
            if (auto* go = engine::GameObject::FindInScenes(popup)) engine::Destroy(go);
        harness.Step();
        hidden = defaults = 0;
        return panel;
    }
    static engine::Image* Picture(MapBar* bar, int i) {
        return bar->GetItem(i)->GetComponent<engine::Image>();
    }
};

TEST_F(Drawer, ButtonsUpToTheCurrentMapAndTheLastComingSoon) {
    struct Row {
        int currMap;
        bool map1Choosable;
    };
    // With currMap 0 the second button keeps its locked picture; with currMap 1 it can be chosen.
    // The third is "coming soon" in both rows.
    for (Row r : {Row{0, false}, Row{1, true}}) {
        SCOPED_TRACE(r.currMap);
        Restart();
        save().GameData.currMap = r.currMap;
        ASSERT_NE(Open(), nullptr);
        MapBar* bar = Bar();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->mapItems.size(), 3u);
        EXPECT_TRUE(bar->mapItems[0]->interactable);
        EXPECT_EQ(Picture(bar, 0)->sprite, bar->unlockedSp[0]);
        EXPECT_EQ(bar->mapItems[1]->interactable, r.map1Choosable);
        EXPECT_EQ(Picture(bar, 1)->sprite, r.map1Choosable ? bar->unlockedSp[1] : bar->lockedSp[1]);
        EXPECT_FALSE(bar->mapItems[2]->interactable);
        EXPECT_EQ(Picture(bar, 2)->sprite, bar->comingSoon);
        // Three items use indexes 0 to 2, so 3 is the first past the end and must give null.
        EXPECT_EQ(bar->GetItem(3), nullptr);
        EXPECT_FALSE(bar->IsShown());
        EXPECT_FALSE(bar->mask->raycastTarget);
    }
}

TEST_F(Drawer, SlidesInAndBackIgnoringTapsWhileItMoves) {
    MainPanel* panel = OpenSettled();
    ASSERT_NE(panel, nullptr);
    MapBar* bar = Bar();
    ASSERT_TRUE(events.Tap("Canvas/MainPanel/btn_MapList"));
    harness.Step();
    EXPECT_TRUE(bar->IsShown());
    EXPECT_TRUE(bar->mask->raycastTarget);
    EXPECT_EQ(hidden, 1);
    harness.StepSeconds(0.2);
    bar->HideScroll();  // mid-slide: ignored
    bar->ShowScroll();
    // Both calls were dropped: a hide that took effect would have raised defaults to 1, and a
    // second show would have raised hidden to 2.
    EXPECT_EQ(defaults, 0);
    EXPECT_EQ(hidden, 1);
    harness.StepSeconds(0.3);
    EXPECT_FALSE(bar->isAniming);
    EXPECT_FLOAT_EQ(bar->mapScroll->anchoredPosition.x, -300);

    // A tap on the panel itself keeps it out; one beside it slides it back.
    events.PointerDown({1130, 705});  // the board's top edge, above the buttons
    events.PointerUp({1130, 705});
    harness.Step();
    EXPECT_FALSE(bar->isAniming);
    events.PointerDown({200, 360});
    events.PointerUp({200, 360});
    harness.Step();
    EXPECT_TRUE(bar->isAniming);
    // The default bars are asked for as the slide back starts, not when it ends.
    EXPECT_EQ(defaults, 1);
    harness.StepSeconds(0.45);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FALSE(bar->mask->raycastTarget);
    EXPECT_FLOAT_EQ(bar->mapScroll->anchoredPosition.x, 0);
}

TEST_F(Drawer, ChoosingTheSecondMapShowsItAtItsCurrentRestaurant) {
    save().GameData.currMap = 1;
    // currRestaurant counts within its map, so TotalResIndex(1, 2) is needed below to compare it
    // with SelectRestaurant, which counts across maps.
    GrowToIndex(save().GameData.mapList, 1).currRestaurant = 2;
    MainPanel* panel = OpenSettled();
    ASSERT_NE(panel, nullptr);
    MapBar* bar = Bar();
    bar->ShowScroll();
    harness.StepSeconds(0.5);
    engine::UiTree::Layout(engine::UiTree::Roots());  // drawing lays the column out; nothing draws here
    ASSERT_TRUE(events.Tap(bar->GetItem(1)));
    // Three frames are 0.05 s: enough for the maps to be exchanged, yet short enough that the
    // slide back is still running.
    harness.Step(3);
    EXPECT_EQ(values().SelectMap, 1);
    EXPECT_EQ(values().SelectRestaurant, values().TotalResIndex(1, 2));
    EXPECT_EQ(panel->currMap->name(), "Map1(Clone)");
    EXPECT_TRUE(bar->isAniming);
    harness.StepSeconds(0.5);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(Drawer, TheSelectedMapOnlySlidesBack) {
    MainPanel* panel = OpenSettled();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* shownMap = panel->currMap.Get();
    MapBar* bar = Bar();
    bar->ShowScroll();
    harness.StepSeconds(0.5);
    // A marker: loading a map selects that map's current restaurant, so a 2 that survives shows
    // nothing was loaded again.
    values().SelectRestaurant = 2;
    bar->LoadMap(0);
    harness.StepSeconds(0.5);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_EQ(panel->currMap.Get(), shownMap);
    EXPECT_EQ(values().SelectRestaurant, 2);
    EXPECT_EQ(defaults, 1);
}

TEST_F(Drawer, AMapPastTheConfiguredOnesIsLoggedAndSavesNothing) {
    MainPanel* panel = OpenSettled();
    ASSERT_NE(panel, nullptr);
    // A null list counts as zero entries. Growing the list to reach index 5 would show up as a
    // larger size.
    const size_t maps = save().GameData.mapList ? save().GameData.mapList->size() : 0;
    Bar()->LoadMap(5);
    harness.Step(2);
    EXPECT_TRUE(Logged("no map 5"));
    EXPECT_EQ(values().SelectMap, 0);
    EXPECT_EQ(save().GameData.mapList ? save().GameData.mapList->size() : 0, maps);
    EXPECT_EQ(panel->currMap->name(), "Map0(Clone)");
}

TEST_F(Drawer, ANarrowScreenScalesThePanelAndStretchesItsHeight) {
    harness.runtime().SetCanvasSize({960, 720});  // 4:3
    ASSERT_NE(Open(), nullptr);
    MapBar* bar = Bar();
    EXPECT_FLOAT_EQ(bar->scale, 0.75f);
    EXPECT_FLOAT_EQ(bar->mapScroll->localScale.x, 0.75f);
    // At scale 0.75 the panel must be 960 high to fill the screen, as 960 * 0.75 = 720. The slide
    // shrinks alike, from -300 to -225.
    EXPECT_FLOAT_EQ(bar->mapScroll->sizeDelta.y, 720.0f * 4 / 3);
    bar->ShowScroll();
    harness.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(bar->mapScroll->anchoredPosition.x, -300 * 0.75f);
}

}  // namespace
