#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/Harness.h"
#include "game/foods/DrinkElementLooks.h"
#include "level/foods/PlateMakeElementComponents.h"
#include "level/kitchen/PlateMaker.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/UnitData.h"

namespace platemaketest {

using namespace drinktest;

// One plate maker made from a fixture template, started by the engine as a level starts it.
class PlateMakeElementFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EventMgr::ClearAllForTests();
        RegisterPlateMakeElementComponents();
        ctx.MechineDatas["maker"] = &lineData;
        MechineBase::levelContextForTests = &ctx;
    }
    void TearDown() override {
        MechineBase::levelContextForTests = nullptr;
        EventMgr::ClearAllForTests();
    }

    // The maker at `level`, making `count` at once in `seconds`; it is idle when this returns.
    PlateMaker* Maker(const std::string& element, int level, int count = 3, int seconds = 2) {
        lineData.currLevel = level;
        std::string error;
        auto t = db.LoadTemplate(element, &error);
        EXPECT_NE(t, nullptr) << error;
        if (!t) return nullptr;
        go = t->Instantiate(nullptr);
        auto info = std::make_shared<MechineInfo>();
        info->mechineName = info->assetName = "maker";
        for (int i = 0; i < 3; ++i) {
            MechineLevelUp up;
            up.seconds = seconds;
            up.count = count;
            info->levelUpInfo.push_back(up);
        }
        auto* maker = go->GetComponent<PlateMaker>();
        maker->_mechineInfo = info;
        h.Step();
        EXPECT_EQ(maker->GetCurrentState(), StateID::Idle_State);
        return maker;
    }
    void Drop() {
        engine::Destroy(go);
        h.Step();
    }

    engine::testing::Harness h;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/tests/fixtures/foods/platemake"};
    GlobalValues values;
    SaveManager save{&values};
    GameLogic ctx{values, save, 0, 0, 0};
    UnitData lineData;
    engine::GameObject* go = nullptr;
};

inline std::string N(int n) {
    return std::to_string(n);
}

}  // namespace platemaketest
