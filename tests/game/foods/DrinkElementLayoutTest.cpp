/*
 * Builds groups of three drink machines with different usable counts and compares where the
 * machines end up with a table of positions. Line sets the levels, makes the machines and runs the
 * group's Init, so states and positions can be read as soon as it returns. Two further tests cover
 * a line level past the last entry and a machine without a group.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/foods/DrinkElementRig.h"

using namespace drinktest;

namespace {

using Pos = std::optional<engine::Vector2>;  // none: the machine is locked and hidden, left where it was

struct LayoutCase {
    std::string element;
    int count;
    Pos at[3];  // machines 0, 1, 2 of the group
};

// Machines are locked from index 0 up, so count 1 leaves only machine 2 and count 2 leaves
// machines 1 and 2. A machine's place depends on the count too: machine 2 of MochaElement stands
// at x -16, -79 or -90 for counts 1, 2 and 3.
const LayoutCase kLayouts[] = {
    {"MochaElement", 1, {{}, {}, {{-16, -39}}}},
    {"MochaElement", 2, {{}, {{51.5f, -37}}, {{-79, -36.5f}}}},
    {"MochaElement", 3, {{{71.5f, -36}}, {{-12, -36.5f}}, {{-90, -35}}}},
    {"SorbetElement", 1, {{}, {}, {{11.5f, -26.5f}}}},
    {"SorbetElement", 2, {{}, {{49.5f, -26.5f}}, {{-29, -26.5f}}}},
    {"SorbetElement", 3, {{{89, -26.5f}}, {{19.5f, -26.5f}}, {{-59.5f, -26.5f}}}},
    {"BearElement", 1, {{}, {}, {{13, -22.5f}}}},
    {"BearElement", 2, {{}, {{39, -22.5f}}, {{-19.5f, -22.5f}}}},
    {"BearElement", 3, {{{57.6f, -22.5f}}, {{10.8f, -22.5f}}, {{-39.2f, -22.5f}}}},
    {"WineDrinker", 1, {{}, {}, {{-15, -23}}}},
    {"WineDrinker", 2, {{}, {{40, -23}}, {{-69, -23}}}},
    {"WineDrinker", 3, {{{97, -23}}, {{-11, -23}}, {{-121, -23}}}},
    {"JuiceMaker", 1, {{}, {}, {{12.6f, -30}}}},
    {"JuiceMaker", 2, {{}, {{44, -22.9f}}, {{-25.8f, -32}}}},
    {"JuiceMaker", 3, {{{86.6f, -23.4f}}, {{8.7f, -27.28f}}, {{-66.8f, -30.5f}}}},
    {"CherryBlossomTeaElement", 1, {{}, {}, {{-46.9f, -102.2f}}}},
    {"CherryBlossomTeaElement", 2, {{}, {{-31.5f, -76}}, {{-61.2f, -127.2f}}}},
    {"CherryBlossomTeaElement", 3, {{{-73.5f, -84.8f}}, {{-9.3f, -76}}, {{-39.5f, -127.2f}}}},
    // Elements that do not draw the group leave the machines where the template put them.
    {"WineDrinkEle", 2, {{}, {{0, 0}}, {{0, 0}}}},
    {"CokeElement", 3, {{{0, 0}}, {{0, 0}}, {{0, 0}}}},
    {"DrinkCoffee", 1, {{}, {}, {{0, 0}}}},
};

class DrinkElementLayoutTest : public DrinkElementFixture {};

TEST_F(DrinkElementLayoutTest, GroupsPlaceTheirUsableMachinesByTheLevelsCount) {
    for (const LayoutCase& c : kLayouts) {
        // The count is read at the machine level: only level 2 of the line has it.
        SCOPED_TRACE(c.element + " count " + std::to_string(c.count));
        // With a count of 2, a layout that read the entry at the food level (0) would find 3 and
        // place the machines for a full group.
        ASSERT_NE(Line(c.element, 0, 2, {3, 1, c.count}), nullptr);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("machine " + std::to_string(i));
            DrinkMechine* m = Machine(i);
            const engine::Vector2 p = m->rectTransform()->anchoredPosition;
            if (!c.at[i]) {
                EXPECT_EQ(m->GetCurrentState(), StateID::Lock_Mechine);
                EXPECT_FALSE(m->gameObject()->activeSelf());
                // An empty position must not be dereferenced below.
                continue;
            }
            EXPECT_TRUE(m->gameObject()->activeSelf());
            EXPECT_EQ(m->GetCurrentState(), StateID::Idle_State);
            EXPECT_NEAR(p.x, c.at[i]->x, 1e-4);
            EXPECT_NEAR(p.y, c.at[i]->y, 1e-4);
        }
        // Line overwrites group, so this one has to be destroyed while the pointer still reaches
        // it.
        engine::Destroy(group);
        h.Step();
    }
}

TEST_F(DrinkElementLayoutTest, LineLevelBeyondItsEntriesUsesTheLastEntry) {
    // The group itself falls back to its highest entry; the layout must agree with it.
    ASSERT_NE(Line("JuiceMaker", 0, 4, {1, 3, 2}), nullptr);
    // The last entry is 2. A locked machine 0 rules out the 3 before it, and x -25.8 for machine 2
    // rules out the 1, which would give 12.6.
    EXPECT_EQ(Machine(0)->GetCurrentState(), StateID::Lock_Mechine);
    EXPECT_NEAR(Machine(2)->rectTransform()->anchoredPosition.x, -25.8f, 1e-4);
    EXPECT_NEAR(Machine(1)->rectTransform()->anchoredPosition.x, 44, 1e-4);
}

TEST_F(DrinkElementLayoutTest, MachineWithoutGroupIsLeftInPlace) {
    auto t = LoadOrFail(db, "JuiceMaker");
    ASSERT_NE(t, nullptr);
    engine::GameObject* go = t->Instantiate(nullptr);
    auto* m = go->GetComponent<DrinkMechine>();
    // Set before InitMechine, so a layout run during set-up would overwrite it; no JuiceMaker row
    // has x 5.
    go->rectTransform()->anchoredPosition = {5, 6};
    m->InitMechine(2, 4, false);
    EXPECT_FLOAT_EQ(go->rectTransform()->anchoredPosition.x, 5);
    EXPECT_EQ(m->GetCurrentState(), StateID::Idle_State);
}

}  // namespace
