#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "game/foods/ElementTestKit.h"
#include "level/foods/DrinkElementComponents.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/MechineMgr.h"
#include "state/save/UnitData.h"

namespace drinktest {

using namespace elementtest;

// A line of three drink machines made from one fixture template under a group object that
// carries the MechineMgr and the line's picture, set up by the group as a level does it.
class DrinkElementFixture : public LevelElementFixture {
protected:
    void SetUp() override {
        LevelElementFixture::SetUp();
        RegisterDrinkElementComponents();
        ctx.FoodDatas["drink"] = &foodData;
        ctx.MechineDatas["line"] = &lineData;
    }

    // counts: usable machines at line levels 0, 1 and 2.
    MechineMgr* Line(const std::string& element, int foodLevel, int lineLevel,
                     std::vector<int> counts = {3, 3, 3}) {
        foodData.currLevel = foodLevel;
        lineData.currLevel = lineLevel;
        auto t = LoadOrFail(db, element);
        if (!t) return nullptr;
        group = engine::GameObject::Create("Group");
        group->AddComponent<engine::Image>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* m = t->Instantiate(group);
            m->SetName("M" + std::to_string(i));
            auto food = std::make_shared<ExtendFood>();
            food->foodName = "drink";
            m->GetComponent<DrinkMechine>()->_food = food;
        }
        auto info = std::make_shared<MechineInfo>();
        info->mechineName = info->assetName = "line";
        for (int c : counts) {
            MechineLevelUp up;
            up.seconds = 4;
            up.count = c;
            info->levelUpInfo.push_back(up);
        }
        auto* mgr = group->AddComponent<MechineMgr>();
        mgr->_mechineInfo = info;
        mgr->Init();
        return mgr;
    }
    DrinkMechine* Machine(int i) const {
        return group->Find("M" + std::to_string(i))->GetComponent<DrinkMechine>();
    }

    engine::AssetDatabase db{std::string(kFixtureRoot) + "/drink"};
    UnitData foodData, lineData;
    engine::GameObject* group = nullptr;
};

}  // namespace drinktest
