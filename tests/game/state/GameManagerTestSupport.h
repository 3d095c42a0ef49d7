#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/testing/Harness.h"
#include "state/GameManager.h"

// The running game on the fixture configuration (two maps of 5 and 4 restaurants), in a fresh
// data folder, with the service calls of the main road recorded.
class GameStart {
public:
    GameStart() : previousAssets_(engine::Paths::AssetsPath()) {
        engine::Paths::SetAssetsPath(std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures");
        gm.Reset();
        auto& s = gm.services();
        s.loadScene = [this](const std::string& name) { calls.push_back("scene " + name); };
        s.setupAudio = [this](bool music, bool effect) {
            calls.push_back(std::string("audio ") + (music ? "on" : "off") + "/" + (effect ? "on" : "off"));
        };
        s.initAdSDK = [this] { calls.push_back("ads"); };
        s.createLogin = [this] { calls.push_back("login"); };
        s.useBoost = [this](BoostType t, int level, int tier) {
            calls.push_back("boost " + std::to_string(static_cast<int>(t)) + " " + std::to_string(level) +
                            "/" + std::to_string(tier));
        };
        s.startLevel = [this](int level, int tier) {
            calls.push_back("start " + std::to_string(level) + "/" + std::to_string(tier));
        };
        s.event = [this](const std::string& name) { calls.push_back("event " + name); };
        // The cover is tested on its own; here it finishes at once.
        s.showTransition = [](std::function<void()> done) { done(); };
    }
    ~GameStart() {
        gm.Reset();
        engine::Paths::SetAssetsPath(previousAssets_);
    }
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    // The calls of one kind ("boost", "event"...), in order.
    std::vector<std::string> Calls(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(kind + " ", 0) == 0 || c == kind) out.push_back(c);
        return out;
    }

    engine::testing::Harness harness;
    GameManager& gm = GameManager::Instance();
    std::vector<std::string> calls;

private:
    std::filesystem::path previousAssets_;
};
