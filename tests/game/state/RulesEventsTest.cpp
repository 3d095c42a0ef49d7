// The timed event records: their windows against a moving (and wrongly set) device clock, their
// draws and their one-time analytics reports.
#include <gtest/gtest.h>

#include <map>

#include "game/state/RulesTestSupport.h"
#include "state/save/DinnerPeakData.h"
#include "state/save/HappyShoppingData.h"
#include "state/save/JuicyFruitData.h"
#include "state/save/StreakChallengeData.h"

namespace {

using std::chrono::hours;

// Hours after the record was made, and whether each 48 h window is over by then. Negative hours
// are a clock set back before the start.
struct WindowCase {
    // Fractions are allowed, so a case can fall inside the last hour.
    double hours;
    bool over;
    int64_t shown;  // seconds a countdown shows
};
// At -30 h plain subtraction would leave 78 h, yet the countdown stays at the full 48 h. At 47.5 h
// half an hour is left, 1800 s. At exactly 48 h the event is already over, and far beyond it the
// countdown stays at 0.
const WindowCase kWindow48[] = {
    {-30, false, 48 * 3600}, {0, false, 48 * 3600}, {47.5, false, 1800}, {48, true, 0}, {1000, true, 0},
};

TEST(EventsWindows, FortyEightHourEventsEndOnTimeAndNeverShowANegativeCountdown) {
    // The world comes before the records, because a new record takes its start time from the clock
    // that the world controls. The clock stands still until SetHours, so start is also the start
    // of all three records.
    RulesWorld world;
    const engine::DateTime start = world.Now();
    const JuicyFruitData juicy;
    const HappyShoppingData shopping;
    DinnerPeakData dinner;
    dinner.isFirst = false;  // the reports have their own test
    for (const auto& c : kWindow48) {
        // Hours count from start, not from the previous case, so the cases do not depend on their
        // order.
        world.SetHours(start, c.hours);
        EXPECT_EQ(juicy.IsTimeOver(), c.over) << c.hours << " h";
        EXPECT_EQ(dinner.IsTimeOver(0), c.over) << c.hours << " h";
        // HappyShoppingData is judged by its time left: zero or less means over, which agrees with
        // the 48 h row.
        EXPECT_EQ(shopping.LeftTime() <= RecordDuration::zero(), c.over) << c.hours << " h";
        EXPECT_EQ(RecordClock::ShownSeconds(shopping.LeftTime(), HappyShoppingData::kWindow), c.shown)
            << c.hours;
        EXPECT_EQ(RecordClock::ShownSeconds(dinner.GetLeftTime(), DinnerPeakData::kWindow), c.shown)
            << c.hours;
    }
}

TEST(EventsWindows, ARecordNeverStampedIsLongOverWithoutOverflow) {
    RulesWorld world;
    JuicyFruitData juicy;
    juicy.startTime = engine::DateTime{};  // the minimum date
    EXPECT_TRUE(juicy.IsTimeOver());
    // 60,000,000,000 s is about 1,900 years. A signed 64-bit count of nanoseconds ends near 292
    // years, so the difference must not pass through that unit.
    EXPECT_GT(RecordClock::WholeSecondsSince(juicy.startTime), int64_t{60'000'000'000});
    EXPECT_EQ(RecordClock::ShownSeconds(juicy.LeftTime(), JuicyFruitData::kWindow), 0);
}

TEST(EventsJuicyFruit, ChancesAndTheDrawCoverOnlyPrizesNotWon) {
    RulesWorld world(11);
    JuicyFruitData juicy;
    // The six chances are the entries of rewardList plus the last prize, which has its own flag,
    // isLastRewarded.
    EXPECT_EQ(juicy.GetRamainingChances(), 6);
    // Wins prizes 0 to 3, leaving 6 - 4 = 2 chances: index 4 in the list and the last prize at
    // index 5.
    for (int i = 0; i < 4; ++i) (*juicy.rewardList)[static_cast<size_t>(i)] = true;
    EXPECT_EQ(juicy.GetRamainingChances(), 2);
    EXPECT_FALSE(juicy.IsAllRewarded());

    std::map<int, int> drawn;
    for (int i = 0; i < 400; ++i) ++drawn[juicy.GetRandomIndex()];
    // The size is checked before the lookups below, since operator[] on a map would add a missing
    // index.
    ASSERT_EQ(drawn.size(), 2u);
    // An even draw gives about 200 of 400 to each index with a standard deviation of 10, so 150
    // leaves wide room for chance but still catches a lopsided draw.
    EXPECT_GT(drawn[4], 150);
    EXPECT_GT(drawn[5], 150);

    (*juicy.rewardList)[4] = true;
    EXPECT_EQ(juicy.GetRandomIndex(), 5);
    juicy.isLastRewarded = true;
    EXPECT_TRUE(juicy.IsAllRewarded());
    EXPECT_EQ(juicy.GetRamainingChances(), 0);
    // With nothing left to win the draw gives -1, so a caller has to test the result before using
    // it as an index.
    EXPECT_EQ(juicy.GetRandomIndex(), -1);

    JuicyFruitData shortList;
    shortList.rewardList = std::vector<bool>{true, true};  // a damaged file
    // Entries missing from the list count as not won: 6 - 2 = 4.
    EXPECT_EQ(shortList.GetRamainingChances(), 4);
}

TEST(EventsStreak, WinsReachTheStepsAndAResetStartsOver) {
    RulesWorld world;
    StreakChallengeData streak;
    // Five wins stay one short of the first step at 6, so there is neither a flag nor a reward
    // yet.
    for (int i = 0; i < 5; ++i) streak.AddWinCount();
    EXPECT_FALSE(streak.isAcchived);
    EXPECT_TRUE(streak.GetRewards().empty());
    streak.AddWinCount();
    EXPECT_TRUE(streak.isAcchived);
    EXPECT_TRUE(streak.isWinning);

    // Cleared by hand so that the checks after the reset can show the flag being set anew.
    streak.isAcchived = false;
    streak.ResetStreak();
    EXPECT_EQ(streak.currentCount, 0);
    EXPECT_TRUE(streak.isQuitStreak);
    EXPECT_FALSE(streak.isWinning);
    // The report carries the 6 wins from before the reset, so the count has to be read before it
    // is zeroed.
    EXPECT_EQ(world.reports, std::vector<std::string>{"streak_fail_win||6"});
    for (int i = 0; i < 5; ++i) streak.AddWinCount();
    EXPECT_FALSE(streak.isAcchived);
    streak.AddWinCount();
    EXPECT_TRUE(streak.isAcchived) << "the next step is again at 6";

    StreakChallengeData done;
    done.isRewarded = true;
    done.currentCount = 17;
    done.AddWinCount();
    done.ResetStreak();
    // Once the reward is taken the record is frozen: neither the win nor the reset changes it, and
    // no second report is sent.
    EXPECT_EQ(done.currentCount, 17);
    EXPECT_FALSE(done.isQuitStreak);
    EXPECT_EQ(world.reports.size(), 1u);
}

// Each step replaces the one before instead of adding to it: 11 wins give 10 diamonds, not 5 + 10.
// The tiers run from 6 to 10, from 11 to 16, and from 17 up. IsFinnalAcchive holds at 17 but no
// longer at 25, though the rewards are the same.
TEST(EventsStreak, RewardsByCount) {
    struct Case {
        int count;
        std::vector<std::pair<RewardType, int>> rewards;
        bool finalStep;
    };
    const Case cases[] = {
        {5, {}, false},
        {6, {{RewardType::Diamond, 5}, {RewardType::UltraCooker, 1}}, false},
        {10, {{RewardType::Diamond, 5}, {RewardType::UltraCooker, 1}}, false},
        {11, {{RewardType::Diamond, 10}, {RewardType::InstantCook, 1}}, false},
        {16, {{RewardType::Diamond, 10}, {RewardType::InstantCook, 1}}, false},
        {17,
         {{RewardType::Diamond, 25},
          {RewardType::DoublePrice, 1},
          {RewardType::Cake, 1},
          {RewardType::InifLife, 30}},
         true},
        {25,
         {{RewardType::Diamond, 25},
          {RewardType::DoublePrice, 1},
          {RewardType::Cake, 1},
          {RewardType::InifLife, 30}},
         false},
    };
    for (const auto& c : cases) {
        StreakChallengeData streak;
        // The count is set directly, so the rewards are shown to depend on it and not on the flags
        // that AddWinCount sets.
        streak.currentCount = c.count;
        std::vector<std::pair<RewardType, int>> got;
        for (const auto& r : streak.GetRewards()) got.emplace_back(r.type, r.num);
        EXPECT_EQ(got, c.rewards) << c.count;
        EXPECT_EQ(streak.IsFinnalAcchive(), c.finalStep) << c.count;
    }
}

// IsTimeOver is more than a query: the first call that finds the window closed sends the reports
// and clears isFirst, which holds back later ones.
TEST(EventsStreak, TheFinishIsReportedOnceWhenTheSixtySixHoursAreUp) {
    RulesWorld world;
    const engine::DateTime start = world.Now();
    StreakChallengeData streak;
    streak.currentCount = 9;

    world.SetHours(start, 1);
    EXPECT_FALSE(streak.IsTimeOver(4));
    world.SetHours(start, -100);
    EXPECT_FALSE(streak.IsTimeOver(4)) << "a clock set back";
    EXPECT_TRUE(world.reports.empty());

    world.SetHours(start, 66);
    EXPECT_TRUE(streak.IsTimeOver(4));
    // The first report carries the 9 wins. The second carries the level passed in plus one, 4 + 1
    // = 5.
    EXPECT_EQ(world.reports, (std::vector<std::string>{"streak_finish_win||9", "level_streak_finish|5|"}));
    EXPECT_FALSE(streak.isFirst);
    world.SetHours(start, 70);
    EXPECT_TRUE(streak.IsTimeOver(4));
    world.SetHours(start, 10);  // set back into the window: not over, and no second report later
    EXPECT_FALSE(streak.IsTimeOver(4));
    world.SetHours(start, 80);
    EXPECT_TRUE(streak.IsTimeOver(4));
    EXPECT_EQ(world.reports.size(), 2u);

    // Without a running game the progress level reads 0.
    StreakChallengeData bare;
    // This record was made with the clock at 80 h, so its window is measured from its own start
    // and not from the first record's.
    world.SetHours(bare.startTime, 66);
    world.reports.clear();
    EXPECT_TRUE(bare.IsTimeOver());
    EXPECT_EQ(world.reports, (std::vector<std::string>{"streak_finish_win||0", "level_streak_finish|1|"}));
}

// The goals are 500, 1500 and 3000 dishes, and the lowest unclaimed one is compared with the
// count. With 1499 dishes and the first goal claimed, 1500 is next and nothing is due. With 1600
// dishes and only the second claimed, the first goal still counts.
TEST(EventsDinnerPeak, TheFirstGoalNotClaimedDecides) {
    struct Case {
        int count;
        std::vector<bool> claimed;
        bool due;
    };
    const Case cases[] = {
        {499, {false, false, false}, false}, {500, {false, false, false}, true},
        {1600, {true, false, false}, true},  {1600, {false, false, false}, true},
        {1499, {true, false, false}, false}, {2999, {true, true, false}, false},
        {3000, {true, true, false}, true},   {5000, {true, true, true}, false},
        {1600, {false, true, false}, true},
    };
    for (const auto& c : cases) {
        DinnerPeakData dinner;
        dinner.AddCount(c.count);
        dinner.rewardChecks = c.claimed;
        EXPECT_EQ(dinner.acchiveGoals(), c.due) << c.count << " dishes";
        EXPECT_EQ(dinner.IsAllRewarded(), (c.claimed == std::vector<bool>{true, true, true}));
    }
}

// Upper bounds are inclusive: 100 stays in the first bucket and 101 opens the next. The last
// bucket has no real upper end, so 90000 falls into it as well.
TEST(EventsDinnerPeak, DishBuckets) {
    const std::pair<int, const char*> cases[] = {
        {0, "dish0-100"},        {100, "dish0-100"},      {101, "dish101-200"},     {500, "dish401-500"},
        {501, "dish501-700"},    {1100, "dish901-1100"},  {1500, "dish1301-1500"},  {2000, "dish1501-2000"},
        {2500, "dish2001-2500"}, {2600, "dish2501-3000"}, {90000, "dish2501-3000"},
    };
    for (const auto& [count, bucket] : cases)
        EXPECT_STREQ(DinnerPeakData::DishBucket(count), bucket) << count;
}

TEST(EventsDinnerPeak, TheFinishOfTheFirstEventIsReportedOnce) {
    RulesWorld world;
    const engine::DateTime start = world.Now();
    DinnerPeakData dinner;
    dinner.AddCount(2600);
    world.SetHours(start, 47);
    EXPECT_FALSE(dinner.IsTimeOver(6));
    world.SetHours(start, 48);
    // The second call at the same moment must still answer true but add no report.
    EXPECT_TRUE(dinner.IsTimeOver(6));
    EXPECT_TRUE(dinner.IsTimeOver(6));
    EXPECT_EQ(world.reports,
              (std::vector<std::string>{"dinner_finish_dish|dish2501-3000|", "level_dinner_finish||7"}));

    // A restarted event is not reported again.
    world.clock().Set(start.Date().AddDays(8));
    // CanRefresh also performs the restart when it is due and stamps a new startTime, so the next
    // window is measured from there.
    ASSERT_TRUE(dinner.CanRefresh());
    world.SetHours(dinner.startTime, 49);
    EXPECT_TRUE(dinner.IsTimeOver(6));
    EXPECT_EQ(world.reports.size(), 2u);
}

// Days are counted from midnight of the start's date, not from the hour of the start. A start at
// 21:30 therefore restarts after 7 days and 2.5 hours.
TEST(EventsDinnerPeak, RestartsEightWholeDaysAfterTheStartsDate) {
    RulesWorld world;
    world.clock().Set(engine::DateTime::FromCivil(2026, 6, 1, 21, 30));
    const engine::DateTime midnight = world.Now().Date();
    struct Case {
        const char* name;
        engine::DateTime now;
        bool restarts;
    };
    const Case cases[] = {
        {"7 days 23 h after the start's midnight", midnight.AddDays(7).AddSeconds(23 * 3600), false},
        {"8 days after it", midnight.AddDays(8), true},
        {"a clock set back a year", midnight.AddDays(-365), false},
        {"years later", midnight.AddDays(900), true},
    };
    for (const auto& c : cases) {
        // 21.5 * 3600 s after midnight is 21:30 again. The previous case moved the clock, and it
        // has to be back before the record is made, since the record takes its start from it.
        world.clock().Set(midnight.AddSeconds(21.5 * 3600));
        DinnerPeakData dinner;
        dinner.AddCount(700);
        dinner.rewardChecks = std::vector<bool>{true, false, false};
        dinner.isFirst = false;
        world.clock().Set(c.now);
        EXPECT_EQ(dinner.CanRefresh(), c.restarts) << c.name;
        if (c.restarts) {
            // The new start is the moment of the call, even years later, and not the old start
            // plus eight days.
            EXPECT_EQ(dinner.startTime, c.now) << c.name;
            EXPECT_EQ(dinner.dinnerPeakCount, 0) << c.name;
            EXPECT_EQ(*dinner.rewardChecks, std::vector<bool>(3, false)) << c.name;
            EXPECT_FALSE(dinner.isFirst) << c.name << ": the finish stays reported";
        } else {
            // A refused restart must leave the progress as it was.
            EXPECT_EQ(dinner.dinnerPeakCount, 700) << c.name;
        }
    }
}

// IsAllBought looks at the first two items and IsAllRewarded at the third as well. A list of only
// two entries counts the missing third as not taken, so it is bought but not fully rewarded.
TEST(EventsHappyShopping, BoughtAndRewardedItems) {
    struct Case {
        std::vector<bool> taken;
        bool bought, all;
    };
    const Case cases[] = {
        {{false, false, false}, false, false}, {{true, false, true}, false, false},
        {{true, true, false}, true, false},    {{true, true, true}, true, true},
        {{true, true}, true, false},
    };
    for (const auto& c : cases) {
        HappyShoppingData shopping;
        shopping.rewardedChecks = c.taken;
        EXPECT_EQ(shopping.IsAllBought(), c.bought);
        EXPECT_EQ(shopping.IsAllRewarded(), c.all);
    }
}

}  // namespace
