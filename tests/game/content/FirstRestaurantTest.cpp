#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/Harness.h"
#include "game/content/ContentCheck.h"
#include "level/foods/EggFlyer.h"
#include "level/kitchen/CookMechine.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/PlateMechineMgr.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/TableMgr.h"
#include "state/config/ConfigLoader.h"

namespace {

// The first restaurant is where the scripted help of the first levels runs; these are the things
// those scripts reach for by position and name.
class FirstRestaurantContent : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        table = db.LoadTemplate("prefabs/rusterant/Table0");
        ASSERT_NE(table, nullptr);
        foods = loader.Load<FoodConfig>("configs/foods/config0", "FoodConfig");
        ASSERT_NE(foods, nullptr);
        map = loader.Load<MapConfig>("configs/map", "Map0");
        ASSERT_NE(map, nullptr);
    }
    std::set<std::string> Ingredients(size_t dish) const {
        std::set<std::string> out;
        for (const auto& f : foods->totalFoods.at(dish)->extendFoods) out.insert(f->foodName);
        return out;
    }

    engine::testing::Harness harness;
    // The game's database, which the configuration loader shares: foods compare by identity.
    engine::AssetDatabase& db = engine::AssetDatabase::Default();
    ConfigLoader loader;
    std::shared_ptr<const engine::Template> table;
    std::shared_ptr<const FoodConfig> foods;
    std::shared_ptr<const MapConfig> map;
};

TEST_F(FirstRestaurantContent, TableGroupsSelectionsAndBinAreWhereTheScriptsLook) {
    const engine::GameObject& root = table->root();
    // Groups in the order the table collects them: cooking, drinks, plates.
    auto groups = root.GetComponentsInChildren<MechineMgr>(true);  // the prototype itself is detached
    ASSERT_EQ(groups.size(), 3u);
    auto cooks = groups[0]->gameObject()->GetComponentsInChildren<CookMechine>(true);
    ASSERT_FALSE(cooks.empty());
    for (auto* m : cooks)  // the first script waits for the food it reports done
        EXPECT_NE(m->gameObject()->GetComponent<EggFlyer>(), nullptr) << m->gameObject()->name();
    EXPECT_FALSE(groups[1]->gameObject()->GetComponentsInChildren<DrinkMechine>(true).empty());
    EXPECT_TRUE(groups[1]->isPointerTotal) << "the scripts tap the drink group as a whole";
    auto* plates = dynamic_cast<PlateMechineMgr*>(groups[2]);
    ASSERT_NE(plates, nullptr);
    EXPECT_GE(plates->gameObject()->GetComponentsInChildren<PlateMechine>(true).size(), 2u);
    EXPECT_EQ(groups[0]->_mechineInfo ? groups[0]->_mechineInfo->mechineName : "", "Frying Pan");
    EXPECT_EQ(groups[2]->_mechineInfo ? groups[2]->_mechineInfo->mechineName : "", "Breakfast Plate");

    auto* mgr = root.GetComponent<TableMgr>();
    ASSERT_NE(mgr, nullptr);
    const std::vector<std::string> wanted{"Muffin", "Butter", "Nut", "Strawberry", "Chocolate"};
    ASSERT_EQ(mgr->selections.size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        ASSERT_TRUE(mgr->selections[i]) << i;
        ASSERT_TRUE(mgr->selections[i]->_food) << i;
        EXPECT_EQ(mgr->selections[i]->_food->foodName, wanted[i]) << "selection " << i;
    }
    EXPECT_NE(root.Find("Trush"), nullptr);
    EXPECT_TRUE(db.Exists("resources/Prefabs/NewShokuzai", engine::AssetDatabase::Kind::Template));
}

TEST_F(FirstRestaurantContent, DishesAreTheOnesTheScriptedOrdersAndTextsName) {
    struct Case {
        size_t dish;
        std::set<std::string> ingredients;
    } cases[] = {
        {0, {"Muffin"}},               // the plate group's base dish, put on a plate by the combo script
        {1, {"Coffee"}},               // the drink the first script serves from group 1
        {2, {"Muffin", "Butter"}},     // "First, prepare a Muffin": batter, pan, butter, plate
        {3, {"Muffin", "Chocolate"}},  // level 2: chocolate sauce; also the wrong dish to toss at level 12
        {4, {"Muffin", "Strawberry"}},
        {5, {"Muffin", "Nut"}},
    };
    ASSERT_GE(foods->totalFoods.size(), 6u);
    for (const auto& c : cases) EXPECT_EQ(Ingredients(c.dish), c.ingredients) << "dish " << c.dish;
    // Foods and machines compare by identity: the selections' foods are the food list's objects.
    auto* mgr = table->root().GetComponent<TableMgr>();
    for (const auto& s : mgr->selections)
        EXPECT_NE(std::find(foods->foods.begin(), foods->foods.end(), s->_food), foods->foods.end())
            << s->_food->foodName;
}

TEST_F(FirstRestaurantContent, LevelsLeaveRoomForTheScriptsAndCountKeysAsTheListExpects) {
    // Tier 0 of these levels starts with fixed orders; the tier needs more customers than that.
    struct Tutorial {
        int level, orders;
    } tutorials[] = {{0, 2}, {1, 1}, {2, 1}, {4, 1}, {7, 1}, {12, 1}};
    for (const auto& t : tutorials) {
        const LevelConfig* level = map->LevelAt(t.level);
        ASSERT_NE(level, nullptr) << t.level;
        EXPECT_GT(level->levelParts[0].customerCount, t.orders) << "level " << t.level;
    }
    EXPECT_EQ(map->configs.size(), 9u);
    ASSERT_EQ(map->boxes.size(), 1u);
    EXPECT_EQ(map->boxes[0].configs.size(), 6u);
    EXPECT_EQ(map->boxes[0].totalKeyCount, 9);
    EXPECT_EQ(map->totalKeyCount, 15);
    for (int p = 0; p < map->LevelCount(); ++p) {
        int keys = 0;
        for (const auto& part : map->LevelAt(p)->levelParts) keys += part.reward.hasKey;
        EXPECT_EQ(keys, 1) << "level position " << p;
    }
    // The replay help at level 7 points at the second tier of position 6 for its key.
    EXPECT_TRUE(map->LevelAt(6)->levelParts[1].reward.hasKey);
    // Hearts are taught at level 6, the countdown on its tier 1.
    EXPECT_GT(map->LevelAt(6)->levelParts[0].winTarget.likesCount, 0);
    EXPECT_GT(map->LevelAt(6)->levelParts[1].winTarget.timeLimit, 0);
    // The limits the later help texts warn about.
    EXPECT_GT(map->LevelAt(10)->levelParts[0].winTarget.leaveCount, 0);
    EXPECT_GT(map->LevelAt(11)->levelParts[0].winTarget.overCookedCount, 0);
    EXPECT_GT(map->LevelAt(13)->levelParts[0].winTarget.discardCount, 0);
}

}  // namespace
