/*
 * Sets up a running level on fixture data for the tests of popups shown around a defeat. The
 * constructor copies the popup templates into a private folder, points Util at a database over
 * that folder, replaces the scene transition with a recorder, enters a level, and only then starts
 * listening to events. Tests shape the level with SetTier() or the progress with SetLevel(), open
 * popups under the shared canvas, and read the results from loads and events.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/LocalizationSource.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/services/ServicesRig.h"
#include "services/SDKApiToolClass.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "support/GameTexts.h"

namespace losetest {

using EnglishTable = testsupport::GameTexts;

// The game on the fixture configuration with copies of the game's popup templates (a test can
// remove one, and a shop popup not built yet is a small stand-in); a level context of the first tier, scene
// loads recorded instead of run, and the level events the popups post counted.
class LoseRig : public ::testing::Test {
protected:
    fwtest::CleanBus bus;
    // Must stay above dir and input: members are built in the order they are declared, and both
    // take their values from the rig.
    ServicesRig rig;
    std::filesystem::path dir = rig.harness().dataDir() / "lose-assets";
    std::unique_ptr<engine::AssetDatabase> db;
    engine::EventSystem input{rig.harness().runtime()};
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> loads;
    std::vector<std::string> events;  // "ADD_TIME 30", "RESUME", "TOP_HIDE_ALL", ...

    LoseRig() {
        RegisterGameComponents();
        namespace fs = std::filesystem;
        for (const char* shared : {"prefabs/popups", "prefabs/panels/shop", "common", "rewardicons"}) {
            fs::create_directories(dir / shared);
            fs::copy(fs::path(HOTPLATE_SOURCE_DIR) / "assets" / shared, dir / shared,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        for (const char* shop : {"BuyDiamondPopup", "BoosterPackPopup", "BuyEnergyPopup"})
            if (!fs::exists(dir / "prefabs/popups" / (std::string(shop) + ".json"))) StandIn(shop);
        db = std::make_unique<engine::AssetDatabase>(dir);
        // Util gets a plain pointer while db keeps ownership, so it has to be told whenever db is
        // replaced or about to go away.
        Util::SetAssets(db.get());
        LocalizationMgr::Instance().Initialize(std::make_shared<EnglishTable>());
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // The function passed in is never called, so nothing waiting on the transition goes on;
        // only the target scene's name is kept.
        gm().services().showTransition = [this](std::function<void()>) {
            loads.push_back(gm().TargetScene());
        };
        save().AccountData.energy = 5;
        // EXPECT is used because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(gm().EnterGame(0, 0, 0, std::nullopt));
        // Forgets any load recorded while entering the game. The listeners are added after this
        // for the same reason: tests start with both lists empty.
        loads.clear();
        Listen<int>(EventType::ADD_TIME, "ADD_TIME");
        Listen<int>(EventType::ADD_CUSTOMER, "ADD_CUSTOMER");
        Listen<>(EventType::ADD_CHANCE, "ADD_CHANCE");
        Listen<>(EventType::TOP_HIDE_ALL, "TOP_HIDE_ALL");
        Listen<>(EventType::TOP_SHOW_SHOP, "TOP_SHOW_SHOP");
        Listen<>(EventType::REFRESH_ACCOUNT, "REFRESH_ACCOUNT");
        EventMgr::AddEventListener(
            EventType::GAME_PAUSE_COUNTINUE,
            CallBack<bool>(this, "pause", [this](bool p) { events.push_back(p ? "PAUSE" : "RESUME"); }));
    }
    ~LoseRig() override {
        if (canvas) engine::Destroy(canvas);
        // The step carries out the canvas's destruction while the templates are still set. The
        // database itself is freed after this body, when Util no longer points to it.
        rig.Step();
        Util::SetAssets(nullptr);
    }

    // Adds the event's arguments to its name, separated by spaces: ADD_TIME with 30 is stored as
    // "ADD_TIME 30", and an event without arguments as the bare name. The lambda keeps the name
    // pointer itself, so pass a string literal or something that outlives the listener.
    template <class... A>
    void Listen(EventType e, const char* name) {
        EventMgr::AddEventListener(e, CallBack<A...>(this, name, [this, name](A... a) {
                                       std::string s = name;
                                       ((s += " " + std::to_string(a)), ...);
                                       events.push_back(s);
                                   }));
    }
    // A popup that only opens and closes.
    void StandIn(const std::string& name) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a database is opened on the folder.
        std::ofstream(dir / "prefabs/popups" / (name + ".json"))
            << R"({"rect": {"anchor": "stretch"}, "components": {"PopupBase": {"bar": "Bar", "btn_Close": "Bar/btn_Close"}},
                 "children": [{"name": "Bar", "rect": {"anchor": "center", "size": [200, 200]},
                               "children": [{"name": "btn_Close", "components": {"Image": {}, "Button": {}}}]}]})";
    }
    void RemoveTemplate(const std::string& name) {
        std::filesystem::remove(dir / "prefabs/popups" / (name + ".json"));
        // A new database is opened so that a template already loaded cannot still be served.
        // Assigning it frees the old one, hence the immediate SetAssets.
        db = std::make_unique<engine::AssetDatabase>(dir);
        Util::SetAssets(db.get());
    }

    GameManager& gm() { return rig.game.gm; }
    GlobalValues& values() { return gm().GlobalValues(); }
    SaveManager& save() { return rig.save(); }
    GameLogic& logic() { return *gm().GameLogic(); }
    BoostData& boosts() { return *save().AccountData.boostData; }

    // Replaces the whole level part: whatever is not given here goes back to its default,
    // including settings from an earlier call.
    void SetTier(LevelTarget target, int customers = 0) {
        LevelPart part;
        part.winTarget = target;
        part.customerCount = customers;
        logic().LevelConfig = part;
    }
    // The fixture restaurant's last levels are 5 and 6 in its second key box: the frontier on 6,
    // or past it, with `tiers` won of level 6 gives progress level 6 or 7 with those tiers done.
    void SetLevel(int level, int tiers) {
        RestaurantData& record = save().GetRestaurantData(0, 0);
        // Three plain levels (0 to 2) and two boxes of two make seven, so the last box holds
        // levels 5 and 6. SetLevel(6, 2) leaves level 6 with two tiers won and the frontier on it;
        // SetLevel(7, 3) moves the frontier past the end.
        record.levels = std::vector<int32_t>(3, 3);
        record.boxDataList = std::vector<BoxData>(2);
        (*record.boxDataList)[0].levels = std::vector<int32_t>{3, 3};
        (*record.boxDataList)[1].levels = std::vector<int32_t>{3, tiers};
        record.currLevelIndex = level == 6 ? 6 : 7;
        int t = -1;
        // Reads the progress back through the game's own calculation, so a level other than 6 or
        // 7, or tiers that do not fit it, fails here. Starting t at -1 shows that it was really
        // written.
        ASSERT_EQ(values().GetCurrentLevel(t), level);
        ASSERT_EQ(t, tiers);
    }
    engine::GameObject* Popup(const std::string& name) const { return canvas->Find(name + "(Clone)"); }
    bool Tap(engine::GameObject* go) { return go && input.Tap(go); }
    // Compares whole strings: "ADD_TIME" does not count an entry "ADD_TIME 30".
    size_t Count(const std::string& event) const {
        size_t n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
};

}  // namespace losetest
