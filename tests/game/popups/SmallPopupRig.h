/*
 * Puts a generated game, the real asset folder and a canvas together so that a popup test can open
 * a popup by template name and look at its effects. The constructor registers the components,
 * hands the asset database to Util and loads the English texts; Open relies on all three. Popups
 * become children of the one canvas, where Exists later looks for them. The coin helpers work on
 * the currently selected map, so a test that changes SelectMap changes which purse they touch.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "GameComponents.h"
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
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "support/GameTexts.h"

namespace popuptest {

using EnglishTable = testsupport::GameTexts;

// The game on the fixture configuration with the real popup templates under a canvas, and the
// advertising and login doubles of the services rig.
class SmallPopupTest : public ::testing::Test {
protected:
    fwtest::CleanBus bus;
    // Declared before input, whose initializer takes the runtime from this rig. Members are
    // destroyed in reverse, so input and db go first.
    ServicesRig rig;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/assets"};
    engine::EventSystem input{rig.harness().runtime()};
    engine::GameObject* canvas = nullptr;

    SmallPopupTest() {
        RegisterGameComponents();
        Util::SetAssets(&db);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        LocalizationMgr::Instance().Initialize(std::make_shared<EnglishTable>());
    }
    // Clears the pointer held by Util while db still exists, since members are destroyed after
    // this body.
    ~SmallPopupTest() override { Util::SetAssets(nullptr); }

    SaveManager& save() { return rig.save(); }
    GlobalValues& values() { return rig.game.gm.GlobalValues(); }
    AccountData& account() { return save().AccountData; }
    int Coins() { return account().GetCoins(values().SelectMap); }
    void SetCoins(int c) {
        account().GetCoins(values().SelectMap);  // grows the per-map list first
        account().SetCoinsValue(values().SelectMap, c);
    }

    // The popup's component, created from its template; started when `start`.
    template <class T>
    T* Open(const std::string& name, bool start = true) {
        // A missing template or component is a non-fatal failure and gives null, so the caller has
        // to check the result before using it. With start false no frame runs here, which leaves
        // time to set fields before the first step.
        engine::GameObject* go = Util::CreatePopup(name, canvas);
        EXPECT_NE(go, nullptr) << name;
        if (!go) return nullptr;
        T* p = go->GetComponent<T>();
        EXPECT_NE(p, nullptr) << name;
        if (start) rig.Step();
        return p;
    }
    // Instances carry the template name plus a suffix: "WinPopup" is looked up as
    // "WinPopup(Clone)".
    bool Exists(const std::string& name) const { return canvas->Find(name + "(Clone)") != nullptr; }
};

}  // namespace popuptest
