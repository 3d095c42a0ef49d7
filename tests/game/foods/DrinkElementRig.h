#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/foods/DrinkElementLooks.h"
#include "level/foods/DrinkElementComponents.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/MechineMgr.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/UnitData.h"

namespace drinktest {

// A line of three drink machines made from one fixture template under a group object that
// carries the MechineMgr and the line's picture, set up by the group as a level does it.
class DrinkElementFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EventMgr::ClearAllForTests();
        RegisterDrinkElementComponents();
        ctx.FoodDatas["drink"] = &foodData;
        ctx.MechineDatas["line"] = &lineData;
        MechineBase::levelContextForTests = &ctx;
    }
    void TearDown() override {
        MechineBase::levelContextForTests = nullptr;
        EventMgr::ClearAllForTests();
    }

    // counts: usable machines at line levels 0, 1 and 2.
    MechineMgr* Line(const std::string& element, int foodLevel, int lineLevel,
                     std::vector<int> counts = {3, 3, 3}) {
        foodData.currLevel = foodLevel;
        lineData.currLevel = lineLevel;
        std::string error;
        auto t = db.LoadTemplate(element, &error);
        EXPECT_NE(t, nullptr) << error;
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

    engine::testing::Harness h;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/tests/fixtures/foods/drink"};
    GlobalValues values;
    SaveManager save{&values};
    GameLogic ctx{values, save, 0, 0, 0};
    UnitData foodData, lineData;
    engine::GameObject* group = nullptr;
};

}  // namespace drinktest
