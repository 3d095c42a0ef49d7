#pragma once
// The restaurant popup on the game's own assets and records, opened under a "Main"-like canvas
// as a house opens it, with fixed frames, a fake clock and pictures of the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/AssetLocalizationSource.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderer.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/LevelPage.h"
#include "ui/menus/LevelPopup.h"

class LevelPopupRig {
public:
    // The managers outlive a single test, so they are cleared before Init as well as in the
    // destructor; a suite that ran earlier may have left listeners or records behind.
    LevelPopupRig() {
        EventMgr::Clear();
        gm.Reset();
        AssetBundleMgr::Instance().Clear();
        RegisterGameComponents();
        gm.services().loadScene = [this](const std::string& name) { scenes.push_back(name); };
        // Runs the continuation at once, so entering a level finishes inside the click that
        // started it.
        gm.services().showTransition = [](std::function<void()> done) { done(); };
        gm.Init();
        // Other suites may have left the text tables on a source of their own.
        LocalizationMgr::Instance().Initialize(std::make_shared<AssetLocalizationSource>());
        harness.Step(10);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Anchors at both corners with no extra size stretch the canvas over its whole parent.
        canvas->rectTransform()->anchorMin = {0, 0};
        canvas->rectTransform()->anchorMax = {1, 1};
        canvas->rectTransform()->sizeDelta = {0, 0};
        // Every listener gets a name of its own, and static storage keeps the names valid after
        // the constructor returns.
        static const char* const kOps[] = {"rig0", "rig1", "rig2", "rig3"};
        const EventType watched[] = {EventType::TOP_SHOW_DEFAULT, EventType::TOP_HIDE_ALL,
                                     EventType::TOP_SHOW_COIN, EventType::LEVEL_OPEN_BOX};
        for (int i = 0; i < 4; ++i) {
            const EventType e = watched[i];
            EventMgr::AddEventListener(e, CallBack<>(static_cast<engine::Object*>(nullptr), kOps[i],
                                                     [this, e] { raised.push_back(e); }));
        }
    }
    // The body runs before the members are destroyed, so the listeners that hold this, and a play
    // popup hook that may refer to a test's locals, are gone while the harness still exists.
    ~LevelPopupRig() {
        LevelPage::openPlayPopup = nullptr;
        EventMgr::Clear();
        gm.Reset();
        AssetBundleMgr::Instance().Clear();
    }
    // A copy would leave the registered callbacks writing into the first rig.
    LevelPopupRig(const LevelPopupRig&) = delete;
    LevelPopupRig& operator=(const LevelPopupRig&) = delete;

    SaveManager& save() { return gm.SaveManager(); }
    GlobalValues& values() { return gm.GlobalValues(); }
    // Returns a reference into the save, so tests edit the stored record in place before opening
    // the popup.
    RestaurantData& Record(int map = 0, int res = 0) { return save().GetRestaurantData(map, res); }

    // Opens the popup as a house does: the restaurant chosen, then the template by name.
    LevelPopup* Open(int restaurant = 0, double settle = 1.5) {
        values().SetSelectMap(0);
        values().SetSelectRestaurant(restaurant);
        engine::GameObject* go = Util::CreatePopup("LevelPopup", canvas);
        EXPECT_NE(go, nullptr);
        popup = go ? go->GetComponent<LevelPopup>() : nullptr;
        // The default lets the opening finish; tests that look into the middle of a sequence pass
        // less, such as 0.1 or 0.25.
        harness.StepSeconds(settle);
        return popup;
    }
    LevelPage* Page() const { return popup ? popup->Page() : nullptr; }
    bool MaskShown() const { return popup && popup->mask && popup->mask->activeSelf(); }
    // Counts from the rig's construction on, repeats included, so a test interested in one action
    // compares with the number before it.
    int Raised(EventType e) const {
        int n = 0;
        for (EventType r : raised) n += r == e;
        return n;
    }

    std::filesystem::path Shot(const std::string& name) {
        namespace fs = std::filesystem;
        const char* dir = std::getenv("HOTPLATE_SCREENSHOT_DIR");
        // An unset or empty variable falls back to the harness's data directory.
        fs::path path = (dir && *dir ? fs::path(dir) : harness.dataDir()) / (name + ".png");
        auto renderer = engine::Renderer::CreateHeadless(1280, 720);
        engine::UiRenderer ui(harness.runtime(), *renderer);
        ui.RequestScreenshot(path.string());
        // The picture is taken during this frame, so a shot also moves the test's clock on by one
        // step.
        harness.Step();
        EXPECT_TRUE(ui.lastScreenshotOk()) << path;
        return path;
    }

    // Declared ahead of events, which is built from its runtime; members are also destroyed in
    // reverse, so the harness goes last.
    engine::testing::Harness harness;
    GameManager& gm = GameManager::Instance();
    engine::EventSystem events{harness.runtime()};
    engine::GameObject* canvas = nullptr;
    LevelPopup* popup = nullptr;
    std::vector<std::string> scenes;
    std::vector<EventType> raised;
};

// Stands in for the popups the menus open by name and call by a registered method.
class MenuPopupProbe final : public engine::Component {
public:
    const char* TypeName() const override { return "MenuPopupProbe"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void ShowUnlockBar(int level, engine::Vector3 at) {
        calls.push_back("unlock " + std::to_string(level));
        where = at;
    }
    void SetBoostType(BoostType type) { calls.push_back("sale " + std::to_string(static_cast<int>(type))); }
    // Static, because the test holds no pointer to the probe that a menu creates; the calls can
    // still be read after that popup is gone.
    static inline std::vector<std::string> calls;
    static inline engine::Vector3 where;
};

// The stand-in popups of tests/fixtures/menus, found by name while it lives.
class FixturePopups {
public:
    FixturePopups() : db_(std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures/menus") {
        engine::ComponentRegistry::Instance()
            .Register<MenuPopupProbe>("MenuPopupProbe")
            .Method("ShowUnlockBar", &MenuPopupProbe::ShowUnlockBar)
            .Method("SetBoostType", &MenuPopupProbe::SetBoostType);
        MenuPopupProbe::calls.clear();
        // Util is handed the address of a member, so this object must not be copied and has to
        // withdraw the pointer when it is destroyed.
        Util::SetAssets(&db_);
    }
    ~FixturePopups() { Util::SetAssets(nullptr); }
    FixturePopups(const FixturePopups&) = delete;
    FixturePopups& operator=(const FixturePopups&) = delete;

private:
    engine::AssetDatabase db_;
};
