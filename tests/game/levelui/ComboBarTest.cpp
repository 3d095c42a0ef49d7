/*
 * Serves dishes to the combo bar by raising the dish event and checks the chain, the coins it pays
 * and the time window in which the next dish must come. A dish goes from the event through the
 * display to the bar, and the chain length comes back through the event's callback. Coins take the
 * opposite way, from the bar to the display, and are gathered in paid. ShowBar must run before the
 * other helpers, because they use the bar it finds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MyFramework/DebugMgr.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/levelui/HudTemplateRig.h"
#include "state/GameContext.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/ConfigLoader.h"
#include "ui/level/ComboBar.h"

namespace {

// The combo bar of the level's template (five slots) under the real display, which hands it
// every served dish and counts the coins it pays.
class Combo : public HudTemplateRig {
protected:
    // The debug flag is static and would leak into later tests, so it gets back the value it had
    // when the fixture was built.
    void TearDown() override {
        DebugMgr::isDebugMode = debugBefore;
        HudTemplateRig::TearDown();
    }
    // Builds a new display and points bar at its combo bar. A test that calls it again first
    // destroys the old root.
    ComboBar* ShowBar(BoostInfo boosts = {}) {
        Show(boosts);
        auto* go = Find("TopBar/ComboBar");
        bar = go ? go->GetComponent<ComboBar>() : nullptr;
        EXPECT_NE(bar, nullptr);
        return bar;
    }
    // A customer is served; the chain the customer is told.
    int Serve() {
        // Stays -1 if nobody answers. The answer has to come during the trigger, since the
        // callback refers to this local variable.
        int told = -1;
        EventMgr::TriggerEvent<engine::GameObject*, std::function<void(int)>>(
            EventType::GAME_GET_DISH, nullptr, [&](int n) { told = n; });
        return told;
    }
    int Lit() const {
        int n = 0;
        for (const auto& item : bar->comboItems) n += item->activeSelf();
        return n;
    }
    void Step(double seconds) { game.harness.StepSeconds(seconds); }

    ComboBar* bar = nullptr;
    // Read at construction, before a test body can change the flag.
    const bool debugBefore = DebugMgr::isDebugMode;
};

// Dishes come one second apart, inside the window. The fifth pays 20 at once, without waiting for
// the window to run out, and the sixth begins again at 1.
TEST_F(Combo, AFullChainPaysTwentyAndTheNextDishStartsANewOne) {
    DebugMgr::isDebugMode = true;
    ShowBar();
    ASSERT_EQ(bar->comboItems.size(), 5u);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Serve(), i);
        EXPECT_EQ(Lit(), i);
        EXPECT_EQ(ComboBar::CurrentCount(), i);
        EXPECT_EQ(paid, i < 5 ? std::vector<int>{} : std::vector<int>{20}) << "after dish " << i;
        EXPECT_EQ(bar->anim->isPlaying(), i == 5) << "the full chain bursts";
        Step(1.0);  // within the 2.3-s window
    }
    EXPECT_EQ(Serve(), 1) << "a sixth dish restarts the chain";
    EXPECT_EQ(Lit(), 1);
    EXPECT_TRUE(bar->comboItems[0]->activeSelf());
    EXPECT_EQ(paid, std::vector<int>{20}) << "nothing more for the full chain";
    EXPECT_EQ(ui->comboCoins, 20);

    // The sounds and the vibrations belong to the third, fourth and fifth dish. Six dishes give
    // three of each, so a restarted chain is silent.
    for (const char* clip : {"combo_three", "combo_four", "combo_all"})
        EXPECT_EQ(audio->CountPlayed(clip), 1) << clip;
    EXPECT_EQ(device.calls, (std::vector<std::string>{"Vibrate 25", "Vibrate 30", "Vibrate 35"}));
    std::vector<std::string> chain;
    // Skips the six characters of "combo:", which leaves only the number.
    for (const auto& line : logged)
        if (line.find("[ComboBar] combo:") != std::string::npos)
            chain.push_back(line.substr(line.find("combo:") + 6));
    EXPECT_EQ(chain, (std::vector<std::string>{"1", "2", "3", "4", "5", "1"}));
}

// A chain of one or two pays nothing, three pay 5 and four pay 10 when the window runs out. Five
// were paid 20 with the last dish, and the running out must not add to it.
TEST_F(Combo, AChainThatRunsOutPaysItsLeftover) {
    struct Case {
        int dishes;
        std::vector<int> paid;
    };
    const Case cases[] = {{1, {}}, {2, {}}, {3, {5}}, {4, {10}}, {5, {20}}};
    ShowBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dishes);
        paid.clear();
        for (int i = 0; i < c.dishes; ++i) {
            Serve();
            Step(0.5);
        }
        // Half a second of 2.3 s has gone, so about 0.78 is left. Without a restart at each dish,
        // five dishes would have used up the window.
        EXPECT_GT(bar->fill->fillAmount, 0.6f) << "each dish restarts the window";
        // With the half second already gone this is 3 s, past the end of the window.
        Step(2.5);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(ComboBar::CurrentCount(), 0);
        EXPECT_EQ(Lit(), 0);
        EXPECT_FLOAT_EQ(bar->fill->fillAmount, 0);
    }
}

// The coins must have arrived when AddCurrComboCoins returns, because the tier is decided right
// after it. No frame is stepped before the check.
TEST_F(Combo, TheTierEndPaysTheRunningChainBeforeItReturns) {
    ShowBar();
    for (int i = 0; i < 4; ++i) Serve();
    bar->AddCurrComboCoins();
    EXPECT_EQ(paid, std::vector<int>{10});
    EXPECT_EQ(ui->comboCoins, 10) << "the display has counted them already";
    EXPECT_EQ(Lit(), 0);
    // Longer than the window, so a chain that was still alive would pay a second time here.
    Step(3.0);
    EXPECT_EQ(paid, std::vector<int>{10}) << "the chain is not paid twice";
}

TEST_F(Combo, APausedTierFreezesTheWindow) {
    ShowBar();
    for (int i = 0; i < 3; ++i) Serve();
    // Leaves 1.3 s of the window. The 5 s of pause must not use it up, and the 2 s after the
    // resume must.
    Step(1.0);
    kitchentest::Pause(true);
    const float fill = bar->fill->fillAmount, left = bar->currTime;
    Step(5.0);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, fill);
    EXPECT_FLOAT_EQ(bar->currTime, left);
    EXPECT_TRUE(paid.empty());
    kitchentest::Pause(false);
    Step(2.0);
    EXPECT_EQ(paid, std::vector<int>{5});
}

TEST_F(Combo, TheWindowAndTheFlameFollowTheComboTwister) {
    struct Case {
        const char* name;
        bool chosen;
        bool onLater;  // the twister's state when REFRESH_COMBO_TIME comes, or none
        bool refresh;
        float window;
        bool flame;
    };
    // Each source of the twister has its own window: 2.3 s without one, 7.5 s if chosen before the
    // tier, 6 s if switched on during it, and 4 s after it was switched off.
    const Case cases[] = {
        {"none", false, false, false, 2.3f, false},
        {"chosen before the tier", true, true, false, 7.5f, true},
        {"added in a pause or a timed one on", false, true, true, 6.0f, true},
        {"a timed one ended", true, false, true, 4.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowBar({.isComboTwistOn = c.chosen});
        Serve();
        Step(0.2);
        const float left = bar->currTime;
        if (c.refresh) {
            Logic()->BoostInfo.isComboTwistOn = c.onLater;
            EventMgr::TriggerEvent(EventType::REFRESH_COMBO_TIME);
            EXPECT_FLOAT_EQ(bar->currTime, left) << "the running window is not restarted";
            // The new length applies from the next dish on. The running window keeps its remaining
            // time, and this dish fills it to the new length.
            Serve();
        }
        EXPECT_FLOAT_EQ(bar->comboTime, c.window);
        EXPECT_FLOAT_EQ(bar->currTime, c.refresh ? c.window : left);
        EXPECT_EQ(bar->fire->gameObject()->activeSelf(), c.flame);
        if (c.flame) {
            // The flame animation has to be looped, as it burns for as long as the twister is on.
            auto entry = bar->fire->GetCurrent(0);
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->Name(), "fire");
            EXPECT_TRUE(entry->Loop());
        }
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
}

// Six dishes give a progress of 6, although the chain restarts after five: the task counts dishes
// and not chain length. With another event task in the save, nothing is counted.
TEST_F(Combo, TheDailyComboTaskCountsEveryServedDish) {
    namespace fs = std::filesystem;
    // A task list whose second event task is the combo task.
    const fs::path configs = game.harness.dataDir() / "task-configs";
    fs::create_directories(configs);
    // The fixture configs are copied first and then only the task list is overwritten, so the
    // loader finds the other configs as usual.
    fs::copy(fs::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures/configs", configs / "configs",
             fs::copy_options::recursive);
    std::ofstream(configs / "configs/dailyreward/TaskConfig.json") << R"({"type": "TaskConfig",
        "eventTasks": [{"type": 0, "target": 5}, {"type": 1, "target": 10}],
        "boostTasks": [{"type": 0, "target": 1}], "resTasks": [{"resIndex": 0, "target": 1}]})";
    GlobalValues values(std::make_shared<ConfigLoader>(configs));
    SaveManager& save = game.gm.SaveManager();
    // Makes the bar see this save and these values until the end of the test.
    GameContext::Override context(GameContext{.logic = Logic(), .save = &save, .values = &values});

    struct Case {
        const char* name;
        // An index into eventTasks above; entry 1 is the combo task.
        int eventTask;
        int counted;
    };
    for (const Case& c : {Case{"combo task", 1, 6}, Case{"another event task", 0, 0}}) {
        SCOPED_TRACE(c.name);
        // New task data for each case, so the progress starts at 0.
        save.GiftData.taskData = TaskData{};
        save.GiftData.taskData->eventTask = c.eventTask;
        ShowBar();
        for (int i = 0; i < 6; ++i) Serve();  // the sixth restarts the full chain
        EXPECT_EQ(save.GiftData.taskData->Progress(0), c.counted);
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
}

}  // namespace
