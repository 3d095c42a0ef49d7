/*
 * Tests how JSON assets become typed configuration objects and how the authoring rules over a
 * whole set of them are checked. The loader tests read the shared fixtures, or a changed copy of
 * them, and look at values, at object identity and at the text of lastError. The validator tests
 * run every rule over the fixtures and the game's own assets, then over copies with one thing
 * broken at a time. A null result alone does not mean a fault: a missing asset also gives null,
 * but leaves lastError empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ConfigTestSupport.h"
#include "engine/Log.h"
#include "state/config/ConfigLoader.h"
#include "state/config/ConfigValidator.h"

namespace {

// Shared by all tests and only read; a test that needs other content builds a FixtureCopy with
// overrides.
const std::filesystem::path kFixtures = FixtureCopy::Fixtures();

// Drops log output for the tests that cause faults on purpose. The sink is global, so the former
// one is kept and put back by the destructor, which also runs when an ASSERT leaves the test
// early.
class QuietLog {
public:
    QuietLog() : previous_(engine::Log::SetSink([](engine::LogLevel, std::string_view) {})) {}
    ~QuietLog() { engine::Log::SetSink(previous_); }

private:
    engine::Log::Sink previous_;
};

TEST(ConfigLoader, ReadsTheFixtureMapsAndRestaurants) {
    ConfigLoader loader(kFixtures);
    auto map0 = loader.Load<MapListConfig>("configs/map", "MapItem0");
    auto map1 = loader.Load<MapListConfig>("configs/map", "MapItem1");
    ASSERT_TRUE(map0 && map1);
    EXPECT_EQ(map0->restaurants.size(), 5u);
    EXPECT_EQ(map1->restaurants.size(), 4u);
    EXPECT_EQ(loader.Load<MapListConfig>("configs/map", "MapItem2"), nullptr);
    EXPECT_TRUE(loader.lastError().empty()) << "a missing asset is not an error";

    auto res0 = loader.Load<MapConfig>("configs/map", "Map0");
    ASSERT_TRUE(res0);
    EXPECT_EQ(res0->rusteruantName, "Restaurant 0");
    EXPECT_EQ(res0->configs.size(), 3u);
    ASSERT_EQ(res0->boxes.size(), 2u);
    // Levels inside boxes count too: 3 base levels and two boxes of 2 make 7.
    EXPECT_EQ(res0->LevelCount(), 7);
    const LevelPart& timed = res0->configs[0].levelParts[1];
    // A timed tier has a countdown in place of a customer count; the validator reports a tier that
    // has both, or neither.
    EXPECT_EQ(timed.customerCount, 0);
    EXPECT_EQ(timed.winTarget.timeLimit, 60);
    EXPECT_EQ(timed.winTarget.coin, 120);
    EXPECT_TRUE(timed.reward.hasKey);
    ASSERT_EQ(timed.dishes.size(), 1u);
    EXPECT_EQ(timed.dishes[0].count, 3);
}

TEST(ConfigLoader, LevelPositionsRunThroughTheBoxes) {
    ConfigLoader loader(kFixtures);
    auto res0 = loader.Load<MapConfig>("configs/map", "Map0");
    ASSERT_TRUE(res0);
    // Base levels 0..2, then box 0 (3, 4), then box 1 (5, 6).
    struct Case {
        int position;
        int number;  // -1: no level
    };
    // Position 5 lies past the 3 base levels and the 2 of box 0, so it is the first level of box
    // 1. Both sides of the range are tried as well: 7 is one past the last level and -1 one before
    // the first, and each gives null instead of a neighbouring level.
    for (auto c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{5, 5}, Case{6, 6}, Case{7, -1}, Case{-1, -1}}) {
        const LevelConfig* level = res0->LevelAt(c.position);
        if (c.number < 0) {
            EXPECT_EQ(level, nullptr) << c.position;
        } else {
            ASSERT_NE(level, nullptr) << c.position;
            // Number and position agree only because restaurant 0 starts at number 0; restaurant 1
            // starts at 7.
            EXPECT_EQ(level->levelIndex, c.number) << c.position;
        }
    }
}

TEST(ConfigLoader, SharedFoodsAreOneObjectPerName) {
    ConfigLoader loader(kFixtures);
    auto foods = loader.Load<FoodConfig>("configs/foods/config0", "FoodConfig");
    ASSERT_TRUE(foods);
    ASSERT_EQ(foods->foods.size(), 3u);
    ASSERT_EQ(foods->totalFoods.size(), 2u);
    const auto& burger = *foods->totalFoods[0];
    const auto& cheeseburger = *foods->totalFoods[1];
    // Compares pointers, not names: a dish must refer to the very object on the food list, so that
    // there is one copy of each ingredient's data.
    EXPECT_EQ(burger.extendFoods[0], foods->foods[0]);
    EXPECT_EQ(cheeseburger.extendFoods[0], burger.extendFoods[0]);
    EXPECT_EQ(cheeseburger.extendFoods[2]->foodName, "Cheese");
    EXPECT_EQ(foods->foods[1]->upgradeInfo[2].unlockLevel.levelIndex, 2);

    // Kept until the bundle is unloaded: the same objects come back.
    EXPECT_EQ(loader.Load<FoodConfig>("configs/foods/config0", "FoodConfig"), foods);
    // Unloading drops only the loader's own hold. Because foods still keeps the old object alive,
    // its address cannot be reused, and a different pointer proves that the file was read again.
    loader.UnloadBundle("configs/foods/config0");
    auto reloaded = loader.Load<FoodConfig>("configs/foods/config0", "FoodConfig");
    EXPECT_NE(reloaded, foods);
    EXPECT_EQ(foods->totalFoods[0]->extendFoods[1]->foodName, "Patty") << "handed-out assets stay valid";
}

TEST(ConfigLoader, NamedFoodsAndMachinesAreTheSiblingAssets) {
    // An entry may be a plain name, which is looked up as an asset file in the same folder, or an
    // object written in place, like the Oven. Bun is named by the food list and by both dishes,
    // and all three must end up at one object.
    FixtureCopy copy(FixtureCopy::Overrides{
        {"configs/foods/config0/FoodConfig",
         R"({"foods": ["Bun", "Patty"], "totalFoods": ["Burger", "Toast"]})"},
        {"configs/foods/config0/Bun",
         R"({"type": "ExtendFood", "foodName": "Bun", "upgradeInfo": [{}, {}, {}]})"},
        {"configs/foods/config0/Patty", R"({"type": "ExtendFood", "foodName": "Patty"})"},
        {"configs/foods/config0/Burger",
         R"({"type": "Food", "foodName": "Burger", "extendFoods": ["Bun", "Patty"]})"},
        {"configs/foods/config0/Toast", R"({"type": "Food", "foodName": "Toast", "extendFoods": ["Bun"]})"},
        {"configs/mechines/config0/MechineConfig", R"({"mechines": ["Grill", {"mechineName": "Oven"}]})"},
        {"configs/mechines/config0/Grill", R"({"type": "MechineInfo", "mechineName": "Griddle"})"},
    });
    ConfigLoader loader(copy.root());
    auto foods = loader.Load<FoodConfig>("configs/foods/config0", "FoodConfig");
    ASSERT_TRUE(foods) << loader.lastError();
    ASSERT_EQ(foods->totalFoods.size(), 2u);
    EXPECT_EQ(foods->totalFoods[0]->extendFoods[0], foods->foods[0]);
    EXPECT_EQ(foods->totalFoods[1]->extendFoods[0], foods->foods[0]);
    EXPECT_EQ(foods->totalFoods[0]->extendFoods[1], foods->foods[1]);
    EXPECT_EQ(foods->foods[0]->upgradeInfo.size(), 3u);

    auto mech = loader.Load<MechineConfig>("configs/mechines/config0", "MechineConfig");
    ASSERT_TRUE(mech) << loader.lastError();
    // The file is Grill but its content says Griddle, so the two names cannot be confused. The
    // Oven has no file of its own and takes its mechineName as its asset name.
    EXPECT_EQ(mech->mechines[0]->assetName, "Grill") << "a machine asset is known by its file name";
    EXPECT_EQ(mech->mechines[0]->mechineName, "Griddle");
    EXPECT_EQ(mech->mechines[1]->assetName, "Oven");
}

TEST(ConfigLoader, MachinesKeepTheirAssetName) {
    ConfigLoader loader(kFixtures);
    auto mech = loader.Load<MechineConfig>("configs/mechines/config3", "MechineConfig");
    ASSERT_TRUE(mech);
    ASSERT_EQ(mech->mechines.size(), 2u);
    EXPECT_EQ(mech->mechines[1]->assetName, "Oven");
    EXPECT_EQ(mech->mechines[1]->levelUpInfo[1].count, 2);
}

TEST(ConfigLoader, ReadsTasksKeyPacksAndBoxRewards) {
    ConfigLoader loader(kFixtures);
    auto tasks = loader.Load<TaskConfig>("configs/dailyreward", "TaskConfig");
    ASSERT_TRUE(tasks);
    // Several checks here take the second entry of a list, so reading only the first would not
    // pass.
    EXPECT_EQ(tasks->boostTasks[0].type, BoostType::AutoFeed);
    EXPECT_EQ(tasks->eventTasks[1].type, TaskType::PassLevel);
    EXPECT_EQ(tasks->resTasks[1].resIndex, 1);
    auto keys = loader.Load<KeyPackConfig>("configs/dailyreward", "KeyPackConfig");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->items[1].rewards[0].type, RewardType::Energy);
    auto box = loader.Load<LevelBoxRewardConfig>("configs/levelboxreward/res0", "Reward2");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->rewards[0].num, 7);
}

TEST(ConfigLoader, AnAssetOfAnotherTypeGivesNone) {
    QuietLog quiet;
    ConfigLoader loader(kFixtures);
    // Puts Map0 among the kept assets first, so the next request meets an object already loaded as
    // another type. The fresh loader below has nothing kept and must notice the mismatch from the
    // file.
    ASSERT_TRUE(loader.Load<MapConfig>("configs/map", "Map0"));
    EXPECT_EQ(loader.Load<FoodConfig>("configs/map", "Map0"), nullptr) << "kept asset, other type";
    ConfigLoader fresh(kFixtures);
    EXPECT_EQ(fresh.Load<FoodConfig>("configs/map", "Map1"), nullptr) << "file tagged as another type";
}

TEST(ConfigLoader, FaultsNameTheFileAndThePath) {
    QuietLog quiet;
    // The text replaces all of Map0.json; expected need only be a part of the error.
    struct Case {
        const char* text;
        const char* expected;
    };
    // The path follows the file name down through members and zero-based indices. An unknown
    // member is reported at the object that holds it, here winTarget. 1e3 is refused although its
    // value is whole, because JSON numbers with an exponent are read as floating point. For the
    // broken JSON only the file name is compared, not the wording of the parse error.
    const Case cases[] = {
        {R"({"configs": [{"levelIndex": "two"}]})",
         "configs/map/Map0.json/configs/0/levelIndex: expected an integer"},
        {R"({"configs": [{"levelParts": [{"winTarget": {"coins": 3}}]}]})",
         "configs/map/Map0.json/configs/0/levelParts/0/winTarget: unknown member \"coins\""},
        {R"({"totalKeyCount": 1e3})", "Map0.json/totalKeyCount: expected an integer"},
        {R"({"boxes": {}})", "Map0.json/boxes: expected an array"},
        {R"({"configs": [)", "configs/map/Map0.json: "},
    };
    for (const auto& c : cases) {
        FixtureCopy copy(FixtureCopy::Overrides{{"configs/map/Map0", c.text}});
        ConfigLoader loader(copy.root());
        EXPECT_EQ(loader.Load<MapConfig>("configs/map", "Map0"), nullptr) << c.text;
        EXPECT_NE(loader.lastError().find(c.expected), std::string::npos) << loader.lastError();
    }

    FixtureCopy ham(FixtureCopy::Overrides{
        {"configs/foods/config0/FoodConfig",
         R"({"foods": [{"foodName": "Bun"}], "totalFoods": [{"extendFoods": ["Bun", "Ham"]}]})"}});
    ConfigLoader foods(ham.root());
    EXPECT_EQ(foods.Load<FoodConfig>("configs/foods/config0", "FoodConfig"), nullptr);
    // Bun is on the food list and resolves; Ham, at index 1, is not, and one unresolved ingredient
    // makes the whole asset fail to load.
    EXPECT_NE(foods.lastError().find("totalFoods/0/extendFoods/1: no food named \"Ham\""), std::string::npos)
        << foods.lastError();

    // Ingredients are found by name, so two foods with one name would leave a reference ambiguous.
    FixtureCopy bunTwice(FixtureCopy::Overrides{
        {"configs/foods/config0/FoodConfig", R"({"foods": [{"foodName": "Bun"}, {"foodName": "Bun"}]})"}});
    ConfigLoader twice(bunTwice.root());
    EXPECT_EQ(twice.Load<FoodConfig>("configs/foods/config0", "FoodConfig"), nullptr);
    EXPECT_NE(twice.lastError().find("defined twice"), std::string::npos) << twice.lastError();
}

TEST(ConfigLoader, NamesStayInsideTheAssetsFolder) {
    ConfigLoader loader(kFixtures);
    // With the ".." resolved, this would be the existing Map0, so null shows that the name itself
    // is refused. The absolute path matters because joining one to a std::filesystem::path
    // discards the root in front of it.
    EXPECT_EQ(loader.Load<MapConfig>("configs/../configs/map", "Map0"), nullptr);
    EXPECT_EQ(loader.Load<MapConfig>("/etc", "passwd"), nullptr);
}

TEST(ConfigValidator, TheFixtureSetIsSound) {
    ConfigLoader loader(kFixtures);
    auto problems = ValidateConfigContent(loader);
    // One failure per problem, so a single run lists them all.
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(ConfigValidator, TheGameContentIsSound) {
    // Reads the real content from the source tree, so a failure here points at an asset rather
    // than at the code.
    ConfigLoader loader(std::filesystem::path(HOTPLATE_SOURCE_DIR) / "assets");
    auto problems = ValidateConfigContent(loader);
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// Map1 of the fixtures: restaurant 1, levels 3 and 4 (numbers 7, 8), one box with level 9,
// after restaurant 0's 21 keys: totalKeyCount 30, box at 27.
TEST(ConfigValidator, CatchesBrokenAuthoringRules) {
    QuietLog quiet;
    // A tier that keeps every rule and brings one key. The cases below build on it and change one
    // detail.
    const std::string tier =
        R"({"customerCount": 4, "reward": {"hasKey": true}, "dishes": [{"foodIndex": 0, "count": 2}]})";
    const std::string tiers3 = "[" + tier + "," + tier + "," + tier + "]";
    auto level = [&](int n, const std::string& parts) {
        return R"({"levelIndex": )" + std::to_string(n) + R"(, "levelParts": )" + parts + "}";
    };
    // The defaults follow from the keys: 21 from restaurant 0 plus 2 base levels of 3 tiers give
    // the 27 the box needs, and the box level's 3 tiers bring the total to 30. A case that changes
    // the number of tiers has to pass a matching total.
    auto map1 = [&](const std::string& base, const std::string& box, int total = 30, int boxKeys = 27) {
        return R"({"totalKeyCount": )" + std::to_string(total) + R"(, "configs": [)" + base +
               R"(], "boxes": [{"totalKeyCount": )" + std::to_string(boxKeys) + R"(, "configs": [)" + box +
               "]}]}";
    };
    const std::string goodBase = level(7, tiers3) + "," + level(8, tiers3);
    const std::string goodBox = level(9, tiers3);
    struct Case {
        const char* name;
        std::map<std::string, std::string> overrides;
        const char* expected;
    };
    // Empty upgrade entries are enough, since only their number is wrong: two instead of three.
    const std::string mechTwo = R"({"mechines": [{"mechineName": "Grill", "levelUpInfo": [{}, {}]}]})";
    // A null expected marks the control, and an empty override text makes that asset count as
    // missing. In "two tiers" the total drops to 29 because one key is gone: 21 + 2 + 3 + 3. "key
    // target" and "box beyond reach" each ask for one key more than there is, 31 against 30 and 28
    // against 27. "locked ingredient" locks Bun until level 9 while level 7 already orders the
    // Burger. config8 belongs to the last of the nine restaurants, 5 on the first map and 4 on the
    // second.
    const Case cases[] = {
        {"control", {{"configs/map/Map1", map1(goodBase, goodBox)}}, nullptr},
        {"two tiers",
         {{"configs/map/Map1",
           map1(level(7, "[" + tier + "," + tier + "]") + "," + level(8, tiers3), goodBox, 29)}},
         "Map1 level 0: has 2 tiers instead of 3"},
        {"number gap",
         {{"configs/map/Map1", map1(goodBase, level(10, tiers3))}},
         "Map1 box 0 level 0: has number 10, expected 9"},
        {"key target",
         {{"configs/map/Map1", map1(goodBase, goodBox, 31)}},
         "Map1: totalKeyCount is 31, its tiers bring the total to 30"},
        {"box beyond reach",
         {{"configs/map/Map1", map1(goodBase, goodBox, 30, 28)}},
         "Map1 box 0: needs 28 keys, only 27"},
        {"two goals",
         {{"configs/map/Map1",
           map1(
               level(
                   7,
                   "[" + tier + "," + tier +
                       R"(, {"customerCount": 3, "winTarget": {"coin": 5, "likesCount": 2}, "reward": {"hasKey": true}, "dishes": [{"foodIndex": 0, "count": 1}]}])") +
                   "," + level(8, tiers3),
               goodBox)}},
         "Map1 level 0 tier 2: has 2 goals"},
        {"two limits",
         {{"configs/map/Map1",
           map1(
               level(
                   7,
                   "[" + tier + "," + tier +
                       R"(, {"customerCount": 3, "winTarget": {"leaveCount": 1, "discardCount": 1}, "reward": {"hasKey": true}, "dishes": [{"foodIndex": 0, "count": 1}]}])") +
                   "," + level(8, tiers3),
               goodBox)}},
         "Map1 level 0 tier 2: has 2 limits"},
        {"timed and counted",
         {{"configs/map/Map1",
           map1(
               level(
                   7,
                   "[" + tier + "," + tier +
                       R"(, {"customerCount": 3, "winTarget": {"timeLimit": 60}, "reward": {"hasKey": true}, "dishes": [{"foodIndex": 0, "count": 1}]}])") +
                   "," + level(8, tiers3),
               goodBox)}},
         "has both a customer count and a countdown"},
        {"neither",
         {{"configs/map/Map1",
           map1(level(7, "[" + tier + "," + tier +
                             R"(, {"reward": {"hasKey": true}, "dishes": [{"foodIndex": 0, "count": 1}]}])") +
                    "," + level(8, tiers3),
                goodBox)}},
         "has neither customers nor a countdown"},
        {"dish out of range",
         {{"configs/map/Map1",
           map1(
               level(
                   7,
                   "[" + tier + "," + tier +
                       R"(, {"customerCount": 3, "reward": {"hasKey": true}, "dishes": [{"foodIndex": 2, "count": 1}]}])") +
                   "," + level(8, tiers3),
               goodBox)}},
         "orders dish 2, which is not configured"},
        {"locked ingredient",
         {{"configs/foods/config1/FoodConfig",
           R"({"foods": [{"foodName": "Bun", "upgradeInfo": [{"unlockLevel": {"levelIndex": 9}}, {}, {}]}, {"foodName": "Patty", "upgradeInfo": [{}, {}, {}]}],
               "totalFoods": [{"foodName": "Burger", "extendFoods": ["Bun", "Patty"]}, {"foodName": "Plain", "extendFoods": ["Patty"]}]})"}},
         "Map1 level 0 tier 0: orders Burger, but Bun is locked until level 9"},
        {"ingredient off the list",
         {{"configs/foods/config1/FoodConfig",
           R"({"foods": [{"foodName": "Patty", "upgradeInfo": [{}, {}, {}]}],
               "totalFoods": [{"foodName": "Burger", "extendFoods": [{"foodName": "Bun"}, "Patty"]}, {"foodName": "Plain", "extendFoods": ["Patty"]}]})"}},
         "dish Burger: uses Bun, which is not on the food list"},
        {"two machine upgrades",
         {{"configs/mechines/config4/MechineConfig", mechTwo}},
         "config4 machine Grill: needs 3 upgrade entries, has 2"},
        {"machine named apart",
         {{"configs/mechines/config4/MechineConfig",
           R"({"mechines": [{"assetName": "Grill", "mechineName": "Griddle", "levelUpInfo": [{}, {}, {}]}]})"}},
         "machine Grill: is named \"Griddle\" inside"},
        {"missing food config",
         {{"configs/foods/config8/FoodConfig", ""}},
         "configs/foods/config8/FoodConfig: missing"},
        {"missing box reward", {{"configs/levelboxreward/res1/Reward1", ""}}, "res1/Reward1: missing"},
        {"no map", {{"configs/map/MapItem0", ""}}, "the game needs at least one map"},
        {"undrawable tasks",
         {{"configs/dailyreward/TaskConfig",
           R"({"boostTasks": [{"unlockLevel": 3}], "resTasks": [{"resIndex": 1}]})"}},
         "needs a boost task with unlockLevel 0"},
    };
    for (const auto& c : cases) {
        // Each case gets its own copy and loader, so no override or kept asset reaches the next
        // one.
        FixtureCopy copy(c.overrides);
        ConfigLoader loader(copy.root());
        auto problems = ValidateConfigContent(loader);
        // The control shows that the built JSON is sound by itself, so what the other cases report
        // comes from their one change.
        if (!c.expected) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0]);
            continue;
        }
        // One broken rule can bring further problems with it: with a tier gone, the box at 27 is
        // out of reach as well. So the expected text only has to be among them, and the whole list
        // is printed when it is not.
        bool found = false;
        for (const auto& p : problems) found = found || p.find(c.expected) != std::string::npos;
        std::string all;
        for (const auto& p : problems) all += "\n  " + p;
        EXPECT_TRUE(found) << c.name << ": expected \"" << c.expected << "\" among:" << all;
    }
}

}  // namespace
