#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "game/foods/ElementTestKit.h"
#include "level/foods/PlateMakeElementComponents.h"
#include "level/kitchen/PlateMaker.h"
#include "state/save/UnitData.h"

namespace platemaketest {

using namespace elementtest;

// One plate maker made from a fixture template, started by the engine as a level starts it.
class PlateMakeElementFixture : public LevelElementFixture {
protected:
    void SetUp() override {
        LevelElementFixture::SetUp();
        RegisterPlateMakeElementComponents();
        ctx.MechineDatas["maker"] = &lineData;
    }

    // The maker at `level`, making `count` at once in `seconds`; it is idle when this returns.
    PlateMaker* Maker(const std::string& element, int level, int count = 3, int seconds = 2) {
        lineData.currLevel = level;
        auto t = LoadOrFail(db, element);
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

    engine::AssetDatabase db{std::string(kFixtureRoot) + "/platemake"};
    UnitData lineData;
    engine::GameObject* go = nullptr;
};

inline std::string N(int n) {
    return std::to_string(n);
}

}  // namespace platemaketest
