/*
 * Checks how GlobalValues numbers restaurants across maps, keeps selections in range, finds
 * configurations and works out a player's progress level. The fixture loads the configuration anew
 * for each test, so a selection made in one cannot reach another; one test also loads a copy with
 * a map removed. ProgressLevel() is static, so it is given hand-built records and needs no save.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ConfigTestSupport.h"
#include "state/GlobalValues.h"
#include "state/save/RestaurantData.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures";

// The fixtures hold two maps, of 5 and 4 restaurants.
class GlobalValuesNumbering : public ::testing::Test {
protected:
    GlobalValues values{std::make_shared<ConfigLoader>(kFixtures)};
};

TEST_F(GlobalValuesNumbering, LoadsMapsUntilTheFirstMissingOne) {
    ASSERT_EQ(values.MapCount(), 2);
    EXPECT_EQ(values.RestaurantCount(0), 5);
    EXPECT_EQ(values.RestaurantCount(1), 4);
    EXPECT_EQ(values.OpenPassLv, 15);
    EXPECT_FALSE(values.IsPlayedGame);
}

// The total number is the local one plus the counts of the maps before: 1/2 is 5 + 2 = 7.
// GetMapIndex() undoes this through its argument: given 7 it returns map 1 and leaves 2 in the
// variable, which is why n is a copy.
TEST_F(GlobalValuesNumbering, CountsRestaurantsWithinAndOverMaps) {
    struct Case {
        int map, local, total;
    };
    for (auto c : {Case{0, 0, 0}, Case{0, 4, 4}, Case{1, 0, 5}, Case{1, 2, 7}, Case{1, 3, 8}}) {
        EXPECT_EQ(values.TotalResIndex(c.map, c.local), c.total) << c.map << "/" << c.local;
        EXPECT_EQ(values.LocalResIndex(c.total), c.local) << c.total;
        int n = c.total;
        EXPECT_EQ(values.GetMapIndex(n), c.map) << c.total;
        EXPECT_EQ(n, c.local) << c.total;
    }
    // Beyond the last map: what is left after every map's count.
    EXPECT_EQ(values.LocalResIndex(9), 0);
    EXPECT_EQ(values.LocalResIndex(11), 2);
    // 9 - 5 - 4 leaves 0, and the returned 2 equals MapCount(), one past the last map. A caller
    // has to check the result before indexing with it.
    int beyond = 9;
    EXPECT_EQ(values.GetMapIndex(beyond), 2);
    EXPECT_EQ(beyond, 0);
}

TEST_F(GlobalValuesNumbering, SelectionIsKeptWithinTheConfiguredMaps) {
    struct Case {
        int asked, selected;
    };
    // Requests are clamped to 0 up to MapCount() - 1, so -1 becomes 0 and 7 becomes 1.
    for (auto c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{7, 1}}) {
        values.SetSelectMap(c.asked);
        EXPECT_EQ(values.SelectMap, c.selected) << c.asked;
    }

    // The empty text removes the second map's file, so one map loads and a request for 1 now gives
    // 0: the limit follows the maps loaded, not a constant.
    FixtureCopy copy(FixtureCopy::Overrides{{"configs/map/MapItem1", ""}});
    GlobalValues oneMap{std::make_shared<ConfigLoader>(copy.root())};
    ASSERT_EQ(oneMap.MapCount(), 1);
    oneMap.SetSelectMap(1);
    EXPECT_EQ(oneMap.SelectMap, 0);
}

TEST_F(GlobalValuesNumbering, FirstMapSelectsRestaurantOneBeyondItsFourth) {
    struct Case {
        int map, asked, selected;
    };
    // With the first map selected, 4 and 5 turn into 1, while the second map takes 5 and 8 as
    // asked. The map has to be set first, because the rule depends on it.
    for (auto c : {Case{0, 3, 3}, Case{0, 4, 1}, Case{0, 5, 1}, Case{1, 5, 5}, Case{1, 8, 8}}) {
        values.SetSelectMap(c.map);
        values.SetSelectRestaurant(c.asked);
        EXPECT_EQ(values.SelectRestaurant, c.selected) << c.map << "/" << c.asked;
    }
}

TEST_F(GlobalValuesNumbering, LooksUpRestaurantConfigurationsByTotalNumber) {
    auto res7 = values.GetMapConfig(7);
    ASSERT_TRUE(res7);
    EXPECT_EQ(res7->rusteruantName, "Restaurant 7");
    // The 5 + 4 restaurants have totals 0 to 8, so 9 is the first without a configuration and
    // gives null.
    EXPECT_EQ(values.GetMapConfig(9), nullptr);
    ASSERT_TRUE(values.GetFoodConfig(8));
    ASSERT_TRUE(values.GetMechineConfig(8));
    EXPECT_EQ(values.GetFoodConfig(9), nullptr);
    auto keys = values.KeyPackConfig();
    ASSERT_TRUE(keys);
    EXPECT_EQ(values.KeyPackConfig(), keys) << "kept once loaded";
}

// A saved restaurant: frontier, tiers won per base level, and per box level (null: no list).
RestaurantData Record(int frontier, std::vector<int32_t> levels,
                      std::vector<std::optional<std::vector<int32_t>>> boxes = {}) {
    RestaurantData r;
    r.currLevelIndex = frontier;
    r.levels = std::move(levels);
    for (auto& b : boxes) {
        BoxData box;
        box.levels = std::move(b);
        // The list is dereferenced without being created here, so this relies on a default
        // RestaurantData already holding one. A nullopt entry makes a box record whose level list
        // is null, unlike an empty list.
        r.boxDataList->push_back(std::move(box));
    }
    return r;
}

// The frontier counts through the base levels and then through the boxes, and is added to the
// restaurant's first level number: restaurant 8 starts at 28, so frontier 1 gives 29. The tier is
// the win count recorded for that level, or 0 where none is recorded.
TEST_F(GlobalValuesNumbering, ProgressLevelFollowsTheFrontier) {
    // Restaurant 0: base levels 0, 1, 2; box 0 with 3, 4; box 1 with 5, 6.
    auto res0 = values.GetMapConfig(0);
    // Restaurant 8: base levels 28, 29 and no box.
    auto res8 = values.GetMapConfig(8);
    ASSERT_TRUE(res0 && res8);
    struct Case {
        const char* name;
        // Borrowed from res0 or res8 above, which have to outlive the cases.
        const MapConfig* config;
        RestaurantData record;
        int level, tier;
    };
    // Frontier 7 is one past restaurant 0's last level, 6. If that last level has a win, 7 is
    // reported with its count as the tier, so {3, 1} gives 7 and 1. If the counter, the list or
    // the whole box record is absent, the result falls back to 6 and 0. Frontier 8 matches nothing
    // and gives 0 and 0.
    const Case cases[] = {
        {"new game", res0.get(), RestaurantData{}, 0, 0},
        {"base level with one tier won", res0.get(), Record(2, {3, 3, 1}), 2, 1},
        {"first box level", res0.get(), Record(3, {3, 3, 3}), 3, 0},
        {"box level, counter recorded", res0.get(), Record(4, {3, 3, 3}, {{{3, 2}}}), 4, 2},
        {"second box", res0.get(), Record(5, {3, 3, 3}, {{{3, 3}}, {{}}}), 5, 0},
        {"past the end, last level won once", res0.get(), Record(7, {3, 3, 3}, {{{3, 3}}, {{3, 1}}}), 7, 1},
        {"past the end, last level not won", res0.get(), Record(7, {3, 3, 3}, {{{3, 3}}, {{3}}}), 6, 0},
        {"past the end, box record missing", res0.get(), Record(7, {3, 3, 3}, {{{3, 3}}}), 6, 0},
        {"past the end, box levels null", res0.get(), Record(7, {3, 3, 3}, {{{3, 3}}, std::nullopt}), 6, 0},
        {"beyond past the end", res0.get(), Record(8, {}), 0, 0},
        {"no boxes, past the last base level", res8.get(), Record(2, {3, 1}), 30, 1},
        {"no boxes, base level", res8.get(), Record(1, {3}), 29, 0},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a tier that was left unwritten fails.
        int tier = -1;
        EXPECT_EQ(GlobalValues::ProgressLevel(*c.config, c.record, &tier), c.level) << c.name;
        EXPECT_EQ(tier, c.tier) << c.name;
    }
}

}  // namespace
