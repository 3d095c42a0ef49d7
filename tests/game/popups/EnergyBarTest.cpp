/*
 * Checks how energy regenerates over time and how the counter displays it. The table test feeds
 * EnergyBar::Advance plain values, while the fixture tests run a counter on a started game's save
 * data and move the harness clock. The counter and the tests share those records: a test writes
 * energy, period start or infinite seconds, the counter catches up on a step or an event, and both
 * its labels and the save are then compared. Energy set before Make is seen at start-up.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameComponents.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/state/GameManagerTestSupport.h"
#include "state/SaveManager.h"
#include "state/save/RecordClock.h"
#include "ui/popups/EnergyBar.h"

namespace {

using engine::DateTime;
// In seconds, so the tables can state ages in minutes and still compare with second-based results.
constexpr int64_t kMinute = 60;

TEST(EnergyRegen, AdvanceTable) {
    const DateTime now = DateTime::FromCivil(2026, 6, 1, 12, 0, 0);
    struct Case {
        int energy;
        int64_t agoSeconds;  // negative: a start in the future
        int energyAfter;
        bool running;
        int secondsLeft;
        int64_t startAgo;  // of the new start
    };
    // A period lasts 30 minutes and regeneration stops at 5. From 1 energy and 65 minutes, two
    // whole periods give 3, the 5 minutes left over become the age of the new start, and 25
    // minutes, or 1500 s, remain. A start in the future is treated as now, and a gap of 100 days
    // still yields no more than 5.
    const Case cases[] = {
        {2, 120 * kMinute, 5, false, 0, 0},
        {3, 45 * kMinute, 4, true, 900, 15 * kMinute},
        {4, 10 * kMinute, 4, true, 1200, 10 * kMinute},
        {1, 65 * kMinute, 3, true, 1500, 5 * kMinute},
        {0, 0, 0, true, 1800, 0},
        {3, -10 * kMinute, 3, true, 1800, 0},
        {4, 30 * kMinute, 5, false, 0, 0},
        {0, 100 * 24 * 60 * kMinute, 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto r = EnergyBar::Advance(c.energy, now.AddSeconds(-static_cast<double>(c.agoSeconds)), now);
        EXPECT_EQ(r.energy, c.energyAfter) << c.energy << " " << c.agoSeconds;
        EXPECT_EQ(r.running, c.running) << c.energy << " " << c.agoSeconds;
        EXPECT_EQ(r.gained, c.energyAfter - c.energy) << c.energy << " " << c.agoSeconds;
        // At the cap no period is running, so the remaining time and the new start are left
        // unchecked for those rows.
        if (c.running) {
            EXPECT_EQ(r.secondsLeft, c.secondsLeft) << c.energy << " " << c.agoSeconds;
            // Compared in ticks, so a start that drifted by a fraction of a second would fail too.
            EXPECT_EQ(r.start.ticks, now.AddSeconds(-static_cast<double>(c.startAgo)).ticks)
                << c.energy << " " << c.agoSeconds;
        }
    }
}

// A counter built in code at Canvas/Top/Bar/Energy/Counter, on the running game's records.
class EnergyBarTest : public ::testing::Test {
protected:
    fwtest::LogCapture log{false};
    fwtest::CleanBus bus;
    GameStart game;
    // A reference into game, so it has to be declared after it: members are initialized in
    // declaration order.
    engine::testing::Harness& h = game.harness;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/tests/fixtures/popups"};
    engine::GameObject* canvas = nullptr;
    // Two blank sprites that differ only in identity. The tests compare which one the icon holds,
    // so neither needs any content.
    std::shared_ptr<const engine::Sprite> energySprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<const engine::Sprite> infiSprite = std::make_shared<engine::Sprite>();

    EnergyBarTest() {
        RegisterGameComponents();
        game.gm.Init();
        Util::SetAssets(&db);
        canvas = engine::GameObject::Create("Canvas");
    }
    // Util was given the address of db, a member of this fixture. The destructor body runs before
    // members are destroyed, so the pointer is cleared while db still exists.
    ~EnergyBarTest() override { Util::SetAssets(nullptr); }

    SaveManager& save() { return game.gm.SaveManager(); }
    // Changes only the saved seconds. A test that wants a counter already on screen to react
    // triggers UPDATE_INFIENERGY as well.
    void SetInfinite(int seconds) { save().AccountData.boostData->infiniteEnergy = seconds; }
    // Records a running period that began agoSeconds before the record clock's present time; a
    // negative value puts the start in the future, as after the clock was moved back.
    void Period(int64_t agoSeconds) {
        save().TimeData.isTimerAddEnergy = true;
        save().TimeData.energyAddStartTime = RecordClock::Now().AddSeconds(-static_cast<double>(agoSeconds));
    }

    EnergyBar* Make() {
        // The nesting matters to the add-button test, which expects popups under Top and under
        // Top/Bar, both ancestors of the counter.
        engine::GameObject* energy = engine::GameObject::Create(
            "Energy", engine::GameObject::Create("Bar", engine::GameObject::Create("Top", canvas)));
        engine::GameObject* counter = engine::GameObject::Create("Counter", energy);
        auto* bar = counter->AddComponent<EnergyBar>();
        bar->text_EnergyCount = engine::GameObject::Create("Count", counter)->AddComponent<engine::Text>();
        bar->text_InfiEnergyTimer =
            engine::GameObject::Create("Timer", counter)->AddComponent<engine::Text>();
        bar->icon = engine::GameObject::Create("Icon", counter)->AddComponent<engine::Image>();
        bar->btn_AddEnergy = engine::GameObject::Create("Add", counter)->AddComponent<engine::Button>();
        bar->energy = energySprite;
        bar->infiEnergy = infiSprite;
        // All references are set before this frame, so the catch-up at start-up has its labels,
        // icon and button to write to.
        h.Step();
        return bar;
    }
    static std::string Count(EnergyBar* b) { return b->text_EnergyCount->text; }
    static bool CountShown(EnergyBar* b) { return b->text_EnergyCount->gameObject()->activeSelf(); }
    static std::string Timer(EnergyBar* b) { return b->text_InfiEnergyTimer->text; }
    static bool AddShown(EnergyBar* b) { return b->btn_AddEnergy->gameObject()->activeSelf(); }
};

TEST_F(EnergyBarTest, CatchUpWhenTheCounterStarts) {
    struct Case {
        const char* what;
        int energy;
        int64_t periodAgo;  // -1: no period running
        const char* count;
        const char* timer;
        bool add;
        int energyAfter;
        bool runningAfter;
    };
    // With 3 energy and 45 minutes away, one period gives 4, 15 minutes carry over and the timer
    // shows the other 15:00. Energy above the cap is kept: 7 stays 7, with no timer and no add
    // button.
    const Case cases[] = {
        {"two hours away", 2, 120 * kMinute, "5", "00:00", false, 5, false},
        {"45 minutes away", 3, 45 * kMinute, "4", "15:00", true, 4, true},
        {"no period yet", 3, -1, "3", "30:00", true, 3, true},
        {"clock moved back", 3, -20 * kMinute, "3", "30:00", true, 3, true},
        {"above the cap", 7, -1, "5", "00:00", false, 7, false},
    };
    for (const Case& c : cases) {
        save().AccountData.energy = c.energy;
        save().TimeData.isTimerAddEnergy = false;
        if (c.periodAgo != -1) Period(c.periodAgo);
        EnergyBar* bar = Make();
        EXPECT_EQ(Count(bar), c.count) << c.what;
        EXPECT_EQ(Timer(bar), c.timer) << c.what;
        EXPECT_EQ(AddShown(bar), c.add) << c.what;
        EXPECT_EQ(save().AccountData.energy, c.energyAfter) << c.what;
        EXPECT_EQ(save().TimeData.isTimerAddEnergy, c.runningAfter) << c.what;
        EXPECT_EQ(bar->icon->sprite, energySprite) << c.what;
        if (c.runningAfter) {
            const int64_t spent = RecordClock::WholeSecondsSince(save().TimeData.energyAddStartTime);
            // Of the rows that end with a running period, only the 45-minute one began in the
            // past: 45 - 30 leaves 15 minutes already spent. With no period or a future start, the
            // new period begins now and nothing is spent.
            EXPECT_EQ(spent, c.periodAgo > 0 ? 15 * kMinute : 0) << c.what;
        }
        if (c.energy > 5) {
            // A refresh event must not cut the surplus down to the cap or bring the add button
            // back on the next frame.
            EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
            EXPECT_EQ(Count(bar), "7");
            h.Step();
            EXPECT_FALSE(AddShown(bar));
        }
        // Each row gets its own counter, and the old one is gone before the next is made. The
        // listener count after the loop shows that every one of them unsubscribed.
        engine::Destroy(bar->gameObject());
        h.Step();
    }
    EXPECT_EQ(EventMgr::ListenerCount(EventType::REFRESH_ACCOUNT), 0u);
}

TEST_F(EnergyBarTest, RegeneratesWhileShownAndCarriesTheRestOfAPeriod) {
    save().AccountData.energy = 3;
    save().TimeData.isTimerAddEnergy = false;
    EnergyBar* bar = Make();
    // Clock jumps stand in for waiting: one step after the jump has to account for all the time
    // that passed, here 30 - 10 = 20 minutes left.
    h.clock().AdvanceSeconds(10 * kMinute);
    h.Step();
    EXPECT_EQ(Timer(bar), "20:00");
    h.clock().AdvanceSeconds(40 * kMinute);  // 50 minutes in all, as after a stay in the background
    h.Step();
    // 50 minutes hold one whole period, so 3 becomes 4. The other 20 minutes count towards the
    // next one, which leaves 10:00 rather than a full 30:00.
    EXPECT_EQ(save().AccountData.energy, 4);
    EXPECT_EQ(Count(bar), "4");
    EXPECT_EQ(Timer(bar), "10:00");
    EXPECT_TRUE(AddShown(bar));
    h.clock().AdvanceSeconds(10 * kMinute);
    h.Step();
    EXPECT_EQ(Count(bar), "5");
    EXPECT_EQ(Timer(bar), "00:00");
    EXPECT_FALSE(AddShown(bar));
    EXPECT_FALSE(save().TimeData.isTimerAddEnergy);
    // Reaching 5 ended the period, so another hour adds nothing.
    h.clock().AdvanceSeconds(60 * kMinute);
    h.Step();
    EXPECT_EQ(save().AccountData.energy, 5);

    // Moved back while shown: a fresh period from now, not a stall.
    save().AccountData.energy = 2;
    // The energy was lowered directly in the save, so a new counter is made; on starting below the
    // cap with no period running, it begins one.
    engine::Destroy(bar->gameObject());
    h.Step();
    bar = Make();
    // Three hours back puts the period's start in the future. It restarts at the new present, so
    // 30 minutes later the energy goes from 2 to 3.
    h.clock().AdvanceSeconds(-3 * 60 * kMinute);
    h.Step();
    EXPECT_EQ(Timer(bar), "30:00");
    h.clock().AdvanceSeconds(30 * kMinute);
    h.Step();
    EXPECT_EQ(Count(bar), "3");
}

TEST_F(EnergyBarTest, InfiniteEnergyShownAndEnding) {
    save().AccountData.energy = 3;
    save().TimeData.isTimerAddEnergy = false;
    SetInfinite(3600);
    EnergyBar* bar = Make();
    EXPECT_EQ(bar->icon->sprite, infiSprite);
    EXPECT_FALSE(CountShown(bar));
    // An hour or more is written in hours and minutes, while 59 seconds below appear as 00:59.
    EXPECT_EQ(Timer(bar), "1h 0m");
    EXPECT_FALSE(AddShown(bar));
    EventMgr::TriggerEvent<int>(EventType::UPDATE_INFIENERGY, 59);
    EXPECT_EQ(Timer(bar), "00:59");

    // The event carries the new value, and the icon and count switch back at once, before any
    // step. The timer text and add button are checked after the next frame, by which time the save
    // holds 0 as well.
    EventMgr::TriggerEvent<int>(EventType::UPDATE_INFIENERGY, 0);
    SetInfinite(0);
    EXPECT_EQ(bar->icon->sprite, energySprite);
    EXPECT_TRUE(CountShown(bar));
    h.Step();
    EXPECT_EQ(Timer(bar), "00:00");
    EXPECT_TRUE(AddShown(bar));
    h.clock().AdvanceSeconds(2 * 60 * kMinute);
    h.Step();
    EXPECT_EQ(save().AccountData.energy, 3);  // no period ran: nothing regenerates until a counter starts

    // Infinite energy that returns while the counter is on screen must hide the add button again,
    // although the account still has only 3.
    EventMgr::TriggerEvent<int>(EventType::UPDATE_INFIENERGY, 120);
    h.Step();
    EXPECT_FALSE(AddShown(bar));
}

TEST_F(EnergyBarTest, AddButtonsOpenTheEnergyPopupUnderTheirAncestor) {
    save().AccountData.energy = 1;
    EnergyBar* bar = Make();
    // The two handlers differ in how far up they attach the popup: this one under Top, the in-game
    // one a level lower under Top/Bar.
    bar->OnAddEnergyClick();
    EXPECT_NE(canvas->Find("Top/BuyEnergyPopup(Clone)"), nullptr);
    bar->OnAddEnergyClickInGame();
    EXPECT_NE(canvas->Find("Top/Bar/BuyEnergyPopup(Clone)"), nullptr);
}

}  // namespace
