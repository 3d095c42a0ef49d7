#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
class FlowRig {
public:
    FlowRig() {
        GameManager::Instance().Reset();
        AssetBundleMgr::Instance().Clear();
        harness.runtime().onSceneLoaded = [this](const std::string& name) { scenes.push_back(name); };
        StartMainRoad(harness.runtime());
    }
    virtual ~FlowRig() {
        GameManager::Instance().Reset();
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

class GameManagerFlow : public ::testing::Test, protected FlowRig {};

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

// The start screen's three ways on: a returning player, a player already logged in, and a login
// whose cloud copy brings the first keys.
TEST(GameManagerStart, StartScreenPaths) {
    struct Case {
        const char* name;
        int localKeys;     // on this device before the start screen decides
        bool loggedIn;     // logged in before the start screen shows
        bool tapLogin;     // logs in on the start screen
        int cloudKeys;     // what the cloud read brings (0: nothing newer)
        const char* next;  // the scene Play leads to
    } cases[] = {
        {"returning player", 4, false, false, 0, "Main"},
        {"logged in, cloud not newer", 0, true, false, 0, "Progress"},
        {"logged in, cloud brings keys", 0, true, false, 6, "Main"},
        {"login brings keys", 0, false, true, 6, "Main"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rig = std::make_unique<FlowRig>();
        auto& harness = rig->harness;
        auto& events = rig->events;
        auto& scenes = rig->scenes;
        harness.Step(2);
        ASSERT_TRUE(GameManager::Instance().HasSaveManager());
        GameManager::Instance().SaveManager().GameData.keyCount = c.localKeys;
        std::vector<std::string> reads;
        int uploads = 0;
        bool loggedIn = c.loggedIn;
        auto& services = GameManager::Instance().services();
        services.isLoggedIn = [&] { return loggedIn; };
        services.userId = [&] { return loggedIn ? std::string("u1") : std::string(); };
        services.login = [&](std::function<void(const std::string&)> ok) {
            loggedIn = true;
            ok("u1");
        };
        services.readCloud = [&](const std::string& user, std::function<void()> done) {
            reads.push_back(user);
            if (c.cloudKeys > GameManager::Instance().SaveManager().GameData.keyCount)
                GameManager::Instance().SaveManager().GameData.keyCount = c.cloudKeys;
            done();
        };
        services.uploadSave = [&] { ++uploads; };

        ASSERT_TRUE(rig->StepUntilShown());
        if (c.tapLogin) {
            ASSERT_TRUE(events.Tap("Canvas/StartPanel/buttons/btn_Login"));
            harness.StepSeconds(1.0);
        }
        const bool readsCloud = c.loggedIn || c.tapLogin;
        EXPECT_EQ(reads, readsCloud ? std::vector<std::string>{"u1"} : std::vector<std::string>{});
        EXPECT_EQ(uploads, 0) << "the read uploads when the local copy wins; nothing is sent before it";
        ASSERT_TRUE(events.Tap("Canvas/StartPanel/buttons/btn_Start"));
        EXPECT_TRUE(harness.StepUntil([&] { return scenes.back() != "Start"; }, 300));
        EXPECT_EQ(scenes.back(), c.next);
        services = {};  // its actions hold this case's locals
    }
}

}  // namespace
