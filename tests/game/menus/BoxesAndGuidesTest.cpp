/*
 * Seeds saved progress for a restaurant, opens its level popup in a test rig and steps simulated
 * time through box openings, reward claims and tutorials. The helpers write levels, boxes and keys
 * into the rig's in-memory save, so they have to run before the popup opens. The tests then check
 * the popup's cells and masks against that memory, and build a second SaveManager wherever the
 * point is what has reached the disk. Most waits are chosen around the 0.6 s mark at which an
 * opening box saves and shows its rewards, so changing one delay can move a check to the other
 * side of it.
 */
#include <gtest/gtest.h>

#include "MyFramework/FingerMask.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/menus/LevelPopupTestSupport.h"
#include "state/config/MapConfig.h"
#include "ui/menus/BoostItem.h"
#include "ui/menus/FoodMechineItem.h"
#include "ui/menus/FoodPage.h"
#include "ui/menus/LevelPage.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/RewardPopup.h"

namespace {

// Restaurant 0: 9 base levels, key box 0 (6 levels, 9 keys), the restaurant box at 15 keys.
void Played(LevelPopupRig& rig, int baseWon, int keys, int boxWon = -1, bool resBoxOpen = false) {
    // `baseWon` must stay within 0 to 9, because the loop writes into a vector of nine entries
    // without a bounds check. A `boxWon` of -1 leaves the key box closed, while 0 opens it with
    // none of its levels won; the upper limit there is 6.
    RestaurantData& r = rig.Record();
    r.levels = std::vector<int32_t>(9, 0);
    for (int i = 0; i < baseWon; ++i) (*r.levels)[static_cast<size_t>(i)] = 1;
    r.boxDataList.emplace(1);
    r.currLevelIndex = baseWon;
    if (boxWon >= 0) {
        (*r.boxDataList)[0].isBoxOpen = true;
        (*r.boxDataList)[0].levels = std::vector<int32_t>(6, 0);
        for (int i = 0; i < boxWon; ++i) (*(*r.boxDataList)[0].levels)[static_cast<size_t>(i)] = 1;
        // Progress counts on from the base levels: with `boxWon` 2 the index becomes 9 + 2 = 11,
        // replacing the value set from `baseWon` above.
        r.currLevelIndex = 9 + boxWon;
    }
    r.isResBoxOpen = resBoxOpen;
    rig.save().GameData.keyCount = keys;
}

// Restaurant 1 (8 base levels, key boxes of 5 and 4 levels, 17 in all): the base levels won, and
// the key boxes open with every level won when `boxesOpen`.
void PlayedSecond(LevelPopupRig& rig, bool boxesOpen, int keys) {
    // A failed ASSERT leaves only this helper, not the test that called it, so a missing config
    // shows up as a failure here followed by more failures in the caller.
    auto config = rig.values().GetMapConfig(1);
    ASSERT_TRUE(config);
    RestaurantData& r = rig.Record(0, 1);
    r.levels = std::vector<int32_t>(config->configs.size(), 1);
    r.boxDataList = std::vector<BoxData>(config->boxes.size());
    // The index starts at the 8 base levels and grows by each opened box, 8 + 5 + 4 = 17. With the
    // boxes closed it stays at 8, the first position after the base levels.
    int levels = static_cast<int>(config->configs.size());
    if (boxesOpen)
        for (size_t b = 0; b < config->boxes.size(); ++b) {
            (*r.boxDataList)[b].isBoxOpen = true;
            (*r.boxDataList)[b].levels = std::vector<int32_t>(config->boxes[b].configs.size(), 1);
            levels += static_cast<int>(config->boxes[b].configs.size());
        }
    r.currLevelIndex = levels;
    // The key count is shared by all restaurants, so when a test calls both helpers the later call
    // decides it.
    rig.save().GameData.keyCount = keys;
}

// Gives null when no reward popup exists and the first one when there are several. Tests assert
// the count or the pointer before they claim through it.
RewardPopup* TheReward(LevelPopupRig& rig) {
    auto all = rig.canvas->GetComponentsInChildren<RewardPopup>(true);
    return all.empty() ? nullptr : all.front();
}

int Rewards(LevelPopupRig& rig) {
    return static_cast<int>(rig.canvas->GetComponentsInChildren<RewardPopup>(true).size());
}

// Loads the save again through a new SaveManager, so a box opened only in the rig's memory still
// reads as closed. A missing or empty box list counts as closed too. It looks only at key box 0 of
// restaurant 0.
bool BoxOpenOnDisk() {
    SaveManager onDisk;
    const auto& list = onDisk.GetRestaurantData(0, 0).boxDataList;
    return list && !list->empty() && list->front().isBoxOpen;
}

// A press and release where the object is, through whatever lies on top (the overlay's hole).
void TapOn(LevelPopupRig& rig, engine::GameObject* g) {
    ASSERT_NE(g, nullptr);
    const engine::Vector2 p = engine::UiTree::WorldCenter(*g);
    // Press and release use the same point and get a frame each, so the interface handles the
    // press before the release arrives.
    rig.events.PointerDown(p);
    rig.harness.Step();
    rig.events.PointerUp(p);
    rig.harness.Step();
}

std::string GuideText() {
    const GuideStep* s = GuidePopup::guide ? GuidePopup::guide->current() : nullptr;
    return s ? s->_stepText : "<none>";
}

}  // namespace

TEST(KeyBoxTest, AFullKeyBoxPaysOnceSavedOpenedAndRevealsItsLevels) {
    LevelPopupRig rig;
    Played(rig, 9, 10);  // one key more than the box asks: no tutorial, it opens by itself
    const int diamonds = rig.save().AccountData.diamonds;
    const int coins = rig.save().AccountData.GetCoins(0);
    LevelPopup* popup = rig.Open(0, 0.35);
    // At 0.35 s the opening has started but nothing is paid. The next wait brings it to 0.45 s,
    // still short of 0.6 s, and the one after that to 0.95 s, when box and rewards must both be on
    // disk.
    EXPECT_TRUE(popup->Opening());
    EXPECT_TRUE(rig.MaskShown());
    // The repeated event must not start a second opening. The single reward popup and the final
    // diamond count, 10 above the start and not 20, both depend on that.
    EventMgr::TriggerEvent(EventType::LEVEL_OPEN_BOX);  // a second request while it opens
    rig.harness.StepSeconds(0.1);
    EXPECT_FALSE(BoxOpenOnDisk()) << "not before its rewards";
    rig.Shot("keybox_opening");
    rig.harness.StepSeconds(0.5);
    ASSERT_EQ(Rewards(rig), 1);
    // The level popup is switched off while the reward popup is up and comes back after the claim,
    // so its cells are checked only after that.
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    {
        SaveManager onDisk;
        EXPECT_TRUE(BoxOpenOnDisk());
        EXPECT_EQ(onDisk.AccountData.diamonds, diamonds + 10) << "one save writes both";
        EXPECT_EQ(onDisk.AccountData.GetCoins(0), coins + 300);
    }
    TheReward(rig)->OnClaimClick();
    rig.harness.StepSeconds(2.0);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // 0.3 s, then 0.6 s, then a level every 0.1 s.
    rig.harness.StepSeconds(0.85);
    // Positions run on from the base levels: these take 0 to 8, the six levels of the key box 9 to
    // 14, and the restaurant box follows at 9 + 6 = 15. Position 9 held the key box itself until
    // it opened.
    ASSERT_NE(popup->CellAt(9), nullptr);
    EXPECT_TRUE(popup->CellAt(9)->activeSelf());
    EXPECT_TRUE(popup->CellAt(9)->GetComponent<engine::Toggle>()->isOn()) << "the first level is selected";
    rig.harness.StepSeconds(1.0);
    for (int p = 10; p < 15; ++p) EXPECT_TRUE(popup->CellAt(p) && popup->CellAt(p)->activeSelf()) << p;
    ASSERT_NE(popup->CellAt(15), nullptr) << "the restaurant box follows";
    EXPECT_TRUE(popup->CellAt(15)->Find("Progress")->activeSelf());
    EXPECT_FALSE(rig.MaskShown());
    EXPECT_FALSE(popup->Opening());
    EXPECT_EQ(rig.save().AccountData.diamonds, diamonds + 10) << "paid once";
}

TEST(KeyBoxTest, AStopBeforeTheRewardsLeavesTheBoxClosedAndUnpaid) {
    const int keys = 10;
    int diamonds = 0;
    {
        LevelPopupRig rig;
        Played(rig, 9, keys);
        // Puts the seeded state on disk first, so the reload further down has a known closed box
        // and diamond count to compare with.
        rig.save().SaveGameData();
        diamonds = rig.save().AccountData.diamonds;
        rig.Open(0, 0.5);  // stopped before 0.6 s: nothing saved
        EXPECT_FALSE(BoxOpenOnDisk());
        SaveManager onDisk;
        EXPECT_EQ(onDisk.AccountData.diamonds, diamonds);
    }
}

TEST(KeyBoxTest, OnlyAFullBoxOpensAndRewardsComeFromTheBoxAsset) {
    {
        LevelPopupRig rig;
        fwtest::LogCapture log(false);
        Played(rig, 9, 8);
        LevelPopup* popup = rig.Open();
        // Asks for the opening directly, since with 8 of 9 keys the popup would not start it
        // alone. The refusal has to come from the method itself, and neither the key box nor the
        // restaurant box may change.
        popup->UnlockCurrentBox();
        rig.harness.StepSeconds(1.0);
        EXPECT_EQ(Rewards(rig), 0) << "a box one key short";
        EXPECT_FALSE(rig.Record().isResBoxOpen);
        EXPECT_FALSE((*rig.Record().boxDataList)[0].isBoxOpen);
        EXPECT_FALSE(LevelPopup::BoxRewards(0, 7)) << "no asset";
        const auto reward0 = LevelPopup::BoxRewards(0, 0);
        ASSERT_TRUE(reward0);
        EXPECT_EQ(reward0->Get(RewardType::Coin), 300);
    }
    // Amounts of the same kind are added up, 100 + 50 = 150 coins, so three entries give a table
    // of two. Coins stay first because they come first in the input.
    const RewardTable twice = LevelPopup::BoxRewardTable(
        {{RewardType::Coin, 100}, {RewardType::Diamond, 5}, {RewardType::Coin, 50}});
    EXPECT_EQ(twice.Get(RewardType::Coin), 150) << "a kind listed twice pays both";
    EXPECT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice.begin()->first, RewardType::Coin) << "in list order";
}

TEST(RestaurantBoxTest, TheCurrentRestaurantsBoxMovesTheMapOn) {
    LevelPopupRig rig;
    // All nine base levels and all six box levels are won, and 16 keys exceed the 15 asked, so the
    // restaurant box is the next thing to open. The popup needs no tap for it.
    Played(rig, 9, 16, 6);
    std::vector<int> clicked;
    EventMgr::AddEventListener(
        EventType::CLICK_RESTAURANT,
        CallBack<int>(static_cast<engine::Object*>(nullptr), "t", [&](int i) { clicked.push_back(i); }));
    LevelPopup* popup = rig.Open(0, 1.0);
    ASSERT_EQ(Rewards(rig), 1);
    EXPECT_TRUE(rig.Record().isResBoxOpen);
    TheReward(rig)->OnClaimClick();
    rig.harness.StepSeconds(2.0);
    // Claiming sends the index of the next restaurant, 0 + 1, and closes the level popup. For a
    // restaurant that is no longer the current one the popup stays open instead, as the next test
    // shows.
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(rig.canvas->Find("LevelPopup(Clone)"), nullptr);
    (void)popup;
}

TEST(RestaurantBoxTest, AnOlderRestaurantsBoxLeavesTheList) {
    LevelPopupRig rig;
    Played(rig, 9, 16, 6);
    rig.save().GameData.mapList->at(0).currRestaurant = 1;
    LevelPopup* popup = rig.Open(0, 1.0);
    ASSERT_EQ(Rewards(rig), 1);
    // Taken before the claim, because claiming rebuilds the end of the list. A row holds three
    // cells, so positions 0 to 14 fill five rows and the box at 15 starts a sixth.
    const size_t rows = popup->levelItems().size();
    TheReward(rig)->OnClaimClick();
    rig.harness.StepSeconds(2.0);
    ASSERT_NE(rig.canvas->Find("LevelPopup(Clone)"), nullptr);
    // 15 levels: the box sat alone in the last row, which goes.
    EXPECT_EQ(popup->levelItems().size(), rows - 1);
    EXPECT_FALSE(rig.MaskShown());
}

TEST(KeyBoxTest, ANextBoxAlreadyFullOpensAfterTheReveal) {
    LevelPopupRig rig;
    Played(rig, 9, 30, 6, true);
    PlayedSecond(rig, false, 30);  // enough keys for both key boxes
    rig.save().GameData.mapList->at(0).currRestaurant = 1;
    LevelPopup* popup = rig.Open(1, 1.0);
    ASSERT_EQ(Rewards(rig), 1);
    TheReward(rig)->OnClaimClick();
    // Adds up the steps after the claim: 1.5 s for the reward popup to go, pauses of 0.3 s and 0.6
    // s, then 0.5 s for five levels at 0.1 s each. That is 2.9 s, just enough for the last of the
    // five to appear.
    rig.harness.StepSeconds(1.5 + 0.3 + 0.6 + 0.5);
    // Box 0's five levels take positions 8 to 12, box 1 comes next, full.
    for (int p = 8; p <= 12; ++p) EXPECT_TRUE(popup->CellAt(p) && popup->CellAt(p)->activeSelf()) << p;
    EXPECT_EQ(popup->currLockedBox, 1);
    rig.harness.StepSeconds(1.0);
    // Either state is right here: one second may catch the second box still opening or already
    // past its 0.6 s mark with the reward shown. The next wait settles it.
    EXPECT_TRUE(popup->Opening() || Rewards(rig) == 1) << "the next box opens in turn";
    rig.harness.StepSeconds(1.0);
    ASSERT_EQ(Rewards(rig), 1);
    TheReward(rig)->OnClaimClick();
    rig.harness.StepSeconds(4.0);
    const auto& boxes = *rig.Record(0, 1).boxDataList;
    EXPECT_TRUE(boxes[0].isBoxOpen && boxes[1].isBoxOpen);
    EXPECT_FALSE(rig.MaskShown());
}

TEST(RestaurantBoxTest, AnOlderRestaurantWithSeventeenLevelsHidesTheBoxCell) {
    LevelPopupRig rig;
    Played(rig, 9, 40, 6, true);
    PlayedSecond(rig, true, 40);
    rig.save().GameData.mapList->at(0).currRestaurant = 2;
    LevelPopup* popup = rig.Open(1, 1.0);
    ASSERT_EQ(Rewards(rig), 1);
    const size_t rows = popup->levelItems().size();
    TheReward(rig)->OnClaimClick();
    rig.harness.StepSeconds(2.0);
    ASSERT_NE(rig.canvas->Find("LevelPopup(Clone)"), nullptr);
    // The 17 levels end at position 16, so the last row holds 15, 16 and the box at 17. Two levels
    // remain in that row, so it has to stay and only the box cell is hidden.
    EXPECT_EQ(popup->levelItems().size(), rows);
    EXPECT_FALSE(popup->CellAt(17)->activeSelf()) << "column 2 of the last row";
    EXPECT_TRUE(rig.Record(0, 1).isResBoxOpen);
}

TEST(RestaurantGuideTest, TheLadderPicksOneTutorial) {
    // Each row seeds one progress level and the flags of tutorials already seen. A set flag
    // silences its own tutorial: `flag1` the appliances, `flag2` the replay hint, `flag3` the free
    // boosts.
    struct Case {
        const char* name;
        int baseWon;
        int keys;
        bool flag1, flag2, flag3;
        bool foodTab;
        std::string text;  // "" none
    } cases[] = {
        {"P 4: appliances", 4, 4, false, false, false, false,
         "Upgrade appliances will serve more customer and reduce overcooked time."},
        {"P 4 done before", 4, 4, true, false, false, false, ""},
        {"P 4 on the food tab", 4, 4, false, false, false, true, ""},
        {"P 7: replay", 7, 7, false, false, false, false, "Replay levels to move forward!"},
        {"P 7 done before", 7, 7, false, true, false, false, ""},
        {"P 5: nothing", 5, 5, false, false, false, false, ""},
        {"P 11: the first free boosts", 11, 11, true, true, false, false, "Try to use your free boosts!"},
        {"P 11 collected before", 11, 11, true, true, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelPopupRig rig;
        // Splits the progress level between base levels and key box: 11 becomes 9 base levels and
        // 2 in the box. Values up to 9 pass -1, so the box stays closed.
        Played(rig, std::min(c.baseWon, 9), c.keys, c.baseWon > 9 ? c.baseWon - 9 : -1);
        rig.save().TimeData.levelGuide1 = c.flag1;
        rig.save().TimeData.levelGuide2 = c.flag2;
        rig.save().TimeData.levelGuide3 = c.flag3;
        // A recorded lost game with a coin target makes the popup open on the food tab, where the
        // appliance tutorial must not start.
        if (c.foodTab) {
            LoseGameData lose;
            lose.levelConfig.winTarget.coin = 100;
            rig.values().LoseGameData = lose;
        }
        rig.Open(0, 1.0);
        if (c.foodTab) {
            EXPECT_NE(GuideText(), "Upgrade appliances will serve more customer and reduce overcooked time.");
        } else {
            EXPECT_EQ(GuideText(), c.text.empty() ? "<none>" : c.text);
        }
        if (c.text.empty()) {
            EXPECT_FALSE(rig.MaskShown());
        }
    }
}

TEST(RestaurantGuideTest, TheFirstBoxWaitsForTheTapThenOpens) {
    LevelPopupRig rig;
    // Exactly 9 of 9 keys brings the tutorial, while 10 keys let the box open without it. The 1.5
    // s wait is well past the moment an unheld box would have paid.
    Played(rig, 9, 9);
    LevelPopup* popup = rig.Open(0, 1.5);
    EXPECT_FALSE(popup->Opening()) << "held for the tutorial";
    ASSERT_TRUE(GuidePopup::IsShowingGuide());
    const GuideStep* step = GuidePopup::guide->current();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->clickTarget.Get(), popup->CellAt(9));
    rig.Shot("restaurant_guide_first_box");
    TapOn(rig, popup->CellAt(9));
    rig.harness.StepSeconds(0.1);
    EXPECT_TRUE(popup->Opening());
    rig.harness.StepSeconds(1.0);
    EXPECT_EQ(Rewards(rig), 1);
}

TEST(RestaurantGuideTest, TheFingerPointsAtTheCurrentRestaurantsFullBoxOnly) {
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "older restaurant" : "current restaurant");
        LevelPopupRig rig;
        Played(rig, 9, 0, 6);
        // Restaurant 1 is the current one, every level of it won.
        auto config = rig.values().GetMapConfig(1);
        ASSERT_TRUE(config);
        RestaurantData& r1 = rig.Record(0, 1);
        r1.levels = std::vector<int32_t>(config->configs.size(), 1);
        r1.boxDataList = std::vector<BoxData>(config->boxes.size());
        int levels = static_cast<int>(config->configs.size());
        for (size_t b = 0; b < config->boxes.size(); ++b) {
            (*r1.boxDataList)[b].isBoxOpen = true;
            (*r1.boxDataList)[b].levels = std::vector<int32_t>(config->boxes[b].configs.size(), 1);
            levels += static_cast<int>(config->boxes[b].configs.size());
        }
        r1.currLevelIndex = levels;
        rig.save().GameData.mapList->at(0).currRestaurant = 1;
        // The count is enough for the restaurant being opened in either case: 16 keys against the
        // 15 of restaurant 0, or exactly the total of restaurant 1. Only being current or older
        // can then explain the difference in the finger.
        rig.save().GameData.keyCount = older ? 16 : config->totalKeyCount;
        LevelPopup* popup = rig.Open(older ? 0 : 1, 0.31);
        // A popup that never created its finger mask counts as showing none. The check comes at
        // 0.31 s, before the box pays at 0.6 s.
        const bool finger = popup->fingerMask && popup->fingerMask->gameObject()->activeSelf();
        EXPECT_EQ(finger, !older);
        EXPECT_FALSE(GuidePopup::IsShowingGuide());
    }
}

TEST(RestaurantGuideTest, TheApplianceTutorialPlayedWithTaps) {
    LevelPopupRig rig;
    Played(rig, 4, 4);
    rig.save().AccountData.GetCoins(0);
    rig.save().AccountData.SetCoinsValue(0, 100000);
    LevelPopup* popup = rig.Open(0, 1.0);
    ASSERT_TRUE(GuidePopup::IsShowingGuide());
    EXPECT_TRUE(rig.save().TimeData.levelGuide1) << "set when it starts";
    // The limit of seven steps keeps a tutorial that never advances from looping forever; the
    // check after the loop then fails.
    for (int step = 0; step < 7 && GuidePopup::IsShowingGuide(); ++step) {
        const GuideStep* s = GuidePopup::guide->current();
        ASSERT_NE(s, nullptr);
        if (step == 3) rig.Shot("restaurant_guide_upgrade_pan");
        engine::GameObject* target = s->clickTarget.Get();
        // A step with a target advances by a tap on that object, and one without is passed by a
        // tap at a fixed point.
        if (target) {
            TapOn(rig, target);
        } else {
            rig.events.PointerDown({100, 100});
            rig.harness.Step();
            rig.events.PointerUp({100, 100});
            rig.harness.Step();
        }
        rig.harness.StepSeconds(1.6);
    }
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
    EXPECT_TRUE(popup->tog_Level->isOn());
    SaveManager onDisk;
    const auto& units = *onDisk.GetRestaurantData(0, 0).mechineDataList;
    EXPECT_EQ(units[0].currLevel, 1) << "the pan";
    EXPECT_EQ(units[1].currLevel, 1) << "the plate";
    EXPECT_FALSE(rig.MaskShown());
}

TEST(RestaurantGuideTest, TheFreeBoostTutorialGivesThreeBoostsOnceWithItsFlag) {
    LevelPopupRig rig;
    Played(rig, 9, 11, 2);  // progress level 11
    // Marks the two earlier tutorials as seen, so that the free boosts are the only one left to
    // start at this level.
    rig.save().TimeData.levelGuide1 = rig.save().TimeData.levelGuide2 = true;
    const int before = rig.save().AccountData.boostData->ultraCookerCount;
    LevelPopup* popup = rig.Open(0, 1.0);
    BoostItem* ultra = popup->Page()->_boostItems.ultraCooker.Get();
    ASSERT_EQ(GuideText(), "Try to use your free boosts!");
    EXPECT_FALSE(ultra->btn_Add->interactable) << "no sale during the tutorial";
    rig.events.PointerDown({100, 100});
    rig.harness.Step();
    rig.events.PointerUp({100, 100});
    rig.harness.StepSeconds(0.2);
    engine::GameObject* free = rig.canvas->Find("FreeBoostPopup(Clone)");
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(ultra->btn_Add->interactable);
    // The flag has to wait for the boosts: once set, it keeps this tutorial from starting, so a
    // stop between the two would lose the gift.
    EXPECT_FALSE(rig.save().TimeData.levelGuide3) << "not before the boosts";
    rig.harness.StepSeconds(0.8);
    ASSERT_EQ(GuideText(), "Tap here to collect FREE boosts!");
    engine::GameObject* get = GuidePopup::guide->current()->clickTarget.Get();
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->name(), "btn_Get");
    TapOn(rig, get);
    rig.harness.StepSeconds(0.2);
    {
        SaveManager onDisk;
        EXPECT_TRUE(onDisk.TimeData.levelGuide3) << "the flag is on disk with the boosts";
        EXPECT_EQ(onDisk.AccountData.boostData->ultraCookerCount, before + 3);
    }
    rig.harness.StepSeconds(1.0);
    ASSERT_NE(TheReward(rig), nullptr);
    TheReward(rig)->OnClaimClick();
    rig.harness.StepSeconds(1.5);
    ASSERT_EQ(GuideText(), "Select to use your boosts, beat hard levels easier!");
    EXPECT_EQ(GuidePopup::guide->current()->clickTarget.Get(), ultra->gameObject());
    rig.Shot("restaurant_guide_free_boosts");
    TapOn(rig, ultra->gameObject());
    rig.harness.StepSeconds(0.5);
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
    EXPECT_TRUE(ultra->IsOn()) << "switched on for the next level";
    EXPECT_FALSE(rig.MaskShown());
    // Neither the claim in the reward popup nor switching the boost on changes the count: the
    // three were added when the get button was tapped.
    EXPECT_EQ(rig.save().AccountData.boostData->ultraCookerCount, before + 3) << "once";

    // Opened again: no free boosts twice.
    engine::Destroy(popup->gameObject());
    rig.harness.Step();
    rig.Open(0, 1.0);
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
}
