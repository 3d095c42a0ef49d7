#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiRenderer.h"
#include "level/customers/Character.h"
#include "level/customers/CustomerComponents.h"
#include "level/foods/CookElementComponents.h"
#include "level/foods/DrinkElementComponents.h"
#include "level/foods/PlateMakeElementComponents.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/MainRoadComponents.h"
#include "state/SaveManager.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTable = "Canvas/GamePanel/Table0";

// The first level of the breakfast diner, played from the start screen with taps as a player
// would: batter onto the pans, muffins onto the plates, butter on top, serve; coffee from the
// machine. HOTPLATE_SCREENSHOT_DIR keeps the pictures.
class FirstRestaurant : public ::testing::Test {
protected:
    FirstRestaurant() {
        GameManager::Instance().ResetForTests();
        AssetBundleMgr::Instance().Clear();
        // What the game registers at start-up for the level scene.
        RegisterCookElementComponents();
        RegisterDrinkElementComponents();
        RegisterPlateMakeElementComponents();
        RegisterCustomerComponents();
        harness.runtime().onSceneLoaded = [this](const std::string& name) { scene = name; };
        StartMainRoad(harness.runtime());
        EventMgr::AddEventListener(EventType::GAME_GET_COINS, paid);
    }
    ~FirstRestaurant() override {
        EventMgr::RemoveEventListener(EventType::GAME_GET_COINS, paid);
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

    void Tap(const std::string& path) {
        EXPECT_TRUE(events.Tap(std::string(kTable) + "/" + path)) << path;
        harness.Step();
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

    // Customers standing at the counter with their order up.
    int Waiting() const {
        int n = 0;
        for (auto* c : Customers())
            if (c->InState({StateID::WaitHappy_State, StateID::WaitNormal_State, StateID::WaitAngry_State})) ++n;
        return n;
    }
    static std::vector<Character*> Customers() {
        auto* area = engine::GameObject::FindInScenes("Canvas/GamePanel/Customers");
        return area ? area->GetComponentsInChildren<Character>() : std::vector<Character*>{};
    }

    engine::testing::Harness harness;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(1280, 720);
    engine::UiRenderer ui{harness.runtime(), *renderer};
    engine::EventSystem events{harness.runtime()};
    std::string scene;
    int coins = 0;
    CallBack<int> paid{static_cast<engine::Object*>(nullptr), "FirstRestaurant.paid", [this](int c) { coins += c; }};
};

TEST_F(FirstRestaurant, PlayEntersLevelOneWhoseFirstCustomersAreServedByTaps) {
    const char* play = "Canvas/StartPanel/buttons/btn_Start";
    ASSERT_TRUE(StepUntil([&] {
        auto* b = engine::GameObject::FindInScenes(play);
        return b && !engine::GameObject::FindInScenes("Canvas/StartPanel/s_Progress") &&
               std::abs(b->rectTransform()->localScale.x - 1.0f) < 1e-3f;
    }));
    // The first level's scripted help comes with the level screen; without it its customers
    // arrive on their own, as after that help has run once.
    GameManager::Instance().SaveManager().TimeData.GameGuide1 = true;
    harness.StepSeconds(1.0);
    Shot("start");
    ASSERT_TRUE(events.Tap(play));
    ASSERT_TRUE(StepUntil([&] { return scene == "Game"; }));
    harness.Step(2);
    ::GameLogic* logic = GameManager::Instance().GameLogic();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->Index.resIndex, 0);
    EXPECT_EQ(logic->CurrentLevel(), 0);
    EXPECT_EQ(logic->Index.partIndex, 0);

    // What the level screen does with a loaded table when the tier starts.
    auto* tableGo = engine::GameObject::FindInScenes(kTable);
    ASSERT_NE(tableGo, nullptr);
    auto* table = tableGo->GetComponent<TableMgr>();
    ASSERT_NE(table, nullptr);
    table->Init();
    ASSERT_EQ(table->mechineMgrs.size(), 3u);
    EventMgr::TriggerEvent(EventType::START_GAME);
    table->StartGame();
    harness.Step();

    // Two pans of batter; 5 s later the muffins go onto the plates and get their butter, and the
    // pans take the next batter.
    Tap("Selections/Sel0");
    Tap("Selections/Sel0");
    harness.StepSeconds(5.3);
    Tap("PanGroup/Pan2");
    Tap("PanGroup/Pan1");
    Tap("Selections/Sel1");
    Tap("Selections/Sel1");
    Tap("Selections/Sel0");

    // The first customer wants a butter muffin, and pays once it is served.
    ASSERT_TRUE(harness.StepUntil([&] { return Waiting() >= 1; }, 15 * 60));
    Tap("PlateGroup/Plate3");
    harness.StepSeconds(1.0);
    EXPECT_GT(coins, 0) << "nobody paid for a served order";
    const int firstPay = coins;

    // More customers at the counter: the kitchen mid-tier.
    ASSERT_TRUE(harness.StepUntil([&] { return Waiting() >= 2; }, 15 * 60)) << "expected customers waiting";
    harness.StepSeconds(0.8);  // the last one's order bubble pops up
    Shot("restaurant0-kitchen");

    // The second one wants a coffee, which the machine has brewed meanwhile.
    Tap("CoffeeGroup");
    harness.StepSeconds(1.0);
    EXPECT_GT(coins, firstPay) << "the coffee was not paid for";
}

}  // namespace
