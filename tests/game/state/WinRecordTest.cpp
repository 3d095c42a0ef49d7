// Booking a won tier: what each win does to the saved records, and that it is all on disk after.
#include <gtest/gtest.h>

#include "GameManagerTestSupport.h"
#include "game/state/ConfigTestSupport.h"
#include "game/state/RulesTestSupport.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

namespace {

// The fixture game: map 0 holds restaurants 0 to 4, map 1 restaurants 5 to 8. Restaurant 0 has
// three base levels and two key boxes of two levels; every tier pays a key.
class WinRecord : public ::testing::Test {
protected:
    // Fills in the optional gift records that the tests read back and saves them, so a SaveManager
    // built later loads the same starting state from disk. The analytics reports are cleared last,
    // which leaves a test with only what its own entry and win report.
    void SetUp() override {
        game.gm.Init();
        GiftData& gift = save().GiftData;
        gift.bankData.emplace();
        gift.seasonData.emplace();
        gift.streakChallengeData.emplace();
        gift.deliciousPackData.emplace();
        gift.taskData.emplace();
        gift.taskData->eventTask = 1;  // win 3 levels
        gift.taskData->boostTask = 0;
        gift.taskData->resTask = 0;
        save().AccountData.energy = 3;
        save().SaveGameData();
        analytics.reports.clear();
    }
    SaveManager& save() { return game.gm.SaveManager(); }
    GlobalValues& values() { return game.gm.GlobalValues(); }
    RestaurantData& Restaurant(int map, int local) { return save().GetRestaurantData(map, local); }
    // Enters a tier the way the level list does and wins it.
    void EnterAndWin(int res, int level, int tier, bool hasKey, int food = 100, int dbl = 30,
                     int combo = 20) {
        // Restaurant numbers run on across both maps, so 5 and up means map 1. Restaurant() counts
        // within one map instead: restaurant 5 is map 1, local 0.
        values().SetSelectMap(res >= 5 ? 1 : 0);
        // A failed ASSERT returns from this helper only. The win is then not booked, and the
        // calling test carries on to its own checks.
        ASSERT_TRUE(game.gm.EnterGame(res, level, tier)) << res << "/" << level << "/" << tier;
        values().SetWinGameData(food, dbl, combo, game.gm.GameLogic()->CurrentLevel() + 35, hasKey);
    }

    GameStart game;
    AnalyticsRecorder analytics;
};

TEST_F(WinRecord, AFirstWinBooksEverythingAndIsSaved) {
    const int coins = save().AccountData.GetCoins(0);
    EnterAndWin(0, 0, 0, true);

    SaveManager reloaded;  // what is on disk
    const RestaurantData& res = reloaded.GetRestaurantData(0, 0);
    // The three coin parts are added up: 100 food + 30 double + 20 combo = 150.
    EXPECT_EQ(reloaded.AccountData.GetCoins(0), coins + 150);
    EXPECT_EQ(reloaded.AccountData.exp, 35);
    EXPECT_EQ(reloaded.AccountData.energy, 3) << "the entry's energy comes back";
    EXPECT_EQ(reloaded.GameData.keyCount, 1);
    EXPECT_EQ(*res.levels, std::vector<int32_t>{1});
    EXPECT_EQ(res.currLevelIndex, 1);
    const GiftData& gift = reloaded.GiftData;
    EXPECT_EQ(gift.bankData->collectedDiamonds, 4);
    EXPECT_EQ(gift.seasonData->passExp, 1);
    EXPECT_EQ(gift.streakChallengeData->currentCount, 1);
    EXPECT_EQ(gift.deliciousPackData->playedCount, 1);
    // Slot 0 follows the event task, which counts wins and so moves to 1. The other two slots must
    // stay at 0.
    EXPECT_EQ(*gift.taskData->currents, (std::vector<int32_t>{1, 0, 0}));
    // This value belongs to the running game's GlobalValues, so it is read there and not from the
    // reloaded save.
    EXPECT_EQ(values().tempExp, 1);

    ASSERT_TRUE(values().WinGameData);
    const WinGameData& win = *values().WinGameData;
    EXPECT_EQ(win.totalGetCoins, 150);
    EXPECT_EQ(win.foodCoins, 100);
    EXPECT_EQ(win.doubleCoins, 30);
    EXPECT_EQ(win.comboCoins, 20);
    EXPECT_TRUE(win.hasKey);
    EXPECT_FALSE(win.isShowReward);
    EXPECT_EQ(win.lastPlayedLevel, (LevelIndex{0, 0, 0, 0}));
    EXPECT_EQ(analytics.reports, std::vector<std::string>{"finish 1/1"});
}

TEST_F(WinRecord, WinsOfOneLevelCountUpAndTheFourthTakesItsKeyBack) {
    struct Step {
        int tier;
        int counter, keys, frontier;
        bool keyKept;
    };
    // The steps build on each other and must run in this order. The counter rises with each win
    // whatever the tier, but only the first three wins keep their key: after win 4 the counter is
    // 4 and the keys are still 3. The frontier moves once, from 0 to 1, and replays leave it
    // there.
    const Step steps[] = {
        {0, 1, 1, 1, true}, {1, 2, 2, 1, true}, {2, 3, 3, 1, true}, {2, 4, 3, 1, false}, {0, 5, 3, 1, false},
    };
    for (const auto& s : steps) {
        EnterAndWin(0, 0, s.tier, true);
        // A fresh manager for each step shows that every single win reached the disk, not just the
        // last one.
        SaveManager reloaded;
        EXPECT_EQ((*reloaded.GetRestaurantData(0, 0).levels)[0], s.counter);
        EXPECT_EQ(reloaded.GameData.keyCount, s.keys) << "counter " << s.counter;
        EXPECT_EQ(reloaded.GetRestaurantData(0, 0).currLevelIndex, s.frontier);
        EXPECT_EQ(values().WinGameData->hasKey, s.keyKept) << "counter " << s.counter;
    }
}

TEST_F(WinRecord, BankAndSeasonFollowRestaurantAndTier) {
    struct Case {
        int res, tier, diamonds;
    };
    // Restaurants 0 and 1 have their own diamond rates and later ones share a third. Restaurant 5
    // at tier 2 therefore pays 12, the same as restaurant 2 would, although it lies on map 1.
    const Case cases[] = {{0, 0, 4}, {0, 2, 8}, {1, 1, 8}, {2, 0, 8}, {5, 2, 12}, {8, 1, 10}};
    for (const auto& c : cases) {
        // Bank and pass experience pile up over the cases, so each case compares the growth since
        // its own start.
        const int bank = save().GiftData.bankData->collectedDiamonds;
        const int pass = save().GiftData.seasonData->passExp;
        EnterAndWin(c.res, 0, c.tier, false);
        EXPECT_EQ(save().GiftData.bankData->collectedDiamonds - bank, c.diamonds) << c.res << "/" << c.tier;
        EXPECT_EQ(save().GiftData.seasonData->passExp - pass, c.tier + 1) << c.res << "/" << c.tier;
    }
    // Rows are restaurants and columns are tiers. The last row is asked for as restaurant 43 and
    // repeats row 2, which shows that the rate stops growing. Tiers -1 and 3 lie outside the valid
    // range and must give 0; the check on tier also keeps -1 from indexing the table.
    const int table[4][5] = {{4, 5, 8, 0, 0}, {5, 8, 10, 0, 0}, {8, 10, 12, 0, 0}, {8, 10, 12, 0, 0}};
    for (int res = 0; res < 4; ++res)
        for (int tier = -1; tier < 4; ++tier)
            EXPECT_EQ(GlobalValues::GetBankDiamonds(res + (res == 3 ? 40 : 0), tier),
                      tier >= 0 && tier <= 2 ? table[res][tier] : 0)
                << res << "/" << tier;
}

TEST_F(WinRecord, OnlyAPaidEntryIsRefunded) {
    // With infinite energy the entry takes nothing, so handing energy back after the win would
    // lift the count above 3.
    save().AccountData.boostData->infiniteEnergy = 900;
    EnterAndWin(0, 0, 0, false);
    EXPECT_EQ(save().AccountData.energy, 3);
    save().AccountData.boostData->infiniteEnergy = 0;
    EnterAndWin(0, 0, 0, false);
    EXPECT_EQ(save().AccountData.energy, 3);
}

TEST_F(WinRecord, BoxLevelsAreCountedFromTheConfiguredBaseLevels) {
    RestaurantData& res = Restaurant(0, 0);
    // The list has one entry although three base levels are configured. Counting from its size
    // would put level 3 at offset 3 - 1 = 2, in box 1. Counting from the configuration gives 3 - 3
    // = 0, the first level of box 0.
    res.levels = std::vector<int32_t>{3};  // base levels 1 and 2 not won yet
    res.boxDataList.reset();
    res.currLevelIndex = 3;
    save().SaveGameData();

    EnterAndWin(0, 3, 0, true);  // the first level of box 0
    SaveManager reloaded;
    const RestaurantData& saved = reloaded.GetRestaurantData(0, 0);
    ASSERT_TRUE(saved.boxDataList);
    ASSERT_EQ(saved.boxDataList->size(), 2u) << "one record per configured box";
    EXPECT_EQ(*(*saved.boxDataList)[0].levels, (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE((*saved.boxDataList)[1].levels->empty()) << "boxes after it wait for their own wins";
    EXPECT_EQ(*saved.levels, std::vector<int32_t>{3}) << "the base levels are untouched";
    EXPECT_EQ(saved.currLevelIndex, 4);

    // Offset 6 - 3 = 3 with two levels per box gives box 3 / 2 = 1 and slot 3 % 2 = 1. Slot 0 of
    // that box was not won, so it is filled with 0.
    EnterAndWin(0, 6, 1, true);  // the last level of box 1
    EXPECT_EQ(*(*Restaurant(0, 0).boxDataList)[1].levels, (std::vector<int32_t>{0, 1}));
}

TEST_F(WinRecord, AnotherRestaurantCountsTheWinWithoutMovingItsFrontier) {
    // Restaurant 2 of map 0 while restaurant 0 is the current one; its record is gone.
    (*save().GameData.mapList)[0].restaurantList->resize(1);
    save().SaveGameData();
    values().SetSelectMap(0);
    // The logic is built directly for restaurant 2, level 1, tier 0 and handed to the longer
    // SetWinGameData, which bypasses EnterGame.
    GameLogic logic(values(), save(), 2, 1, 0);
    (*save().GameData.mapList)[0].restaurantList->resize(1);  // the entry made no record either
    values().SetWinGameData(save(), logic, 10, 0, 0, 35, true);

    SaveManager reloaded;
    // Booking has to grow the list from one record to at least three before local index 2 exists.
    // The ASSERT guards the lookup that follows.
    ASSERT_GE((*reloaded.GameData.mapList)[0].restaurantList->size(), 3u);
    const RestaurantData& other = reloaded.GetRestaurantData(0, 2);
    // Level 1 is counted and the unwon level 0 before it is padded with 0.
    EXPECT_EQ(*other.levels, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(other.currLevelIndex, 0);
    EXPECT_EQ(reloaded.GameData.keyCount, 1);
}

TEST_F(WinRecord, APositionNoLevelHoldsChangesNoCounterButTheRestIsBooked) {
    values().SetSelectMap(0);
    GameLogic logic(values(), save(), 0, 0, 0);
    // Restaurant 0 has 3 + 2 * 2 = 7 levels, so index 40 is in neither the base levels nor a box.
    logic.Index.levelIndex = 40;
    values().SetWinGameData(save(), logic, 10, 5, 5, 35, false);
    SaveManager reloaded;
    const RestaurantData& res = reloaded.GetRestaurantData(0, 0);
    EXPECT_TRUE(res.levels->empty());
    EXPECT_EQ(res.currLevelIndex, 0);
    EXPECT_EQ(reloaded.AccountData.GetCoins(0), save().AccountData.GetCoins(0));
    // The coins are booked even without a level to count: 10 + 5 + 5 = 20.
    EXPECT_EQ(reloaded.AccountData.GetCoins(0), 20);
}

TEST_F(WinRecord, ADebugPlayOnlyLeavesItsSummary) {
    save().GiftData.seasonData->passExp = 0;
    game.gm.TempPlayGame(0, 0, 1);
    values().SetWinGameData(100, 0, 0, 35, true);
    ASSERT_TRUE(values().WinGameData);
    EXPECT_EQ(values().WinGameData->totalGetCoins, 100);
    // The last number is the tier, 1 here, as passed to TempPlayGame.
    EXPECT_EQ(values().WinGameData->lastPlayedLevel, (LevelIndex{0, 0, 0, 1}));
    // From here on the saved records must look as if nothing was played, although the win carried
    // coins and a key.
    EXPECT_EQ(save().GameData.keyCount, 0);
    EXPECT_EQ(save().AccountData.GetCoins(0), 0);
    EXPECT_EQ(save().GiftData.seasonData->passExp, 0);
    EXPECT_TRUE(Restaurant(0, 0).levels->empty());
    SaveManager reloaded;
    EXPECT_EQ(reloaded.GameData.keyCount, 0);
}

TEST_F(WinRecord, CollectKeyTasksCountOnlyWinsThatPayAKey) {
    FixtureCopy copy(FixtureCopy::Overrides{
        {"configs/dailyreward/TaskConfig",
         R"({"eventTasks": [{"target": 2, "type": 2}], "boostTasks": [], "resTasks": []})"}});
    // A second GlobalValues reads the changed task configuration, while the fixture's own values
    // keep theirs. The copy is declared first and so is destroyed after it.
    GlobalValues own{std::make_shared<ConfigLoader>(copy.root())};
    // The replaced event list has a single entry, so the task index must be 0 instead of the 1
    // from SetUp.
    save().GiftData.taskData->eventTask = 0;
    GameLogic logic(own, save(), 0, 0, 0);
    own.SetWinGameData(save(), logic, 0, 0, 0, 35, false);
    EXPECT_EQ(save().GiftData.taskData->Progress(0), 0);
    own.SetWinGameData(save(), logic, 0, 0, 0, 35, true);
    EXPECT_EQ(save().GiftData.taskData->Progress(0), 1);
    (*save().GiftData.taskData->rewardChecks)[0] = true;  // slot 0 done: no longer counted
    // This win pays a key and would bring the progress to the target of 2, but the checked slot
    // stays at 1.
    own.SetWinGameData(save(), logic, 0, 0, 0, 35, true);
    EXPECT_EQ(save().GiftData.taskData->Progress(0), 1);
}

TEST_F(WinRecord, TargetExperienceFollowsThePlayerLevel) {
    // The pairs sit at the ends of two level bands. From 1 to 10 the target grows by 90 over nine
    // levels, 10 each; from 11 to 20 by 1035, 115 each. Between 10 and 11 it jumps by 1125.
    const std::pair<int, int> cases[] = {{1, 250}, {10, 340}, {11, 1465}, {20, 2500}};
    for (const auto& [level, target] : cases) {
        save().AccountData.userLevel = level;
        EXPECT_EQ(game.gm.GetTargetExp(), target) << "level " << level;
    }
}

}  // namespace
