/*
 * Covers the ingredient sources a player taps: when one is unlocked, and when a one-use portion
 * disappears. A Selection is given its food and flags before the first step, after which its
 * canClick and visibility are settled. A tap raises onGetFood, and in the last test a listener
 * hands that to RoutePlateFood, so it is the plate's answer that decides whether the portion is
 * hidden.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/kitchen/KitchenTestUtil.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/Selection.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

using engine::testing::Harness;

namespace {

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventMgr::ClearAllForTests();
        RegisterKitchenComponents();
    }
    void TearDown() override { EventMgr::ClearAllForTests(); }
    Selection* MakeSelection(std::shared_ptr<const ExtendFood> food, bool temp) {
        auto* go = engine::GameObject::Create("Basket");
        go->AddComponent<engine::Image>();
        auto* s = go->AddComponent<Selection>();
        s->_food = std::move(food);
        s->isTempSelection = temp;
        return s;
    }
    // Inside the fixture this helper's name hides the Food type, which is why the tests below
    // write ::Food for a dish.
    static std::shared_ptr<const ExtendFood> Food(const char* name, int unlockAt) {
        auto e = std::make_shared<ExtendFood>();
        e->foodName = name;
        FoodUpgrade up;
        up.unlockLevel.levelIndex = unlockAt;
        e->upgradeInfo.push_back(up);
        return e;
    }
    Harness h;
    GlobalValues values;
    SaveManager save{&values};
    GameLogic ctx{values, save, 0, 0, 0};
    GameContext::Override game_{GameContext{.logic = &ctx}};
};

// The level index counts from 0 and the unlock level from 1, so an ingredient is usable when level
// + 1 >= unlockAt. Index 4 is level 5: 5 is usable and 6 is not yet.
TEST_F(SelectionTest, UnlockRuleUsesTheLevelNumberPlusOne) {
    struct Case {
        int level, unlockAt;
        bool usable;
    };
    for (Case c :
         {Case{0, 0, true}, Case{0, 1, true}, Case{0, 2, false}, Case{4, 5, true}, Case{4, 6, false}}) {
        ctx.LevelIndex = c.level;
        EXPECT_EQ(KitchenUnlocked(&ctx, *Food("x", c.unlockAt)), c.usable) << c.level << " " << c.unlockAt;
    }
}

TEST_F(SelectionTest, LockedIngredientIsHiddenAndIgnoresTaps) {
    ctx.LevelIndex = 0;
    Selection* s = MakeSelection(Food("lettuce", 3), false);
    int got = 0;
    s->onGetFood.AddListener([&](engine::Ref<MechineBase>, int, const std::shared_ptr<const ExtendFood>&,
                                 engine::Ref<engine::GameObject>) { ++got; });
    h.Step();
    EXPECT_FALSE(s->canClick);
    EXPECT_FALSE(s->gameObject()->activeSelf());
    // The direct call bypasses the hidden object, so it is the Selection itself that must ignore
    // the tap.
    s->OnClick();
    EXPECT_EQ(got, 0);
}

TEST_F(SelectionTest, OneUsePortionIsHiddenOnlyWhenAPlateTakesIt) {
    auto bun = Food("bun", 0);
    auto fc = std::make_shared<FoodConfig>();
    fc->totalFoods.push_back(std::make_shared<::Food>(::Food{"bun", {bun}}));
    ctx.FoodConfig = fc;
    ::Food base{"bun", {bun}};
    auto* plateGo = engine::GameObject::Create("Plate");
    auto* plate = plateGo->AddComponent<PlateMechine>();
    plate->InitMechine(0, false);
    std::vector<PlateMechine*> plates{plate};

    Selection* portion = MakeSelection(bun, true);
    Selection* basket = MakeSelection(bun, false);
    // Both sources share one listener and one bun, leaving isTempSelection as the only difference
    // between them.
    for (Selection* s : {portion, basket})
        s->onGetFood.AddListener([&](engine::Ref<MechineBase> m, int level,
                                     const std::shared_ptr<const ExtendFood>& f,
                                     engine::Ref<engine::GameObject> obj) {
            RoutePlateFood(plates, true, base, m.Get(), level, f, obj.Get());
        });
    h.Step();
    basket->OnClick();  // unlimited: stays
    EXPECT_TRUE(basket->gameObject()->activeSelf());
    EXPECT_EQ(plate->GetCurrentState(), StateID::Comlpete_State);
    // The bun from the basket is still on the single plate, so a second one is a duplicate. Hiding
    // the portion on the tap itself would waste it here.
    portion->OnClick();  // no empty plate: refused, stays
    EXPECT_TRUE(portion->gameObject()->activeSelf());
    // Going back to idle empties the plate, so the same portion is accepted on its second try.
    plate->ChangeState(StateID::Idle_State);
    portion->OnClick();
    EXPECT_FALSE(portion->gameObject()->activeSelf());
}

}  // namespace
