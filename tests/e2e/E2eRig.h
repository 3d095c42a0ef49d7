#pragma once
// The game as it starts up, driven headless: fixed frames, the real scenes and bundles, taps by
// object path and pictures of the screen. HOTPLATE_SCREENSHOT_DIR keeps the pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameComponents.h"
#include "MainRoadComponents.h"
#include "MyFramework/AssetBundleMgr.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiRenderer.h"
#include "level/customers/Character.h"
#include "state/GameManager.h"

class E2eRig {
public:
    // How the screen is drawn: every frame as the game does, or only for a picture (a long tier
    // runs much faster without a renderer).
    enum class Drawing { EveryFrame, OnlyForShots };

    explicit E2eRig(Drawing drawing = Drawing::EveryFrame)
        : renderer(drawing == Drawing::EveryFrame ? engine::Renderer::CreateHeadless(1280, 720) : nullptr),
          ui(renderer ? std::make_unique<engine::UiRenderer>(harness.runtime(), *renderer) : nullptr) {
        GameManager::Instance().ResetForTests();
        AssetBundleMgr::Instance().Clear();
        RegisterGameComponents();
        harness.runtime().onSceneLoaded = [this](const std::string& name) { scenes.push_back(name); };
        StartMainRoad(harness.runtime());
    }
    virtual ~E2eRig() {
        GameManager::Instance().ResetForTests();
        AssetBundleMgr::Instance().Clear();
    }
    E2eRig(const E2eRig&) = delete;
    E2eRig& operator=(const E2eRig&) = delete;

    // The scene loaded last, empty before the first.
    std::string Scene() const { return scenes.empty() ? std::string() : scenes.back(); }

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

    // The start screen has loaded the bundles once its Play button settles.
    static constexpr const char* kPlay = "Canvas/StartPanel/buttons/btn_Start";
    bool StepUntilPlaySettles() {
        return StepUntil([] {
            auto* b = engine::GameObject::FindInScenes(kPlay);
            return b && !engine::GameObject::FindInScenes("Canvas/StartPanel/s_Progress") &&
                   std::abs(b->rectTransform()->localScale.x - 1.0f) < 1e-3f;
        });
    }

    std::filesystem::path Shot(const std::string& name) {
        namespace fs = std::filesystem;
        const char* dir = std::getenv("HOTPLATE_SCREENSHOT_DIR");
        fs::path path = (dir && *dir ? fs::path(dir) : harness.dataDir()) / (name + ".png");
        std::unique_ptr<engine::Renderer> once;
        std::unique_ptr<engine::UiRenderer> onceUi;
        engine::UiRenderer* drawer = ui.get();
        if (!drawer) {
            once = engine::Renderer::CreateHeadless(1280, 720);
            onceUi = std::make_unique<engine::UiRenderer>(harness.runtime(), *once);
            drawer = onceUi.get();
        }
        drawer->RequestScreenshot(path.string());
        harness.Step();
        EXPECT_TRUE(drawer->lastScreenshotOk()) << path;
        EXPECT_GT(fs::file_size(path), 10'000u) << path << " looks empty";
        return path;
    }

    // The level's customers, and those standing at the counter with their order up.
    static std::vector<Character*> Customers() {
        auto* area = engine::GameObject::FindInScenes("Canvas/GamePanel/Customers");
        return area ? area->GetComponentsInChildren<Character>() : std::vector<Character*>{};
    }
    static bool IsWaiting(const Character* c) {
        return c->InState({StateID::WaitHappy_State, StateID::WaitNormal_State, StateID::WaitAngry_State});
    }
    static int Waiting() {
        int n = 0;
        for (auto* c : Customers())
            if (IsWaiting(c)) ++n;
        return n;
    }

    engine::testing::Harness harness;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiRenderer> ui;
    engine::EventSystem events{harness.runtime()};
    std::vector<std::string> scenes;
};
