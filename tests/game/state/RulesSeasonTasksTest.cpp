// The season pass, the daily tasks and the VIP day: claims, draws, swaps, progress, and the
// day boundaries of the device clock (including a clock set back).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/serialization/Nrbf.h"
#include "game/state/RulesTestSupport.h"
#include "state/save/SeasonData.h"
#include "state/save/TaskData.h"
#include "state/save/VIPData.h"

namespace {

// HasClaim looks for a level from 0 up to and including passLv that is not in the claim list. The
// gold list is searched only with the gold pass, and a missing list of either kind makes the
// answer false.
TEST(SeasonPass, HasClaim) {
    struct Case {
        const char* name;
        int passLv;
        bool gold;
        // An absent list differs from an empty one: empty means nothing claimed yet, absent means
        // there is no answer to give.
        std::optional<std::vector<int32_t>> free, goldClaims;
        bool has;
    };
    // With passLv 1 the claims {0, 5} are as many as the levels 0 and 1, yet level 1 is open, so
    // comparing counts would not do. {2, 1, 0} shows that the order of claims is irrelevant.
    const Case cases[] = {
        {"no claim lists yet", 2, false, std::nullopt, std::nullopt, false},
        {"gold list missing", 2, false, std::vector<int32_t>{}, std::nullopt, false},
        {"all free claimed, no gold pass", 2, false, std::vector<int32_t>{0, 1, 2}, std::vector<int32_t>{},
         false},
        {"gold pass, gold 0 only", 2, true, std::vector<int32_t>{0, 1, 2}, std::vector<int32_t>{0}, true},
        {"gold pass, all claimed", 2, true, std::vector<int32_t>{2, 1, 0}, std::vector<int32_t>{0, 1, 2},
         false},
        {"free level 1 open", 2, false, std::vector<int32_t>{0, 2}, std::vector<int32_t>{}, true},
        {"gold level 0 counts too", 1, true, std::vector<int32_t>{0, 1}, std::vector<int32_t>{1}, true},
        {"claims above the level do not help", 1, false, std::vector<int32_t>{0, 5}, std::vector<int32_t>{},
         true},
    };
    for (const auto& c : cases) {
        SeasonData season;
        season.passLv = c.passLv;
        season.buyGoldPass = c.gold;
        season.passFreeClaimList = c.free;
        season.passGoldClaimList = c.goldClaims;
        EXPECT_EQ(season.HasClaim(), c.has) << c.name;
    }
}

// Two tasks of each kind unless a test says otherwise: boost tasks unlocked at progress levels 0
// and 5, restaurant tasks from restaurants 0 and 2.
class Tasks : public ::testing::Test {
protected:
    // A TaskData names its tasks by position in these lists, so the order here fixes the indices 0
    // and 1 that the tests expect.
    Tasks() {
        config.eventTasks = {Event(TaskType::ServiceCustomer, 20), Event(TaskType::PassLevel, 3)};
        config.boostTasks = {Boost(BoostType::AutoFeed, 0), Boost(BoostType::UltraCooker, 5)};
        config.resTasks = {Res(0), Res(2)};
    }
    static EventTask Event(TaskType type, int target) {
        EventTask t;
        t.type = type;
        t.target = target;
        return t;
    }
    static BoostTask Boost(BoostType type, int unlockLevel) {
        BoostTask t;
        t.type = type;
        t.unlockLevel = unlockLevel;
        t.target = 1;
        return t;
    }
    static ResTask Res(int resIndex) {
        ResTask t;
        t.resIndex = resIndex;
        t.target = 2;
        return t;
    }

    // As a member, the fake clock and the seed are in place before a test body creates its first
    // TaskData, which takes its date from the clock.
    RulesWorld world{5};
    TaskConfig config;
};

TEST_F(Tasks, ANewRecordHasItsSlotsAndDrawsOnItsFirstDay) {
    TaskData tasks;
    ASSERT_TRUE(tasks.rewardChecks && tasks.currents);
    EXPECT_EQ(tasks.rewardChecks->size(), 3u);
    EXPECT_EQ(tasks.currents->size(), 3u);
    EXPECT_EQ(tasks.lastTime, world.Now().Date());

    tasks.showDialog = false;
    EXPECT_FALSE(tasks.IsNewDay(config, {0, 0})) << "nothing drawn yet: draws, no popup";
    EXPECT_NE(tasks.eventTask, -1);
    const TaskData drawn = tasks;
    // One hour must stay within the same calendar day of the fake clock, or the record would
    // rightly draw again.
    world.clock().AdvanceSeconds(3600);
    tasks.IsNewDay(config, {0, 0});
    EXPECT_TRUE(tasks == drawn) << "asked again the same day";
}

TEST_F(Tasks, ANewCalendarDayDrawsAgainButASetBackClockDoesNot) {
    // Ten minutes before midnight, so that the step to 0:05 is a new day although far less than 24
    // hours pass: dates are compared, not elapsed time.
    world.clock().Set(engine::DateTime::FromCivil(2026, 6, 1, 23, 50));
    TaskData tasks;
    tasks.IsNewDay(config, {0, 0});
    tasks.showDialog = false;
    (*tasks.rewardChecks)[0] = true;
    (*tasks.currents)[1] = 1;

    // A rule that only asked whether the date differs would draw here and clear the claim. The
    // stored day stays June 1, so June 2 still counts as new afterwards.
    world.clock().Set(engine::DateTime::FromCivil(2026, 5, 20, 12, 0));
    EXPECT_FALSE(tasks.IsNewDay(config, {0, 0})) << "set back: the day's claims stand";
    EXPECT_TRUE(tasks.IsClaimed(0));

    world.clock().Set(engine::DateTime::FromCivil(2026, 6, 2, 0, 5));  // 15 minutes later, next day
    EXPECT_TRUE(tasks.IsNewDay(config, {0, 0}));
    EXPECT_EQ(tasks.lastTime, engine::DateTime::FromCivil(2026, 6, 2));
    EXPECT_FALSE(tasks.IsClaimed(0));
    EXPECT_EQ(tasks.Progress(1), 0);
}

// Both limits are inclusive: progress level 5 unlocks the boost task with unlockLevel 5, and
// restaurant 2 admits the task with resIndex 2. The expected sets hold list positions, not levels
// or restaurants.
TEST_F(Tasks, DrawsTakeOnlyTasksThatQualify) {
    struct Case {
        const char* name;
        TaskData::DrawContext context;
        std::set<int> boost, res;
    };
    const Case cases[] = {
        {"level 0, first restaurant", {0, 0}, {0}, {0}},
        {"level 5, restaurant 1", {5, 1}, {0, 1}, {0}},
        {"level 9, restaurant 2", {9, 2}, {0, 1}, {0, 1}},
    };
    for (const auto& c : cases) {
        std::set<int> events, boosts, res;
        // 200 fresh draws make it practically certain that every qualifying task turns up, so the
        // sets can be compared exactly.
        for (int i = 0; i < 200; ++i) {
            TaskData tasks;
            tasks.RefreshTask(config, c.context);
            events.insert(tasks.eventTask);
            boosts.insert(tasks.boostTask);
            res.insert(tasks.resTask);
        }
        EXPECT_EQ(events, (std::set<int>{0, 1})) << c.name;
        EXPECT_EQ(boosts, c.boost) << c.name;
        EXPECT_EQ(res, c.res) << c.name;
    }
    TaskData none;
    none.RefreshTask(TaskConfig{}, {0, 0});
    // -1 stands for no task, and looking it up gives null, so callers have to test the pointer.
    EXPECT_EQ(none.eventTask, -1) << "an empty configuration draws nothing and ends";
    EXPECT_EQ(none.EventTask(TaskConfig{}), nullptr);
}

TEST_F(Tasks, ASwapTakesAnotherQualifyingTaskOrKeepsTheCurrentOne) {
    TaskData tasks;
    tasks.eventTask = 0;
    tasks.boostTask = 0;
    tasks.resTask = 0;
    *tasks.currents = {4, 1, 1};
    *tasks.rewardChecks = {true, false, false};

    // Only event task 1 is left to swap to. Progress drops from 4 to 0, but the claim stays true,
    // so a swap cannot reopen a slot that already paid out.
    tasks.RefreshTask(0, config, {0, 0});
    EXPECT_EQ(tasks.eventTask, 1);
    EXPECT_EQ(*tasks.currents, (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(*tasks.rewardChecks, (std::vector<bool>{true, false, false})) << "claims stay";

    tasks.RefreshTask(1, config, {0, 0});  // the other boost task is locked at level 0
    EXPECT_EQ(tasks.boostTask, 0);
    EXPECT_EQ(tasks.Progress(1), 1) << "nothing else qualifies: task and progress kept";
    tasks.RefreshTask(1, config, {5, 0});
    EXPECT_EQ(tasks.boostTask, 1);
    EXPECT_EQ(tasks.Progress(1), 0);

    tasks.RefreshTask(2, config, {0, 2});
    EXPECT_EQ(tasks.resTask, 1);
    const TaskData before = tasks;
    tasks.RefreshTask(3, config, {9, 9});
    tasks.RefreshTask(-1, config, {9, 9});
    EXPECT_TRUE(tasks == before) << "no such slot";
}

// The current slot is the first unclaimed one: 0, then 1, then 2, then -1. Progress is added only
// if the call is for that slot's kind and matches its task; a refused call returns false and
// leaves the counters as they were.
TEST_F(Tasks, ProgressGoesOnlyIntoTheCurrentMatchingSlot) {
    TaskData tasks;
    tasks.eventTask = 1;  // pass levels, target 3
    tasks.boostTask = 0;  // auto-feed
    tasks.resTask = 1;    // restaurant 2
    EXPECT_EQ(tasks.GetCurrentIndex(), 0);
    EXPECT_FALSE(tasks.AddBoostProgress(config, BoostType::AutoFeed)) << "slot 0 is current";
    EXPECT_FALSE(tasks.AddEventProgress(config, TaskType::ServiceCustomer));
    EXPECT_TRUE(tasks.AddEventProgress(config, TaskType::PassLevel, 3));
    EXPECT_TRUE(tasks.IsCurrentComplete(config));

    (*tasks.rewardChecks)[0] = true;
    EXPECT_EQ(tasks.GetCurrentIndex(), 1);
    EXPECT_FALSE(tasks.IsCurrentComplete(config));
    EXPECT_FALSE(tasks.AddBoostProgress(config, BoostType::UltraCooker));
    EXPECT_TRUE(tasks.AddBoostProgress(config, BoostType::AutoFeed));
    EXPECT_TRUE(tasks.IsCurrentComplete(config)) << "slot 0 claimed, slot 1 at its target";
    EXPECT_FALSE(tasks.AddResProgress(config, 2));

    (*tasks.rewardChecks)[1] = true;
    // resTask 1 is a list position; its entry asks for restaurant 2, so restaurant 0 is refused.
    EXPECT_FALSE(tasks.AddResProgress(config, 0));
    EXPECT_TRUE(tasks.AddResProgress(config, 2));
    (*tasks.rewardChecks)[2] = true;
    EXPECT_EQ(tasks.GetCurrentIndex(), -1);
    EXPECT_FALSE(tasks.AddResProgress(config, 2));
    EXPECT_EQ(*tasks.currents, (std::vector<int32_t>{3, 1, 1}));
}

// Readers treat missing arrays as three unclaimed slots at 0. The first progress creates the
// counters, which gives {1, 0, 0}, while loading alone leaves them absent.
TEST_F(Tasks, AFileWithoutTheSlotArraysReadsAsOpenSlotsAndIsFilledInOnWrite) {
    TaskData old;
    old.eventTask = 1;
    old.rewardChecks.reset();
    old.currents.reset();
    auto bytes = engine::serialization::Encode(old.ToNrbf());
    ASSERT_TRUE(bytes);
    auto decoded = engine::serialization::Decode(*bytes.bytes);
    ASSERT_TRUE(decoded);
    auto tasks = TaskData::FromNrbf(*decoded.root);
    ASSERT_TRUE(tasks);
    EXPECT_FALSE(tasks->currents) << "kept as stored";

    EXPECT_EQ(tasks->GetCurrentIndex(), 0);
    EXPECT_FALSE(tasks->IsCurrentComplete(config));
    EXPECT_TRUE(tasks->AddEventProgress(config, TaskType::PassLevel));
    EXPECT_EQ(*tasks->currents, (std::vector<int32_t>{1, 0, 0}));
}

// RefreshTime opens the reward and stores June 2 without a time of day, after which IsNewDay is
// false again.
TEST(VipDay, ANewRecordCountsAsClaimedUntilTheNextDay) {
    RulesWorld world;
    world.clock().Set(engine::DateTime::FromCivil(2026, 6, 1, 23, 59, 59));
    VIPData vip;
    EXPECT_TRUE(vip.isRewarded);
    EXPECT_FALSE(vip.IsNewDay());

    world.clock().Set(engine::DateTime::FromCivil(2026, 5, 1, 9, 0));
    EXPECT_FALSE(vip.IsNewDay()) << "a clock set back gives no second reward";
    world.clock().Set(engine::DateTime::FromCivil(2026, 6, 2, 0, 0, 1));
    ASSERT_TRUE(vip.IsNewDay());
    // Emptied first, so that the 5 checked below can only come from RefreshTime.
    vip.refreshCount = 0;
    vip.RefreshTime();
    EXPECT_FALSE(vip.isRewarded);
    EXPECT_EQ(vip.refreshCount, 5);
    EXPECT_EQ(vip.lastTime, engine::DateTime::FromCivil(2026, 6, 2));
    EXPECT_FALSE(vip.IsNewDay());
}

}  // namespace
