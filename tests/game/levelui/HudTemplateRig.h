/*
 * Builds a running game, shows the level display in it and records what comes out: combo payments,
 * log lines and the start of the tier. SetUp prepares the game and the process-wide services, Show
 * then creates the display, and StartTier steps the game until the start event arrives. Event
 * listeners, the log sink and the overlay hook are shared by the whole process, so TearDown puts
 * them back for the next test.
 */
#pragma once
// The real head-up display template over the fixture game, with its own combo bar and boost
// parts, the sounds and icons it plays, the phone's vibration recorded and the tutorial overlay
// stubbed out (every step is taken as shown).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "game/kitchen/KitchenTestUtil.h"
#include "game/state/GameManagerTestSupport.h"
#include "platform/device/RecordingDevice.h"
#include "services/PlatformServices.h"
#include "state/GameLogic.h"
#include "ui/level/GameUI.h"
#include "ui/level/LevelGuide.h"
#include "ui/level/LevelUiComponents.h"

class HudTemplateRig : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // Listeners left by an earlier test go first, before the game and this fixture add their
        // own.
        EventMgr::ClearAllForTests();
        RegisterLevelUiComponents();
        game.gm.Init();
        game.gm.TempPlayGame(0, 0, 0);
        ASSERT_NE(Logic(), nullptr);
        fs::create_directories(dir / "resources/Audios");
        // Only these two folders are copied into the test's own data directory, and the copy runs
        // before the asset database over it is handed to Util and AudioMgr.
        for (const char* shared : {"rewardicons", "resources/Audios/Effect"})
            fs::copy(fs::path(HOTPLATE_SOURCE_DIR) / "assets" / shared, dir / shared,
                     fs::copy_options::recursive);
        Util::SetAssets(&assets);
        AudioMgr::Instance().SetAssets(&assets);
        AudioMgr::Instance().SetupAudio(true, true);
        PlatformServices::Instance().Install({.device = &device});
        overlay = LevelGuide::Show();
        // Show() returns a reference to the hook, so assigning to it replaces the overlay for all
        // callers. The stub drops the completion callback without running it.
        LevelGuide::Show() = [](engine::GameObject*, const LevelGuideStep&, std::function<void()>) {
            return true;
        };
        // Errors land in both lists, other messages only in logged. The sink captures this, so it
        // must be replaced before the fixture dies.
        previousSink = engine::Log::SetSink([this](engine::LogLevel l, std::string_view m) {
            if (l == engine::LogLevel::Error) errors.emplace_back(m);
            logged.emplace_back(m);
        });
        EventMgr::AddEventListener(EventType::ON_GET_COMBO_COINS,
                                   kitchentest::Listen<int>([this](int c) { paid.push_back(c); }));
        EventMgr::AddEventListener(EventType::START_GAME, kitchentest::Listen<>([this] { started = true; }));
    }
    void TearDown() override {
        // Destroyed and stepped first, while the assets, device and log sink are still in place
        // for whatever the display does as it goes.
        if (root) engine::Destroy(root);
        game.harness.Step();
        LevelGuide::Show() = overlay;
        PlatformServices::Instance().Reset();
        Util::SetAssets(nullptr);
        AudioMgr::Instance().SetAssets(nullptr);
        engine::Log::SetSink(previousSink);
        EventMgr::ClearAllForTests();
    }

    GameLogic* Logic() { return game.gm.GameLogic(); }

    // The display of a customers tier with these boosts, one frame in.
    GameUI* Show(BoostInfo boosts = {}, int adBoost = -1) {
        // The tier and the boosts are set before the template is instantiated, so the display
        // finds them from its first moment. Call this once per test: root keeps a single canvas
        // for TearDown to destroy.
        LevelPart tier;
        tier.customerCount = 5;
        Logic()->LevelConfig = tier;
        Logic()->SetBoostInfo(boosts, adBoost);
        root = engine::GameObject::Create("Canvas");
        std::string error;
        auto tpl = engine::AssetDatabase(std::filesystem::path(HOTPLATE_SOURCE_DIR) / "assets")
                       .LoadTemplate("prefabs/panels/GameUI", &error);
        EXPECT_TRUE(tpl) << error;
        ui = tpl->Instantiate(root)->GetComponent<GameUI>();
        game.harness.Step();
        return ui;
    }
    // Banner, advertisement-boost intro and boost fly-ins played: the tier runs.
    void StartTier() {
        // Gives up after 600 steps. A failed ASSERT leaves only this helper, so the calling test
        // carries on.
        game.harness.StepUntil([this] { return started; }, 10 * 60);
        ASSERT_TRUE(started) << "the tier did not start";
    }
    // The path is relative to the display's own object. Show must have run, as ui is null until
    // then.
    engine::GameObject* Find(const std::string& path) { return ui->gameObject()->Find(path); }

    // Declaration order matters: dir is derived from game's harness and assets from dir, so game
    // has to be built first and is destroyed last.
    GameStart game;
    std::unique_ptr<engine::AudioSystem> audio = engine::AudioSystem::Silent();
    std::filesystem::path dir = game.harness.dataDir() / "hud-assets";
    engine::AssetDatabase assets{dir};
    platform::RecordingDevice device;
    engine::GameObject* root = nullptr;
    GameUI* ui = nullptr;
    std::vector<int> paid;
    std::vector<std::string> errors, logged;
    bool started = false;
    LevelGuide::ShowFn overlay;
    engine::Log::Sink previousSink;
};
