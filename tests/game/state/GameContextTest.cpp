/*
 * Checks that GameContext overrides nest and unwind, and that an installed clock and random source
 * are the ones the save records read. Each override lives in its own block, and the checks after a
 * block rely on its destructor having put back what was current before.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/RecordClock.h"
#include "state/save/RecordRandom.h"

namespace {

TEST(GameContextOverride, NestsAndRestoresWhatWasBefore) {
    // Taken first, so that the last check compares with whatever was current on entry and need not
    // assume it was empty.
    const GameContext before = GameContext::Current();
    GlobalValues values;
    SaveManager save(&values);
    GameLogic outerLogic(values, save, 0, 0, 0);
    GameLogic innerLogic(values, save, 0, 0, 0);
    {
        GameContext::Override outer(GameContext{.logic = &outerLogic, .progressLevel = 3});
        EXPECT_EQ(GameContext::Current().logic, &outerLogic);
        {
            // This context has logic, save and values together, and GameProgressLevel() reports
            // 17; the outer one has only logic, so it reports 0 there although ProgressLevel() is
            // 3.
            GameContext::Override inner(GameContext{.logic = &innerLogic, .save = &save, .values = &values});
            inner->progressLevel = 17;  // changes after install are seen
            const GameContext now = GameContext::Current();
            EXPECT_EQ(now.logic, &innerLogic);
            EXPECT_EQ(now.ProgressLevel(), 17);
            EXPECT_EQ(now.GameProgressLevel(), 17);
        }
        const GameContext back = GameContext::Current();
        EXPECT_EQ(back.logic, &outerLogic);
        EXPECT_EQ(back.ProgressLevel(), 3);
        // The record rules go by a whole game only.
        EXPECT_EQ(back.GameProgressLevel(), 0);
        EXPECT_EQ(back.MapLists(), nullptr);
        EXPECT_EQ(back.TaskConfig(), nullptr);
    }
    EXPECT_EQ(GameContext::Current().logic, before.logic);
}

TEST(GameContextOverride, ClockAndRandomReachTheRecords) {
    engine::FakeClock clock(engine::DateTime::FromCivil(2030, 2, 3, 4, 5, 6));
    engine::Random seeded(42);
    // A twin with the same seed predicts the first draw, which shows that the record drew from
    // seeded.
    engine::Random same(42);
    {
        GameContext::Override game(GameContext{.clock = &clock, .random = &seeded});
        EXPECT_EQ(RecordClock::Now(), clock.Now());
        clock.AdvanceDays(1);
        EXPECT_EQ(RecordClock::Today(), engine::DateTime::FromCivil(2030, 2, 4));
        EXPECT_EQ(RecordRandom::Range(0, 1'000'000), same.Range(0, 1'000'000));
    }
    // Without the override the records read another clock again.
    EXPECT_NE(RecordClock::Now(), clock.Now());
}

}  // namespace
