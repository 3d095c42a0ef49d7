/*
 * Provides the fixture for the offer tests: a throwaway copy of the assets, a canvas to open
 * popups on and a list of the events raised. The constructor registers the component types and
 * sets the asset database before any popup can be created, then subscribes to the events. Tests go
 * through Open, Find and Claim, and read the results from the save, the event list and
 * FlowStub::calls. The destructor takes the listeners and the database pointer out of the shared
 * managers again.
 */
#pragma once
// The running game with the real offer templates, plus stand-ins for the level-flow and event
// popups the offers hand over to ("LosePopup", "ResurrectionPopup", "GrandSalePopup",
// "FreeDiamondPopup"), which record what they were given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/LocalizationSource.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderer.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/services/ServicesRig.h"
#include "services/SDKApiToolClass.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/LoseType.h"
#include "state/SaveManager.h"
#include "support/GameTexts.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/RewardPopup.h"

// A popup of another part: records the calls the offers make on it.
class FlowStub final : public PopupBase {
public:
    static inline std::vector<std::string> calls;
    const char* TypeName() const override { return "FlowStub"; }
    void SetLoseType(LoseType t, int count) { Record("SetLoseType", t, count); }
    void SetLoseInfo(LoseType t, int count) { Record("SetLoseInfo", t, count); }

private:
    void Record(const char* what, LoseType t, int count) {
        // Gives lines such as "LosePopup(Clone) SetLoseInfo 1 3". One class stands in for several
        // popups, so the object's name is what tells them apart.
        calls.push_back(gameObject()->name() + " " + what + " " + std::to_string(static_cast<int>(t)) + " " +
                        std::to_string(count));
    }
};

using OfferEnglish = testsupport::GameTexts;

// The game's interface assets, with the stand-in popups added.
class StubAssets {
public:
    StubAssets() {
        namespace fs = std::filesystem;
        const fs::path real = HOTPLATE_SOURCE_DIR "/assets";
        // The seed and this object's address keep the folders of different runs apart. A name can
        // still come up again, so leftovers are removed before copying.
        root = fs::temp_directory_path() /
               ("hotplate-offers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::remove_all(root);
        // Copies, not links: the asset database keeps every file it reads inside its root.
        for (const char* dir : {"common", "rewardicons", "resources", "prefabs/popups", "prefabs/panels"}) {
            fs::create_directories(root / dir);
            fs::copy(real / dir, root / dir, fs::copy_options::recursive);
        }
        for (const char* name : {"LosePopup", "ResurrectionPopup", "GrandSalePopup", "FreeDiamondPopup"}) {
            std::ofstream out(root / "prefabs/popups" / (std::string(name) + ".json"));
            // The component name has to match the one OfferRig registers for FlowStub.
            out << R"({"name": ")" << name
                << R"(", "rect": {"anchor": "stretch"}, "components": {"FlowStub": {}}})";
        }
    }
    ~StubAssets() {
        // With an error_code a failed delete is ignored. Without it remove_all could throw, and an
        // exception leaving a destructor ends the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

// Members are built from top to bottom and destroyed in reverse. So the asset folder exists before
// db is built on it and is deleted only after db is gone, and input is built on a runtime that rig
// already holds.
class OfferRig : public ::testing::Test {
protected:
    fwtest::CleanBus bus;
    ServicesRig rig;
    StubAssets stubs;
    engine::AssetDatabase db{stubs.root};
    engine::EventSystem input{rig.harness().runtime()};
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> events;

    OfferRig() {
        RegisterGameComponents();
        engine::ComponentRegistry::Instance()
            .Register<FlowStub>("FlowStub")
            .Base<PopupBase>()
            .Method("SetLoseType", &FlowStub::SetLoseType)
            .Method("SetLoseInfo", &FlowStub::SetLoseInfo);
        FlowStub::calls.clear();
        LocalizationMgr::Instance().Initialize(std::make_shared<OfferEnglish>());
        Util::SetAssets(&db);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->rectTransform()->sizeDelta = {1280, 720};  // the reference canvas, as on screen
        for (auto [type, name] : {std::pair{EventType::TOP_SHOW_SHOP, "TOP_SHOW_SHOP"},
                                  std::pair{EventType::TOP_SHOW_DEFAULT, "TOP_SHOW_DEFAULT"},
                                  std::pair{EventType::TOP_HIDE_ALL, "TOP_HIDE_ALL"},
                                  std::pair{EventType::SHOW_HIDED_POPUP, "SHOW_HIDED_POPUP"},
                                  std::pair{EventType::REFRESH_ACCOUNT, "REFRESH_ACCOUNT"},
                                  std::pair{EventType::ADD_CHANCE, "ADD_CHANCE"}}) {
            // The lambda keeps its own copy of the name, as it is called long after this loop has
            // ended.
            std::string n = name;
            EventMgr::AddEventListener(type, CallBack<>(&events, name, [this, n] { events.push_back(n); }));
        }
        // These events carry a number, which is added to the name: ADD_TIME with 30 is recorded as
        // "ADD_TIME 30".
        for (auto [type, name] : {std::pair{EventType::ADD_TIME, "ADD_TIME"},
                                  std::pair{EventType::ADD_CUSTOMER, "ADD_CUSTOMER"}}) {
            std::string n = name;
            EventMgr::AddEventListener(type, CallBack<int>(&events, name, [this, n](int v) {
                                           events.push_back(n + " " + std::to_string(v));
                                       }));
        }
        EventMgr::AddEventListener(
            EventType::GAME_PAUSE_COUNTINUE, CallBack<bool>(&events, "pause", [this](bool p) {
                // The flag is written as a digit, so resuming the level reads
                // "GAME_PAUSE_COUNTINUE 0".
                events.push_back(std::string("GAME_PAUSE_COUNTINUE ") + (p ? "1" : "0"));
            }));
        save().AccountData.energy = 5;
        // EXPECT is used because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(gm().EnterGame(0, 0, 0, std::nullopt));
        // Tests start outside a level; those that need one set the flag themselves.
        values().IsInGaming = false;
    }
    ~OfferRig() override {
        // Panels still open when the scene goes raise events; nobody here is left to hear them.
        EventMgr::Clear();
        // db still exists here, as members are destroyed after this body. Clearing the pointer now
        // keeps Util from holding a dead database.
        Util::SetAssets(nullptr);
    }

    GameManager& gm() { return rig.game.gm; }
    GlobalValues& values() { return gm().GlobalValues(); }
    SaveManager& save() { return rig.save(); }
    // Dereferences boostData without a check, so the save must already hold boost data.
    BoostData& boosts() { return *save().AccountData.boostData; }

    // With frames set to 0 the popup is returned before its first frame, which leaves room for
    // setters such as SetComplete. A popup that cannot be created fails the test and gives null.
    template <class T>
    T* Open(const char* name, int frames = 1) {
        engine::GameObject* go = Util::CreatePopup(name, canvas);
        EXPECT_NE(go, nullptr) << name;
        rig.Step(frames);
        return go ? go->GetComponent<T>() : nullptr;
    }
    engine::GameObject* Find(const std::string& name) const { return canvas->Find(name); }
    std::vector<RewardPopup*> Rewards() const { return canvas->GetComponentsInChildren<RewardPopup>(true); }
    RewardPopup* Reward() const {
        auto all = Rewards();
        // With several rewards open the last one found counts; with none, null makes Claim fail.
        return all.empty() ? nullptr : all.back();
    }
    // Claims the reward on screen and lets it go.
    void Claim() {
        RewardPopup* r = Reward();
        // ASSERT returns from Claim alone, so the calling test still runs on after this failure.
        ASSERT_NE(r, nullptr);
        r->OnClaimClick();
        rig.harness().StepSeconds(0.5);
    }
    int Count(const std::string& event) const {
        // Compares whole strings, so an event with a value has to be given with it, as in
        // "GAME_PAUSE_COUNTINUE 0".
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // With HOTPLATE_SCREENSHOT_DIR set, writes the screen as it is now; false without the folder.
    bool Shot(const char* file) {
        const char* dir = std::getenv("HOTPLATE_SCREENSHOT_DIR");
        if (!dir || !*dir) return false;
        // The same size as the canvas set up in the constructor, so one canvas unit is one pixel.
        auto renderer = engine::Renderer::CreateHeadless(1280, 720);
        engine::UiRenderer ui(rig.harness().runtime(), *renderer);
        const std::string path = (std::filesystem::path(dir) / file).string();
        // The request comes before the step that draws the frame, and the result is read only
        // after it.
        ui.RequestScreenshot(path);
        rig.Step();
        EXPECT_TRUE(ui.lastScreenshotOk()) << path;
        return true;
    }
};
