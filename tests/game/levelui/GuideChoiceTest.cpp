/*
 * Checks GameUI::PickGuide against a table that pairs a player's progress, the level, the position
 * being played and the flags already set with the script number expected back, 0 meaning none.
 * PickGuide is called as a static function on plain values, so no game or display is built. Done
 * builds the flags for the rows that need some set.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "ui/level/GameUI.h"

namespace {

// Script numbers count from 1 and the array from 0, so Done({2}) sets flags[1], which is
// GameGuide2. Only 1 to 11 are valid, as nothing checks the range.
TimeData Done(std::initializer_list<int> scripts) {
    TimeData t;
    bool* flags[] = {&t.GameGuide1, &t.GameGuide2,  &t.GameGuide3, &t.GameGuide4,
                     &t.GameGuide5, &t.GameGuide6,  &t.GameGuide7, &t.GameGuide8,
                     &t.GameGuide9, &t.GameGuide10, &t.GameGuide11};
    for (int s : scripts) *flags[s - 1] = true;
    return t;
}

TEST(GuideChoice, ATierStartsWithTheFirstScriptWhoseTurnItIsAndWhoseFlagIsFree) {
    struct Case {
        const char* name;
        int progress, level;
        LevelIndex at;
        TimeData flags;
        int script;
    };
    // Progress and level differ in the replay rows: level 0 at progress 1 still gives script 2,
    // yet level 2 at progress 1 gives 0. Script 6 goes by position, so {0, 0, 6, 1} yields it at
    // progress 6 and 9 alike, until its flag is set.
    const Case cases[] = {
        {"a new player's first tier", 0, 0, {0, 0, 0, 0}, {}, 1},
        {"its second tier", 0, 0, {0, 0, 0, 1}, {}, 0},
        {"level 0 replayed at progress 1", 1, 0, {0, 0, 0, 0}, {}, 2},
        {"level 1 at progress 1", 1, 1, {0, 0, 1, 0}, {}, 2},
        {"combos already learnt", 1, 1, {0, 0, 1, 0}, Done({2}), 0},
        {"chocolate sauce", 2, 2, {0, 0, 2, 0}, {}, 3},
        {"progress 3 has none", 3, 3, {0, 0, 3, 0}, {}, 0},
        {"strawberries", 4, 4, {0, 0, 4, 0}, {}, 4},
        {"progress 5 has none", 5, 5, {0, 0, 5, 0}, {}, 0},
        {"hearts", 6, 6, {0, 0, 6, 0}, {}, 5},
        {"the countdown on level 6's second tier", 6, 6, {0, 0, 6, 1}, {}, 6},
        {"the countdown when level 6 is replayed later", 9, 6, {0, 0, 6, 1}, {}, 6},
        {"the countdown once only", 9, 6, {0, 0, 6, 1}, Done({6}), 0},
        {"hearts first, the countdown is another tier", 6, 6, {0, 0, 6, 0}, Done({6}), 5},
        {"nuts", 7, 7, {0, 0, 7, 0}, {}, 7},
        {"progress 8 has none", 8, 8, {0, 0, 8, 0}, {}, 0},
        {"progress 9 has none", 9, 9, {0, 0, 9, 0}, {}, 0},
        {"no angry customer", 10, 10, {0, 0, 10, 0}, {}, 8},
        {"nothing burnt", 11, 11, {0, 0, 11, 0}, {}, 9},
        {"tossing a wrong dish", 12, 12, {0, 0, 12, 0}, {}, 10},
        {"nothing thrown away", 13, 13, {0, 0, 13, 0}, {}, 11},
        {"all learnt", 13, 13, {0, 0, 13, 0}, Done({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 0},
        {"a level above the progress plays none", 1, 2, {0, 0, 2, 0}, {}, 0},
        {"position 6 of another restaurant", 9, 6, {0, 1, 6, 1}, {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUI::PickGuide(c.progress, c.level, c.at, c.flags), c.script) << c.name;
}

}  // namespace
