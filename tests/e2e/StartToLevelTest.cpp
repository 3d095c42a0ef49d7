#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "MyFramework/AssetBundleMgr.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiRenderer.h"
#include "level/customers/CustomerComponents.h"
#include "level/foods/CookElementComponents.h"
#include "level/foods/DrinkElementComponents.h"
#include "level/foods/PlateMakeElementComponents.h"
#include "level/kitchen/KitchenComponents.h"
#include "state/GameManager.h"
#include "state/MainRoadComponents.h"

namespace fs = std::filesystem;

namespace {

// The real scenes, drawn headless as a player would see them: the start screen, Play, the
// loading screen, the level. HOTPLATE_SCREENSHOT_DIR keeps the pictures.
class StartToLevel : public ::testing::Test {
protected:
    StartToLevel() {
        GameManager::Instance().ResetForTests();
        AssetBundleMgr::Instance().Clear();
        // The level scene's components, as the game registers them at start-up.
        RegisterKitchenComponents();
        RegisterCookElementComponents();
        RegisterDrinkElementComponents();
        RegisterPlateMakeElementComponents();
        RegisterCustomerComponents();
        harness.runtime().onSceneLoaded = [this](const std::string& name) { scenes.push_back(name); };
        StartMainRoad(harness.runtime());
    }
    ~StartToLevel() override {
        GameManager::Instance().ResetForTests();
        AssetBundleMgr::Instance().Clear();
    }

    // Bundles load on a worker thread: allow real time between frames.
    bool StepUntil(const std::function<bool()>& done, double seconds = 20) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            harness.Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    fs::path Shot(const std::string& name) {
        const char* dir = std::getenv("HOTPLATE_SCREENSHOT_DIR");
        fs::path path = (dir && *dir ? fs::path(dir) : harness.dataDir()) / (name + ".png");
        ui.RequestScreenshot(path.string());
        harness.Step();
        EXPECT_TRUE(ui.lastScreenshotOk()) << path;
        EXPECT_GT(fs::file_size(path), 10'000u) << path << " looks empty";
        return path;
    }

    engine::testing::Harness harness;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(1280, 720);
    engine::UiRenderer ui{harness.runtime(), *renderer};
    engine::EventSystem events{harness.runtime()};
    std::vector<std::string> scenes;
};

TEST_F(StartToLevel, PlayGoesThroughTheLoadingScreenWhichWaitsForItsAnimation) {
    const char* play = "Canvas/StartPanel/buttons/btn_Start";
    ASSERT_TRUE(StepUntil([&] {
        auto* b = engine::GameObject::FindInScenes(play);
        return b && !engine::GameObject::FindInScenes("Canvas/StartPanel/s_Progress") &&
               std::abs(b->rectTransform()->localScale.x - 1.0f) < 1e-3f;
    }));
    harness.StepSeconds(1.0);
    Shot("start");
    ASSERT_TRUE(events.Tap(play));

    ASSERT_TRUE(StepUntil([&] { return !scenes.empty() && scenes.back() == "Progress"; }));
    const int64_t arrived = harness.framesStepped();
    harness.StepSeconds(0.5);
    Shot("loading");
    ASSERT_TRUE(StepUntil([&] { return scenes.back() == "Game"; }));
    // The loading animation (1.2 s) plays once before the level may show.
    EXPECT_GE(harness.framesStepped() - arrived, 72);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "Progress", "Game"}));
}

}  // namespace
