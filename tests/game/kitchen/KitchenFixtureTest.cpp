/*
 * Loads the fixture's table template and checks the result: first which machines and plates the
 * line levels open, then a short stretch of play by taps. Two helpers turn a group's members into
 * a list of states, so that a whole line can be compared at once. The second test taps through a
 * canvas, so it loads the table under that canvas.
 */
#include <gtest/gtest.h>

#include "game/kitchen/KitchenTestUtil.h"

using engine::testing::Harness;
using kitchentest::KitchenFixture;

namespace {

constexpr StateID L = StateID::Lock_Mechine, I = StateID::Idle_State, C = StateID::Cook_State,
                  D = StateID::Comlpete_State;

std::vector<StateID> States(MechineMgr* g) {
    std::vector<StateID> s;
    for (auto* m : g->_mechines) s.push_back(m->GetCurrentState());
    return s;
}
std::vector<StateID> PlateStates(PlateMechineMgr* g) {
    std::vector<StateID> s;
    for (auto* p : g->_plateMechines) s.push_back(p->GetCurrentState());
    return s;
}

class KitchenFixtureTest : public ::testing::Test {
protected:
    void SetUp() override { EventMgr::Clear(); }
    void TearDown() override { EventMgr::Clear(); }
    Harness h;
};

TEST_F(KitchenFixtureTest, TableTemplateWiresGroupsByLineLevel) {
    struct Case {
        int level;
        std::vector<StateID> grills, coffees, plates;
    };
    // Locked members come first in a line, so at level 0 the usable ones sit at the end: grill 2,
    // coffee machine 1, plates 4 and 5.
    const Case cases[] = {
        {0, {L, L, I}, {L, I}, {L, L, L, L, I, I}},
        {2, {I, I, I}, {I, I}, {I, I, I, I, I, I}},
    };
    for (const Case& c : cases) {
        KitchenFixture k;
        for (const char* line : {"Grill", "CoffeeMachine", "Plates"}) k.SetLevel(line, c.level);
        TableMgr* t = k.Load();
        ASSERT_EQ(t->mechineMgrs.size(), 3u);
        EXPECT_EQ(t->mechineMgrs[0], k.Grills());
        EXPECT_EQ(t->mechineMgrs[2], k.Plates());
        EXPECT_EQ(t->selections.size(), 4u);
        EXPECT_EQ(States(k.Grills()), c.grills) << c.level;
        EXPECT_EQ(States(k.Coffees()), c.coffees) << c.level;
        EXPECT_EQ(PlateStates(k.Plates()), c.plates) << c.level;
        EXPECT_EQ(k.Grill(0)->_food, k.Food("Patty"));
        engine::Destroy(k.root);
        h.Step();
    }
}

TEST_F(KitchenFixtureTest, TapsCookAndServeAcrossTheTable) {
    kitchentest::KitchenTaps taps(h);
    KitchenFixture k;
    k.Load("Table", taps.canvas());
    h.Step();
    k.table->StartGame();
    EXPECT_EQ(States(k.Coffees()), (std::vector<StateID>{L, C}));
    auto tap = [&](const char* path) { ASSERT_TRUE(taps.Tap(k.root->Find(path))) << path; };
    tap("BunBasket");
    tap("PattyBox");
    // Plates 4 and 5 are both open and empty, and the bun goes to the last one.
    EXPECT_EQ(k.Plate(5)->GetCurrentState(), D);
    EXPECT_EQ(k.Grill(2)->GetCurrentState(), C);
    h.StepSeconds(4.1);
    tap("Grills/Grill2");
    EXPECT_EQ(k.Grill(2)->GetCurrentState(), I);
    // The grill tap put the patty behind the bun. The check compares pointers, so dish[1] must be
    // the configuration's own object.
    const auto& dish = k.Plate(5)->GetCurrentFood().extendFoods;
    ASSERT_EQ(dish.size(), 2u);
    EXPECT_EQ(dish[1], k.Food("Patty"));
}

}  // namespace
