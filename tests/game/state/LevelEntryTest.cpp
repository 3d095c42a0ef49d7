/*
 * Enters levels through GameManager and checks what an entry leaves behind: energy and boosts
 * taken and on file, the GameLogic built for the level, and the service calls made. A successful
 * entry stores Game as the target and loads the Progress scene; a refused one leaves energy, logic
 * and calls as they were. The fixture runs Init() and then clears the recorded calls, so a test
 * sees just its own. Saved() reads the data folder afresh, which tells stored values from those
 * merely in memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameManagerTestSupport.h"
#include "services/CloudCopy.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

namespace {

class LevelEntry : public ::testing::Test {
protected:
    void SetUp() override {
        game.gm.Init();
        game.calls.clear();
    }
    SaveManager& save() { return game.gm.SaveManager(); }
    // A reference into the live account, so counts set through it are what the next entry sees.
    // The dereference is unchecked and relies on the account having boost data.
    BoostData& boosts() { return *save().AccountData.boostData; }
    // What a fresh load of the data folder holds.
    AccountData Saved() { return ::SaveManager().AccountData; }

    GameStart game;
};

TEST_F(LevelEntry, EnergyIsChargedAndSavedOrTheEntryRefused) {
    struct Case {
        const char* name;
        int energy, infinite;
        bool entered, usedEnergy;
        int energyAfter;
    };
    // A normal entry needs at least 1 energy and takes exactly 1. With infinite energy above zero
    // the entry is free, so 0 stays 0, 3 stays 3 and EnterUseEnergy stays false. A refusal does
    // not tidy the value either: -2 remains -2.
    const Case cases[] = {
        {"one energy", 1, 0, true, true, 0},
        {"no energy", 0, 0, false, false, 0},
        {"negative energy", -2, 0, false, false, -2},
        {"infinite energy, none left", 0, 900, true, false, 0},
        {"infinite energy, some left", 3, 900, true, false, 3},
    };
    for (const auto& c : cases) {
        save().AccountData.energy = c.energy;
        boosts().infiniteEnergy = c.infinite;
        // The flag is lowered by hand so that true can come only from this entry. The prepared
        // state is then written out, because after a refusal Saved() has to show this case's
        // energy, not the previous case's.
        save().EnterUseEnergy = false;
        save().SaveGameData();
        game.calls.clear();
        // For the refused cases this is the logic left by the last successful entry, and it has to
        // stay in place.
        auto* before = game.gm.GameLogic();

        const auto entry = game.gm.EnterGame(0, 0, 0);
        EXPECT_EQ(static_cast<bool>(entry), c.entered) << c.name;
        EXPECT_EQ(entry.noEnergy(), !c.entered) << c.name;
        EXPECT_EQ(save().EnterUseEnergy, c.usedEnergy) << c.name;
        EXPECT_EQ(save().AccountData.energy, c.energyAfter) << c.name;
        EXPECT_EQ(Saved().energy, c.energyAfter) << c.name << ": saved at once";
        if (c.entered) {
            EXPECT_EQ(game.Calls("scene"), std::vector<std::string>{"scene Progress"}) << c.name;
            EXPECT_EQ(game.gm.TargetScene(), "Game") << c.name;
        } else {
            EXPECT_TRUE(game.calls.empty()) << c.name << ": a refusal changes nothing";
            EXPECT_EQ(game.gm.GameLogic(), before) << c.name;
        }
    }
}

// One energy pays for the first entry only. The refused second one keeps the first level's logic
// and does not push the energy below 0.
TEST_F(LevelEntry, ASecondEntryWithoutEnergyIsRefused) {
    save().AccountData.energy = 1;
    ASSERT_TRUE(game.gm.EnterGame(0, 0, 0));
    auto* first = game.gm.GameLogic();
    EXPECT_FALSE(game.gm.EnterGame(0, 1, 0));
    EXPECT_EQ(game.gm.GameLogic(), first);
    EXPECT_EQ(save().AccountData.energy, 0);
}

// A chosen boost comes into force in one of two ways: as the advertisement boost, which leaves its
// count alone even at 4, or by taking 1 from a count above zero. Otherwise it is dropped: with
// counts 2 and 0, ultra cooker goes on and falls to 1 while instant cook stays off. An
// advertisement boost that was not chosen is not switched on.
TEST_F(LevelEntry, ChosenBoostsAreTakenFromTheCounts) {
    struct Case {
        const char* name;
        BoostInfo chosen;
        // The number of the boost granted by an advertisement, or -1 for none; double price is 1
        // and auto-feed is 4.
        int adIndex;
        int ultra, instant, doublePrice;  // counts before
        BoostInfo inForce;
        int ultraAfter, instantAfter, doubleAfter;
        std::vector<std::string> reports;
    };
    BoostInfo ultraAndInstant;
    ultraAndInstant.isUltraCookerOn = ultraAndInstant.isInstantCookOn = true;
    BoostInfo ultraOnly;
    ultraOnly.isUltraCookerOn = true;
    BoostInfo doubleOnly;
    doubleOnly.isDoublePriceOn = true;
    const Case cases[] = {
        {"counts 2 and 0", ultraAndInstant, -1, 2, 0, 0, ultraOnly, 1, 0, 0, {"boost 0 1/1"}},
        {"advertisement boost costs nothing", doubleOnly, 1, 0, 0, 0, doubleOnly, 0, 0, 0, {}},
        {"advertisement boost with a count", doubleOnly, 1, 0, 0, 4, doubleOnly, 0, 0, 4, {}},
        {"advertisement boost not chosen", BoostInfo{}, 1, 0, 0, 0, BoostInfo{}, 0, 0, 0, {}},
        {"advertisement names another boost", doubleOnly, 2, 0, 0, 0, BoostInfo{}, 0, 0, 0, {}},
        {"no boosts", BoostInfo{}, -1, 5, 5, 5, BoostInfo{}, 5, 5, 5, {}},
    };
    for (const auto& c : cases) {
        save().AccountData.energy = 5;
        boosts().ultraCookerCount = c.ultra;
        boosts().instantCookCount = c.instant;
        boosts().doublePriceCount = c.doublePrice;
        game.calls.clear();
        ASSERT_TRUE(game.gm.EnterGame(0, 0, 0, c.chosen, c.adIndex)) << c.name;
        const GameLogic& logic = *game.gm.GameLogic();
        EXPECT_EQ(logic.BoostInfo, c.inForce) << c.name;
        EXPECT_EQ(logic.AdBoostIndex, c.adIndex) << c.name;
        EXPECT_EQ(boosts().ultraCookerCount, c.ultraAfter) << c.name;
        EXPECT_EQ(boosts().instantCookCount, c.instantAfter) << c.name;
        EXPECT_EQ(boosts().doublePriceCount, c.doubleAfter) << c.name;
        // Just the boosts taken from a count are reported, with level and tier counted from 1, so
        // entering 0, 0, 0 reports 1/1.
        EXPECT_EQ(game.Calls("boost"), c.reports) << c.name;
        // Taken boosts are on file right away, not only at the next save.
        EXPECT_EQ(Saved().boostData->ultraCookerCount, c.ultraAfter) << c.name;
    }
}

// All five counts are 1, so each boost is taken, and the reports show the order: from number 4
// down to 0.
TEST_F(LevelEntry, BoostsAreTakenInTheirFixedOrder) {
    save().AccountData.energy = 5;
    BoostData& b = boosts();
    b.ultraCookerCount = b.instantCookCount = b.doublePriceCount = b.comboTwisterCount = b.autoFeedCount = 1;
    BoostInfo all{true, true, true, true, true};
    // Restaurant 0 takes level numbers 0 to 6, so restaurant 1 starts at 7 and its position 1 is 7
    // + 1 = 8.
    ASSERT_TRUE(game.gm.EnterGame(1, 1, 2, all, -1));
    // Restaurant 1, position 1 is level number 8: reported as 9, tier 3.
    EXPECT_EQ(game.Calls("boost"), (std::vector<std::string>{"boost 4 9/3", "boost 3 9/3", "boost 2 9/3",
                                                             "boost 1 9/3", "boost 0 9/3"}));
    EXPECT_EQ(game.gm.GameLogic()->BoostInfo, all);
}

// A slot is current once the one before it has been claimed. With the event slot claimed, the
// boost slot at index 1 is current, and an auto-feed boost taken from its count adds 1 there. A
// boost from an advertisement, a task for another boost, or an event slot still open adds nothing.
TEST_F(LevelEntry, TheCurrentDailyBoostTaskCountsBoostsTakenFromCounts) {
    // Fixture task list: boost task 0 is auto-feed, 1 is ultra cooker.
    struct Case {
        const char* name;
        int boostTask;
        bool eventSlotClaimed;
        int adIndex;
        int gained;
    };
    const Case cases[] = {
        {"current auto-feed task", 0, true, -1, 1},
        {"taken as the advertisement boost", 0, true, 4, 0},
        {"task of another boost", 1, true, -1, 0},
        {"event slot still current", 0, false, -1, 0},
    };
    for (const auto& c : cases) {
        save().AccountData.energy = 5;
        boosts().autoFeedCount = 1;
        auto& task = save().GiftData.taskData;
        // Starts every case with new task data, so that progress from the case before cannot be
        // mistaken for a gain.
        task.emplace();
        task->boostTask = c.boostTask;
        task->rewardChecks = std::vector<bool>{c.eventSlotClaimed, false, false};
        task->currents = std::vector<int32_t>{0, 0, 0};
        BoostInfo autoFeed;
        autoFeed.isAutoFeedOn = true;
        ASSERT_TRUE(game.gm.EnterGame(0, 0, 0, autoFeed, c.adIndex)) << c.name;
        EXPECT_EQ((*task->currents)[1], c.gained) << c.name;
    }
    // The entry has to cope with absent task data. The count is refilled to 1 because the boost
    // must really be taken from it to reach the task counting.
    save().GiftData.taskData.reset();
    boosts().autoFeedCount = 1;
    BoostInfo autoFeed;
    autoFeed.isAutoFeedOn = true;
    EXPECT_TRUE(game.gm.EnterGame(0, 0, 0, autoFeed, -1)) << "no daily tasks yet";
}

TEST_F(LevelEntry, BuildsTheLevelContext) {
    struct Case {
        int res, position, tier;
        // The level number over all restaurants. For restaurant 0 it equals the position, boxes
        // included; restaurant 6 at position 2 is 24, so its first level is 22.
        int number;
        int customers;  // of the tier, to tell tiers apart
    };
    // Restaurant 0: base 0..2, boxes (3, 4) and (5, 6); restaurant 6 is map 1's second.
    const Case cases[] = {
        {0, 0, 0, 0, 4}, {0, 2, 1, 2, 0}, {0, 3, 0, 3, 4}, {0, 6, 2, 6, 8}, {6, 2, 0, 24, 4}};
    for (const auto& c : cases) {
        save().AccountData.energy = 5;
        ASSERT_TRUE(game.gm.EnterGame(c.res, c.position, c.tier)) << c.res << "/" << c.position;
        const GameLogic& logic = *game.gm.GameLogic();
        // The first field is the selected map, not the map the restaurant belongs to. No map is
        // selected in this test, so it stays 0 even for restaurant 6.
        EXPECT_EQ(logic.Index, (LevelIndex{0, c.res, c.position, c.tier}));
        EXPECT_EQ(logic.CurrentLevel(), c.number) << c.res << "/" << c.position;
        ASSERT_TRUE(logic.LevelConfig);
        EXPECT_EQ(logic.LevelConfig->customerCount, c.customers) << c.res << "/" << c.position;
        ASSERT_TRUE(logic.config && logic.FoodConfig && logic.MechineConfig);
        EXPECT_FALSE(logic.IsTempPlay);
        EXPECT_FALSE(logic.showSliverPack);
    }
    EXPECT_TRUE(game.gm.GlobalValues().IsPlayedGame);
}

TEST_F(LevelEntry, AnUnconfiguredLevelIsRefusedWithNothingChanged) {
    struct Case {
        int res, position, tier;
    };
    // The first three lie just outside restaurant 0, which has positions 0 to 6 and tiers 0 to 2;
    // the last is one past the highest restaurant total, 8. Energy is available each time, so the
    // refusal is about the level and the unchanged 3 shows that nothing was charged.
    for (auto c : {Case{0, 7, 0}, Case{0, 0, 3}, Case{0, -1, 0}, Case{9, 0, 0}}) {
        save().AccountData.energy = 3;
        game.calls.clear();
        const auto entry = game.gm.EnterGame(c.res, c.position, c.tier);
        EXPECT_EQ(entry.reason, GameManager::EnterResult::Reason::NotConfigured)
            << c.res << "/" << c.position << "/" << c.tier;
        EXPECT_EQ(save().AccountData.energy, 3);
        EXPECT_TRUE(game.calls.empty());
        EXPECT_EQ(game.gm.GameLogic(), nullptr);
    }
}

TEST_F(LevelEntry, SavedFoodAndMachineListsFollowTheConfiguration) {
    // Restaurant 6 is map 1's restaurant 1.
    auto& values = game.gm.GlobalValues();
    // The selection is where the context gets its mapIndex, expected to be 1 at the end.
    values.SetSelectMap(1);
    // Held by reference across the entry, which has to extend the lists inside this very record;
    // the size and pointer checks below depend on that.
    RestaurantData& record = save().GetRestaurantData(1, 1);
    // One food entry and no machine list. The entry grows them to the configured 3 and 2: the
    // stored first food, Bun, keeps level 2 and the added Cheese starts at 0.
    record.foodDataList.emplace(1);
    (*record.foodDataList)[0].currLevel = 2;  // a save from before the list grew

    save().AccountData.energy = 5;
    ASSERT_TRUE(game.gm.EnterGame(6, 0, 0));
    const GameLogic& logic = *game.gm.GameLogic();
    ASSERT_EQ(record.foodDataList->size(), 3u);
    ASSERT_TRUE(record.mechineDataList);
    ASSERT_EQ(record.mechineDataList->size(), 2u);
    EXPECT_EQ(logic.FoodDatas.at("Bun")->currLevel, 2);
    EXPECT_EQ(logic.FoodDatas.at("Cheese")->currLevel, 0);
    EXPECT_EQ(logic.FoodDatas.at("Patty"), &(*record.foodDataList)[1]) << "the record itself, not a copy";
    EXPECT_EQ(logic.MechineDatas.at("Oven"), &(*record.mechineDataList)[1]);
    EXPECT_EQ(logic.Index.mapIndex, 1);
}

// FoodDatas and MechineDatas hold pointers into the save's records, so replacing those records in
// the middle of a level would leave them pointing at the old ones. After ReplaceInto() they have
// to lead to the new records. Level 4 is set in the cloud copy alone, so reading it back proves
// which record is in use.
TEST_F(LevelEntry, ACloudCopyTakenDuringTheLevelLeavesTheContextOnTheNewRecords) {
    game.gm.GlobalValues().SetSelectMap(1);
    save().AccountData.energy = 5;
    ASSERT_TRUE(game.gm.EnterGame(6, 0, 0));
    CloudCopy cloud;
    cloud.gameData = save().GameData;
    cloud.accountData = save().AccountData;
    (*cloud.gameData.mapList)[1].restaurantList->at(1).foodDataList->at(0).currLevel = 4;
    std::move(cloud).ReplaceInto(save());

    const GameLogic& logic = *game.gm.GameLogic();
    // Looked up after the replacement, since a reference taken earlier might not name the record
    // now in the save.
    RestaurantData& record = save().GetRestaurantData(1, 1);
    EXPECT_EQ(logic.FoodDatas.at("Bun"), &(*record.foodDataList)[0]);
    EXPECT_EQ(logic.FoodDatas.at("Bun")->currLevel, 4);
    EXPECT_EQ(logic.MechineDatas.at("Oven"), &(*record.mechineDataList)[1]);
}

TEST_F(LevelEntry, ReportsTheStartAndTheRestaurantPlayOfTheFirstFourMaps) {
    save().AccountData.energy = 5;
    ASSERT_TRUE(game.gm.EnterGame(0, 1, 2));
    // Position 1 and tier 2 are reported counted from 1, as 2/3. The number in the play event is
    // the selected map plus 1, so restaurant 5 with map 1 selected gives restaurant2_play.
    EXPECT_EQ(game.Calls("start"), std::vector<std::string>{"start 2/3"});
    EXPECT_EQ(game.Calls("event"), std::vector<std::string>{"event restaurant1_play"});

    game.calls.clear();
    game.gm.GlobalValues().SetSelectMap(1);
    ASSERT_TRUE(game.gm.EnterGame(5, 0, 0));
    EXPECT_EQ(game.Calls("event"), std::vector<std::string>{"event restaurant2_play"});

    // Only two maps are configured, so a fifth map cannot be selected; force it.
    game.calls.clear();
    // Written directly because SetSelectMap(4) would clamp to 1. Index 4 is past the first four
    // maps, so the entry succeeds without a play event.
    game.gm.GlobalValues().SelectMap = 4;
    ASSERT_TRUE(game.gm.EnterGame(5, 0, 0));
    EXPECT_TRUE(game.Calls("event").empty());
}

// Zero energy would refuse a normal entry, yet a test play still builds its logic and loads the
// scene. The exact list of calls shows that no start, boost or event report goes out, and the
// ultra cooker count stays at 3.
TEST_F(LevelEntry, TestPlayTakesNothingAndReportsNothing) {
    save().AccountData.energy = 0;
    boosts().ultraCookerCount = 3;
    game.gm.TempPlayGame(0, 3, 1);
    ASSERT_NE(game.gm.GameLogic(), nullptr);
    const GameLogic& logic = *game.gm.GameLogic();
    EXPECT_TRUE(logic.IsTempPlay);
    EXPECT_EQ(logic.BoostInfo, BoostInfo{});
    EXPECT_EQ(logic.AdBoostIndex, -1);
    EXPECT_EQ(save().AccountData.energy, 0);
    EXPECT_EQ(boosts().ultraCookerCount, 3);
    EXPECT_EQ(game.calls, std::vector<std::string>{"scene Progress"});
    EXPECT_EQ(game.gm.TargetScene(), "Game");
}

}  // namespace
