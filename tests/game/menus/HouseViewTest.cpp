/*
 * Opens the map screen in a test rig and checks how each house looks, what a click on it opens,
 * and how the screen answers unlock, level popup and restaurant events. Saved keys and records,
 * set before the screen opens, decide whether a house is locked, ready, open or coming soon. Other
 * cases cover the scroll position, the change to the next map, the first tutorial and damaged or
 * missing input. The fixture finds houses through the live main panel, so the map has to be open
 * before any house is asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MapScreenRig.h"
#include "ui/menus/HouseView.h"
#include "ui/popups/GuidePopup.h"

namespace {

class Houses : public ::testing::Test, protected MapScreenRig {
protected:
    // `total` counts houses across maps, so 4 is the first house of map 1. A panel without a map
    // view gives null, but the scene must already hold a main panel, because the search result is
    // used unchecked.
    HouseView* House(int total) {
        MainPanel* panel = engine::GameObject::FindInScenes("Canvas/MainPanel")->GetComponent<MainPanel>();
        return panel && panel->mapView() ? panel->mapView()->FindHouse(total) : nullptr;
    }
    // A missing text object and an inactive one both read as "(hidden)", so a row can compare one
    // string whatever the look.
    static std::string KeyText(HouseView* h) {
        auto* key = h->keyBar->Find("Text_Key");
        return key && key->activeSelf() ? key->GetComponent<engine::Text>()->text : "(hidden)";
    }
    static bool OpenLabel(HouseView* h) {
        auto* open = h->keyBar->Find("Text_Open");
        return open && open->activeSelf();
    }
    // The restaurant before house 1 opens it at 15 keys (the diner's target).
    static constexpr int kHouse1Keys = 15;
};

TEST_F(Houses, LooksByKeysAndRecords) {
    struct Row {
        int keys;
        bool house1Unlocked;
        HouseView::Look house1;
        const char* keyText;
    };
    using L = HouseView::Look;
    for (Row r : {Row{kHouse1Keys - 1, false, L::Locked, "<color=#CACACA>14/</color>15"},
                  Row{kHouse1Keys, false, L::Ready, "(hidden)"},
                  // Keys never go down: past the target the house can still be opened.
                  Row{kHouse1Keys + 3, false, L::Ready, "(hidden)"},
                  Row{kHouse1Keys + 3, true, L::Open, "(hidden)"}}) {
        SCOPED_TRACE(r.keys);
        // Each row starts from a fresh rig, otherwise the unlock written by one row would carry
        // over into the next.
        Restart();
        save().GameData.keyCount = r.keys;
        // An opened restaurant is recorded in two places, the map's current restaurant and the
        // restaurant's own flag, so the row sets both. The grow call makes sure the map list has
        // an entry 0 to write to.
        if (r.house1Unlocked) {
            GrowToIndex(save().GameData.mapList, 0).currRestaurant = 1;
            save().GetRestaurantData(0, 1).isUnlocked = true;
        }
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(House(0)->look(), L::Open);
        EXPECT_FALSE(House(0)->keyBar->activeSelf());
        HouseView* h1 = House(1);
        EXPECT_EQ(h1->look(), r.house1);
        EXPECT_EQ(KeyText(h1), r.keyText);
        EXPECT_EQ(OpenLabel(h1), r.house1 == L::Ready);
        auto* bar = h1->keyBar->GetComponent<engine::Image>();
        // The two pictures change at different moments. A ready house already has the unlocked bar
        // but still the locked building; the building changes only once the restaurant is open.
        EXPECT_EQ(bar->sprite, r.house1 == L::Locked ? h1->lockedSprite : h1->unlockSprite);
        EXPECT_EQ(h1->gameObject()->GetComponent<engine::Image>()->sprite,
                  r.house1 == L::Open ? h1->unlockRes : h1->lockedRes);
        EXPECT_FLOAT_EQ(h1->gameObject()->GetComponent<engine::Image>()->alphaHitTestMinimumThreshold, 0.5f);
    }
}

TEST_F(Houses, ClicksOpenTheRestaurantTheUnlockOrTheNotice) {
    // House 0 opens even with a record that says otherwise.
    save().GetRestaurantData(0, 0).isUnlocked = false;
    // Starts on another restaurant, so that the 0 read after the click can only come from the
    // click. The later click on locked house 2 must leave that 0 in place.
    values().SelectRestaurant = 2;
    ASSERT_NE(Open(), nullptr);
    House(0)->OnHouseClick();
    EXPECT_EQ(values().SelectRestaurant, 0);
    EXPECT_NE(engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)"), nullptr);
    House(2)->OnHouseClick();
    EXPECT_NE(engine::GameObject::FindInScenes("Canvas/NewRestaurantPopup(Clone)"), nullptr);
    EXPECT_EQ(values().SelectRestaurant, 0);
}

TEST_F(Houses, TheSecondMapIsComingSoon) {
    values().SetSelectMap(1);
    ASSERT_NE(Open(), nullptr);
    // Each map has four houses, so map 1 holds totals 4 to 7.
    for (int total = 4; total < 8; ++total) {
        SCOPED_TRACE(total);
        HouseView* h = House(total);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->look(), HouseView::Look::ComingSoon);
        EXPECT_EQ(KeyText(h), "(hidden)");
        EXPECT_FALSE(OpenLabel(h));
    }
    House(5)->OnHouseClick();
    harness.Step();
    EXPECT_NE(engine::GameObject::FindInScenes("Canvas/ResCommingPopup(Clone)"), nullptr);
}

TEST_F(Houses, TheUnlockAnimationOpensTheRestaurantPopupAfterItsMask) {
    save().GameData.keyCount = kHouse1Keys;
    ASSERT_NE(Open(), nullptr);
    harness.StepSeconds(3);  // the opening's mask is gone
    HouseView* h1 = House(1);
    h1->OnUnlockRestaurant(2);  // another house's: only the top bars reset
    EXPECT_EQ(h1->look(), HouseView::Look::Ready);
    h1->OnUnlockRestaurant(1);
    MainPanel* panel = engine::GameObject::FindInScenes("Canvas/MainPanel")->GetComponent<MainPanel>();
    EXPECT_TRUE(panel->mask->activeSelf());
    EXPECT_TRUE(h1->anim->activeSelf());
    // Progress is recorded at once, while the animation still runs behind the mask. A stop during
    // the animation therefore finds the restaurant already unlocked in the save data.
    EXPECT_EQ(save().GameData.GetCurrentResIndex(), 1);
    EXPECT_TRUE(save().GetRestaurantData(0, 1).isUnlocked);
    // The two waits bracket the end of the animation: the mask is still up at 1.6 s and gone by
    // 1.8 s. Only after that is the selected restaurant checked.
    harness.StepSeconds(1.6);
    EXPECT_TRUE(panel->mask->activeSelf());
    harness.StepSeconds(0.2);
    EXPECT_FALSE(panel->mask->activeSelf());
    EXPECT_FALSE(h1->anim->activeSelf());
    EXPECT_EQ(values().SelectRestaurant, 1);
}

TEST_F(Houses, ShowLevelPopupReachesOnlyItsHouse) {
    ASSERT_NE(Open(), nullptr);
    harness.StepSeconds(0.5);
    // Drops the lines logged while the screen opened, so a match for "popup" could only come from
    // the event sent to house 9, which this map does not have.
    logs.clear();
    EventMgr::TriggerEvent<int>(EventType::SHOW_LEVEL_POPUP, 9);
    EXPECT_FALSE(Logged("popup"));
    EventMgr::TriggerEvent<int>(EventType::SHOW_LEVEL_POPUP, 0);
    EXPECT_NE(engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)"), nullptr);
}

TEST_F(Houses, PastTheLastRestaurantTheNextMapAndItsNotice) {
    MainPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    harness.StepSeconds(0.5);
    shown.clear();
    // Restaurant 4 lies just past the four houses of map 0, so the event has to switch the map
    // before its notice can show.
    EventMgr::TriggerEvent<int>(EventType::CLICK_RESTAURANT, 4);
    harness.Step(2);
    EXPECT_EQ(values().SelectMap, 1);
    EXPECT_EQ(panel->currMap->name(), "Map1(Clone)");
    EXPECT_EQ(shown, std::vector<int>{4});
    EXPECT_NE(engine::GameObject::FindInScenes("Canvas/ResCommingPopup(Clone)"), nullptr);
    // The old map is gone; the new one sits behind everything.
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/MainPanel/Map0(Clone)"), nullptr);
    EXPECT_EQ(panel->gameObject()->GetChild(0), panel->currMap.Get());
}

TEST_F(Houses, TheMapOpensAtTheSelectedHouseOrTheMiddle) {
    struct Row {
        int selected;
        float at;
    };
    // Content 2560 wide, houses at -960, -320, 320, 960 from its centre.
    for (Row r : {Row{0, 0.125f}, Row{3, 0.875f}, Row{6, 0.5f}}) {
        SCOPED_TRACE(r.selected);
        Restart();
        values().SelectRestaurant = r.selected;
        MainPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        // The position is the house's distance from the left edge over the content width: (-960 +
        // 1280) / 2560 = 0.125 for house 0 and (960 + 1280) / 2560 = 0.875 for house 3. House 6 is
        // not on this map, so the middle, 0.5, is used.
        EXPECT_FLOAT_EQ(panel->mapView()->openedAt(), r.at);
        // Turns the fraction back into an offset from the centre, 0.125 * 2560 - 1280 = -960. A
        // house missing from the map reports 0.
        EXPECT_EQ(panel->mapView()->GetHousePos2(r.selected).x, r.selected == 6 ? 0.0f : r.at * 2560 - 1280);
    }
}

TEST_F(Houses, BadInputIsLoggedAndLosesNothing) {
    // Short saved lists: no map or restaurant records at all.
    save().GameData.mapList.reset();
    save().GameData.keyCount = 3;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(House(1)->look(), HouseView::Look::Locked);
    EXPECT_EQ(save().GameData.keyCount, 3);
    CloseScene();
    // A map without a template keeps the screen and says so.
    values().SelectMap = 7;
    MainPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Logged("no template \"Map7\""));
    // Without a map view the fixture's house lookup gives null, so from here on only the panel and
    // its popup queue can be checked.
    EXPECT_EQ(panel->mapView(), nullptr);
    // The queue still ends; no house answers.
    harness.StepSeconds(3);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Houses, TheFirstTutorialPointsAtTheCurrentRestaurantAndReplacesTheQueue) {
    SetProgressLevel(1);
    MainPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    harness.StepSeconds(1);
    EXPECT_TRUE(GuidePopup::IsShowingGuide());
    const auto* step = panel->lastGuide();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->target.Get(), House(0)->gameObject());
    EXPECT_EQ(step->text, "Select a shop before entering the level");
    EXPECT_FLOAT_EQ(step->ringScale, 2.5f);
    const auto at = House(0)->gameObject()->rectTransform()->position();
    // The ring sits up and to the left of the house's centre, by 0.35 world units on each axis.
    EXPECT_FLOAT_EQ(step->ringPosition.x, at.x - 0.35f * MainPanel::kWorldUnit);
    EXPECT_FLOAT_EQ(step->ringPosition.y, at.y + 0.35f * MainPanel::kWorldUnit);
    // The tutorial takes the place of the opening popups: none was shown, and the mask that covers
    // the opening is gone as well.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/MainPanel/Mask"), nullptr);
}

}  // namespace

namespace {

// A window not laid out yet reports no canvas: the map still opens on finite house positions.
TEST_F(Houses, AMapOpenedBeforeTheCanvasHasASizeKeepsItsHousesOnScreen) {
    SetProgressLevel(1);
    // The size is zero only while the panel opens and is restored before time moves on. A position
    // divided by that zero would become infinite or NaN and stay so after the resize, which the
    // finite checks below would catch.
    harness.runtime().SetCanvasSize({0, 0});
    MainPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    harness.runtime().SetCanvasSize({1280, 720});
    harness.StepSeconds(1);
    const auto at = House(0)->gameObject()->rectTransform()->position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << at.x << ", " << at.y;
    const auto* step = panel->lastGuide();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(std::isfinite(step->ringPosition.x) && std::isfinite(step->ringPosition.y));
}

}  // namespace
