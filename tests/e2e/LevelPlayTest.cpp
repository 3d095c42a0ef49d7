#include <gtest/gtest.h>

#include <string>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/RewardTable.h"
#include "ui/level/GameUI.h"

namespace {

// The first level of the breakfast diner from the start screen: the level screen loads the
// kitchen, plays the goal banner, starts the tier, and decides it once every customer is served.
// HOTPLATE_SCREENSHOT_DIR keeps "level-hud" (mid-tier) and "level-win" (the tier just won).
class LevelPlay : public ::testing::Test, protected E2eRig {
protected:
    LevelPlay() {
        EventMgr::AddEventListener(EventType::START_GAME, started);
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors += std::string(m) + "\n";
        });
    }
    ~LevelPlay() override {
        EventMgr::RemoveEventListener(EventType::START_GAME, started);
        engine::Log::SetSink(previousSink_);
    }

    int starts = 0;
    std::string errors;
    CallBack<> started{static_cast<engine::Object*>(nullptr), "LevelPlay.started", [this] { ++starts; }};

private:
    engine::Log::Sink previousSink_;
};

TEST_F(LevelPlay, TheFirstLevelIsServedToAWinThatIsSavedBeforeTheMap) {
    ASSERT_TRUE(StepUntilPlaySettles());
    auto& gm = GameManager::Instance();
    // The first level's scripted help has run once.
    gm.SaveManager().TimeData.GameGuide1 = true;
    const int coinsBefore = gm.SaveManager().AccountData.GetCoins(0);
    harness.StepSeconds(0.5);
    ASSERT_TRUE(events.Tap(kPlay));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    harness.Step(2);
    EXPECT_TRUE(gm.GlobalValues().IsInGaming);
    if (auto* audio = engine::AudioSystem::Current()) {
        EXPECT_EQ(audio->CountPlayed("room0"), 1);
    }

    auto* hudGo = engine::GameObject::FindInScenes("Canvas/GameUI");
    ASSERT_NE(hudGo, nullptr);
    GameUI* hud = hudGo->GetComponent<GameUI>();
    ASSERT_NE(hud, nullptr);
    TableMgr* table = gm.GameLogic()->CurrentTable.Get();
    ASSERT_NE(table, nullptr);
    harness.StepSeconds(1.0);
    EXPECT_EQ(starts, 0) << "the banner is still up";
    harness.StepSeconds(1.7);
    EXPECT_EQ(starts, 1);

    bool shot = false, candyTried = false;
    for (int f = 0; f < 240 * 60 && !hud->Ended(); f += 6) {
        PlayOnce(table);
        harness.Step(5);
        if (!candyTried && Waiting() >= 1) {
            // A reward popup closing mid-tier refreshes the candy button without a second handler.
            candyTried = true;
            auto& boosts = *gm.SaveManager().AccountData.boostData;
            boosts.magicCandyCount = 3;
            const RewardTable granted{{RewardType::Candy, 3}};
            EventMgr::TriggerEvent<RewardTable, bool>(EventType::ON_GET_REWARD, granted, true);
            hud->candyObj->onClick.Invoke();
            EXPECT_EQ(boosts.magicCandyCount, 2);
        }
        if (!shot && Waiting() >= 1 && Customers().size() >= 2) {
            harness.StepSeconds(0.8);  // the last order bubble pops up
            Shot("level-hud");
            shot = true;
        }
    }
    ASSERT_TRUE(hud->Ended()) << "the tier was never decided";
    EXPECT_TRUE(shot) << "never a busy counter";
    harness.StepSeconds(0.9);
    Shot("level-win");
    ASSERT_TRUE(StepUntil([&] { return gm.GlobalValues().WinGameData.has_value(); }, 5));
    EXPECT_TRUE(hud->_isPause);

    // The win popup, then Continue leads where a win returns.
    ASSERT_TRUE(
        StepUntil([] { return engine::GameObject::FindInScenes("Canvas/WinPopup(Clone)") != nullptr; }, 5));
    harness.StepSeconds(2.6);  // Continue comes in last
    Shot("level-win-popup");
    ASSERT_TRUE(events.Tap("Canvas/WinPopup(Clone)/Bar/btn_Continue"));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Main"; }));
    EXPECT_FALSE(gm.GlobalValues().IsInGaming);

    const ::WinGameData& win = *gm.GlobalValues().WinGameData;
    EXPECT_EQ(win.lastPlayedLevel.resIndex, 0);
    EXPECT_EQ(win.lastPlayedLevel.partIndex, 0);
    EXPECT_EQ(win.exp, 35);
    EXPECT_GT(win.totalGetCoins, 0);
    ::SaveManager saved;  // what the files hold
    EXPECT_EQ(saved.AccountData.GetCoins(0), coinsBefore + win.totalGetCoins);
    const RestaurantData& diner = saved.GetRestaurantData(0, 0);
    ASSERT_TRUE(diner.levels && !diner.levels->empty());
    EXPECT_EQ((*diner.levels)[0], 1) << "tier 1 of level 1 is won";
}

}  // namespace
