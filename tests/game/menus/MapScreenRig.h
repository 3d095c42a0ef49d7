#pragma once
// The map screen on the real scene and map templates, headless on fixed frames and a fake clock, with
// the saved records prepared before the scene is built.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/Harness.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/MapConfig.h"
#include "state/save/RecordLists.h"
#include "support/GameTexts.h"
#include "ui/menus/MainPanel.h"
#include "ui/menus/MapView.h"

class MapScreenRig {
public:
    MapScreenRig() {
        RegisterGameComponents();
        AssetBundleMgr::Instance().Clear();
        Restart();
        previousSink_ =
            engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { logs.emplace_back(m); });
        EventMgr::AddEventListener(EventType::SHOW_LEVEL_POPUP, asked);
        MainPanel::openLevelUp = [this](engine::GameObject*, std::function<void()> done) {
            levelUps.push_back(harness.framesStepped());
            claim = std::move(done);
            return true;
        };
    }
    virtual ~MapScreenRig() {
        EventMgr::RemoveEventListener(EventType::SHOW_LEVEL_POPUP, asked);
        MainPanel::openLevelUp = nullptr;
        engine::Log::SetSink(previousSink_);
        gm.Reset();
        AssetBundleMgr::Instance().Clear();
    }
    MapScreenRig(const MapScreenRig&) = delete;
    MapScreenRig& operator=(const MapScreenRig&) = delete;

    // The game started again, with no scene shown: on new records, or on those saved so far.
    void Restart(bool fresh = true) {
        CloseScene();
        gm.Reset();
        if (fresh) std::filesystem::remove_all(harness.dataDir() / "Save");
        gm.services().loadScene = [](const std::string&) {};
        gm.Init();
        // The map's texts are checked in English, on the tables an earlier suite may have swapped.
        testsupport::GameTexts::Use("English");
    }

    void CloseScene() {
        for (const auto& root : harness.scene().roots()) engine::Destroy(root.get());
        harness.Step();
    }

    SaveManager& save() { return gm.SaveManager(); }
    GlobalValues& values() { return gm.GlobalValues(); }

    // Puts the frontier of the first map on the level with that configured number.
    void SetProgressLevel(int level, int tiersWon = 0) {
        for (int r = 0; r < values().RestaurantCount(0); ++r) {
            auto config = values().GetMapConfig(r);
            for (int p = 0; config && p < config->LevelCount(); ++p) {
                if (config->LevelAt(p)->levelIndex != level) continue;
                save().GameData.currMap = 0;
                GrowToIndex(save().GameData.mapList, 0).currRestaurant = r;
                RestaurantData& record = save().GetRestaurantData(0, r);
                record.isUnlocked = true;
                record.currLevelIndex = p;
                auto& tiers = GrowToSize(record.levels, static_cast<size_t>(p) + 1);
                tiers[p] = tiersWon;
                ASSERT_EQ(values().GetCurrentLevel(), level);
                return;
            }
        }
        FAIL() << "no level " << level;
    }

    // Builds the scene (the entry checks run), then plays its first frame unless asked not to.
    MainPanel* Open(bool firstFrame = true) {
        std::string error;
        EXPECT_TRUE(engine::AssetDatabase::Default().BuildScene("Main", harness.scene(), &error)) << error;
        // The panel shows the map in its first frame; the houses start in the next.
        if (firstFrame) harness.Step(2);
        opened = harness.framesStepped();
        auto* go = engine::GameObject::FindInScenes("Canvas/MainPanel");
        return go ? go->GetComponent<MainPanel>() : nullptr;
    }

    static bool Shown(const char* button) {
        auto* go = engine::GameObject::FindInScenes(
            std::string("Canvas/MainPanel/ButtonScroll/Viewport/Content/") + button);
        return go && go->activeSelf();
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Seconds since the panel opened.
    double Since() const { return static_cast<double>(harness.framesStepped() - opened) / 60.0; }

    // The records as a restart would read them.
    static SaveManager Reread() { return SaveManager(nullptr); }

    engine::testing::Harness harness;
    GameManager& gm = GameManager::Instance();
    std::vector<std::string> logs;
    std::vector<int> shown;
    std::vector<int64_t> levelUps;
    std::function<void()> claim;
    engine::EventSystem events{harness.runtime()};
    int64_t opened = 0;
    CallBack<int> asked{static_cast<engine::Object*>(nullptr), "MapScreenRig.asked",
                        [this](int r) { shown.push_back(r); }};

private:
    engine::Log::Sink previousSink_;
};
