#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "MainRoadComponents.h"
#include "MyFramework/AssetBundleMgr.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace {

// The game's own scenes and content, from the first scene on, in a fresh data folder.
class GameManagerFlow : public ::testing::Test {
protected:
    GameManagerFlow() {
        GameManager::Instance().ResetForTests();
        AssetBundleMgr::Instance().Clear();
        harness.runtime().onSceneLoaded = [this](const std::string& name) { scenes.push_back(name); };
        StartMainRoad(harness.runtime());
    }
    ~GameManagerFlow() override {
        GameManager::Instance().ResetForTests();
        AssetBundleMgr::Instance().Clear();
    }
    // The bar has gone and Play has popped in.
    bool PlayShown() {
        auto* play = engine::GameObject::FindInScenes("Canvas/StartPanel/buttons/btn_Start");
        return !engine::GameObject::FindInScenes("Canvas/StartPanel/s_Progress") && play &&
               std::abs(play->rectTransform()->localScale.x - 1.0f) < 1e-3f;
    }

    // Bundles are read on a worker thread: give it real time between frames.
    bool StepUntilShown() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            harness.Step();
            if (PlayShown()) {
                // Play listens once its pop-in (about half a second) has ended.
                harness.StepSeconds(1.0);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    engine::testing::Harness harness;
    engine::EventSystem events{harness.runtime()};
    std::vector<std::string> scenes;
};

TEST_F(GameManagerFlow, ANewPlayerGoesFromStartThroughTheLoadingSceneIntoTheFirstTier) {
    ASSERT_TRUE(StepUntilShown());
    EXPECT_EQ(scenes, std::vector<std::string>{"Start"});
    ASSERT_TRUE(events.Tap("Canvas/StartPanel/buttons/btn_Start"));
    EXPECT_TRUE(harness.StepUntil([&] { return !scenes.empty() && scenes.back() == "Game"; }, 600));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "Progress", "Game"}));

    GameLogic* logic = GameManager::Instance().GameLogic();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->Index, (LevelIndex{0, 0, 0, 0}));
    EXPECT_EQ(::SaveManager().AccountData.energy, 4) << "the entry's energy is on file";
}

TEST_F(GameManagerFlow, ARefusedEntryGivesTheScreenBackAndOffersEnergy) {
    int offers = 0;
    GameManager::Instance().services().openEnergyPopup = [&] { ++offers; };
    ASSERT_TRUE(StepUntilShown());
    GameManager::Instance().SaveManager().AccountData.energy = 0;
    ASSERT_TRUE(events.Tap("Canvas/StartPanel/buttons/btn_Start"));
    harness.Step(3);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(scenes, std::vector<std::string>{"Start"});
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/StartPanel/mask"), nullptr)
        << "the screen is not left blocked";
    ASSERT_TRUE(events.Tap("Canvas/StartPanel/buttons/btn_Start")) << "Play answers again";
    harness.Step(2);
    EXPECT_EQ(offers, 2);
}

}  // namespace
