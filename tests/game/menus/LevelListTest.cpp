#include <gtest/gtest.h>

#include "state/config/MapConfig.h"
#include "state/save/RestaurantData.h"
#include "ui/menus/LevelList.h"

namespace {

using LevelList::Look;

LevelConfig Level(int number, int keyTier = -1, bool repeat = false) {
    LevelConfig c;
    c.levelIndex = number;
    c.isRepeat = repeat;
    if (keyTier >= 0) c.levelParts[static_cast<size_t>(keyTier)].reward.hasKey = true;
    return c;
}

// Six base levels (numbers 0..5), key box 0 (15 keys, levels 6..8), key box 1 (20 keys, levels
// 9..10) and the restaurant box at 25 keys. Tier 0 of every level pays a key.
MapConfig Restaurant() {
    MapConfig m;
    m.totalKeyCount = 25;
    for (int i = 0; i < 6; ++i) m.configs.push_back(Level(i, 0));
    LevelBox b0{15, {Level(6, 0), Level(7, 0), Level(8, 0)}};
    LevelBox b1{20, {Level(9, 0), Level(10, 0)}};
    m.boxes = {b0, b1};
    return m;
}

RestaurantData Record(std::vector<int32_t> levels, int current, std::vector<BoxData> boxes = {},
                      bool resBoxOpen = false) {
    RestaurantData r;
    r.levels = std::move(levels);
    r.currLevelIndex = current;
    r.boxDataList = std::move(boxes);
    r.isResBoxOpen = resBoxOpen;
    return r;
}

BoxData Opened(std::vector<int32_t> levels) {
    BoxData b;
    b.isBoxOpen = true;
    b.levels = std::move(levels);
    return b;
}

struct EndCase {
    const char* name;
    int keys;
    std::vector<BoxData> boxes;
    bool resBoxOpen;
    LevelList::End end;
    size_t cells;  // box cell included
    int boxCurrent, boxTotal, lockedBox;
    bool full;
};

TEST(LevelListTest, TheListStopsAtTheFirstBoxWithoutItsKeysOrNotYetOpened) {
    const std::vector<EndCase> cases = {
        {"12 of 15", 12, {}, false, LevelList::End::KeyBox, 7, 12, 15, 0, false},
        {"15 of 15, not opened", 15, {}, false, LevelList::End::KeyBox, 7, 15, 15, 0, true},
        // More keys than the box asks for, never opened: shown full so it opens (and pays).
        {"17 of 15, never opened", 17, {}, false, LevelList::End::KeyBox, 7, 17, 15, 0, true},
        {"box 0 open, 18 of 20",
         18,
         {Opened({1, 1, 1})},
         false,
         LevelList::End::KeyBox,
         10,
         18,
         20,
         1,
         false},
        {"restaurant box 27 of 25",
         27,
         {Opened({1, 1, 1}), Opened({1, 1})},
         false,
         LevelList::End::RestaurantBox,
         12,
         27,
         25,
         0,
         true},
        {"restaurant box open",
         27,
         {Opened({1, 1, 1}), Opened({1, 1})},
         true,
         LevelList::End::LastLevel,
         11,
         0,
         0,
         0,
         false},
        // An opened flag without the keys (an edited save) still stops at the box.
        {"opened without keys", 10, {Opened({0, 0, 0})}, false, LevelList::End::KeyBox, 7, 10, 15, 0, false},
    };
    const MapConfig config = Restaurant();
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        RestaurantData record = Record({1, 1, 1, 1, 1, 1}, 6, c.boxes, c.resBoxOpen);
        const LevelList::Plan plan = LevelList::Build(config, record, c.keys);
        EXPECT_EQ(plan.end, c.end);
        ASSERT_EQ(plan.cells.size(), c.cells);
        EXPECT_EQ(plan.BoxFull(), c.full);
        if (plan.EndsAtBox()) {
            EXPECT_EQ(plan.cells.back().look, Look::Box);
            EXPECT_EQ(plan.boxCurrent, c.boxCurrent);
            EXPECT_EQ(plan.boxTotal, c.boxTotal);
            EXPECT_EQ(plan.currLockedBox, c.lockedBox);
        } else {
            EXPECT_NE(plan.cells.back().look, Look::Box);
        }
    }
}

TEST(LevelListTest, CellLooksFollowTheFrontierStarsAndKeys) {
    MapConfig config = Restaurant();
    config.configs[1] = Level(1, -1, true);  // a repeat level without keys
    config.configs[2] = Level(2, 2);         // key on the last tier only
    config.configs[3] = Level(3, 0);
    config.configs[3].levelParts[2].reward.hasKey = true;  // the first key tier counts
    config.configs[4] = Level(4, -1);                      // the current one, no key tier
    RestaurantData record = Record({3, 4, 1, 1, 0, 0}, 4);
    const LevelList::Plan plan = LevelList::Build(config, record, 0);

    struct Want {
        Look look;
        int number, stars;
        bool key;
    };
    const std::vector<Want> want = {
        {Look::Unlock, 1, 2, false},   // three tiers won, first key tier won
        {Look::Unlock, 2, 3, false},   // a repeat level won 4 times: the repeat picture
        {Look::Unlock, 3, 0, true},    // one star, the key tier still ahead
        {Look::Unlock, 4, 0, false},   // its first key tier won, a later one does not count
        {Look::Current, 5, -1, true},  // the current cell always shows the key
        {Look::Locked, 6, -1, false},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const LevelList::Cell& cell = plan.cells[i];
        EXPECT_EQ(cell.look, want[i].look);
        EXPECT_EQ(cell.position, static_cast<int>(i));
        EXPECT_EQ(cell.number, want[i].number);
        EXPECT_EQ(cell.stars, want[i].stars);
        EXPECT_EQ(cell.showKey, want[i].key);
    }
}

TEST(LevelListTest, StarPicturesAndNumbers) {
    EXPECT_EQ(LevelList::StarPicture(0, false), -1);
    EXPECT_EQ(LevelList::StarPicture(2, true), 1);
    EXPECT_EQ(LevelList::StarPicture(3, false), 2);
    EXPECT_EQ(LevelList::StarPicture(3, true), 3);
    EXPECT_EQ(LevelList::StarPicture(5, false), 2);  // replays on a level that is no longer repeatable
    EXPECT_EQ(LevelList::NumberText(7), "07");
    EXPECT_EQ(LevelList::NumberText(9), "09");
    EXPECT_EQ(LevelList::NumberText(12), "12");
    EXPECT_EQ(LevelList::NumberText(100), "100");
}

TEST(LevelListTest, ShortSavedListsAreGrownToWhatTheListReaches) {
    const MapConfig config = Restaurant();
    RestaurantData record;
    record.levels.reset();
    record.boxDataList.reset();
    const LevelList::Plan plan = LevelList::Build(config, record, 0);
    ASSERT_TRUE(record.levels.has_value());
    EXPECT_EQ(record.levels->size(), 6u);
    ASSERT_TRUE(record.boxDataList.has_value());
    EXPECT_GE(record.boxDataList->size(), 1u);
    EXPECT_FALSE((*record.boxDataList)[0].isBoxOpen);
    EXPECT_EQ(plan.cells[0].look, Look::Current);
    EXPECT_EQ(plan.cells[1].look, Look::Locked);
}

struct FindCase {
    const char* name;
    std::vector<int32_t> levels;
    std::vector<BoxData> boxes;
    bool resBoxOpen;
    int keys, target;
    int position, row;
};

TEST(LevelListTest, FindPicksTheLevelToPlayNext) {
    MapConfig config = Restaurant();
    config.configs[0] = Level(0, -1);        // no key
    config.configs[1] = Level(1, -1);        // no key
    config.configs[3] = Level(3, 2);         // key on tier 2
    config.configs[4] = Level(4, -1, true);  // repeat, no key
    const std::vector<BoxData> open = {Opened({3, 3, 3}), Opened({3, 3})};
    const std::vector<FindCase> cases = {
        {"first unplayed, own row", {3, 3, 3, 3, 3, 3}, {Opened({0, 0, 0})}, false, 15, -1, 6, 2},
        {"first unplayed, given row", {3, 3, 3, 3, 3, 3}, {Opened({0, 0, 0})}, false, 15, 5, 6, 5},
        {"first unplayed beats a key", {3, 1, 3, 1, 0, 3}, {}, false, 0, -1, 4, 1},
        {"key tier over an earlier star", {3, 1, 3, 1, 3, 3}, {}, false, 0, -1, 3, 1},
        {"one star over two", {3, 2, 1, 3, 3, 3}, {}, false, 0, -1, 2, 0},
        {"two stars over a repeat level", {3, 3, 2, 3, 3, 3}, {}, false, 0, -1, 2, 0},
        {"a repeat level", {3, 3, 3, 3, 3, 3}, open, true, 30, -1, 4, 1},
        {"nothing left", {3, 3, 3, 3, 3, 3}, open, true, 30, -1, -1, -1},
        // Enough keys for the restaurant box: its row, whatever the target.
        {"restaurant box row", {3, 3, 3, 3, 3, 3}, open, false, 25, 0, 4, 3},
        {"restaurant box, above its total", {3, 3, 3, 3, 3, 3}, open, false, 40, -1, 4, 3},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapConfig cfg = config;
        if (std::string(c.name) == "nothing left") cfg.configs[4].isRepeat = false;
        RestaurantData record = Record(c.levels, 6, c.boxes, c.resBoxOpen);
        const LevelList::Choice choice = LevelList::Find(cfg, record, c.keys, c.target);
        EXPECT_EQ(choice.position, c.position);
        EXPECT_EQ(choice.scrollRow, c.row);
    }
}

TEST(LevelListTest, ScrollPositionCentresTheRowAndClampsAtBothEnds) {
    // Content 1000 high, view 400 (v = 200).
    EXPECT_FLOAT_EQ(LevelList::ScrollPosition(60, 1000, 200), 1);   // first half view: top
    EXPECT_FLOAT_EQ(LevelList::ScrollPosition(900, 1000, 200), 0);  // last half view: bottom
    EXPECT_FLOAT_EQ(LevelList::ScrollPosition(500, 1000, 200), 0.5f);
    // Content shorter than the view: stays at the top, no division by zero.
    EXPECT_FLOAT_EQ(LevelList::ScrollPosition(100, 300, 200), 1);
}

}  // namespace
