/*
 * Exercises single plates without a full kitchen: ingredients come in through RoutePlateFood or
 * SetMask, and finished dishes leave as events that the fixture records in served and autoSent. A
 * plate starts with the base bun and accepts a further ingredient only if the result is itself a
 * dish in the food config. A tap serves the dish, auto feed sends it on after each accepted step,
 * and a double tap on the drop check empties the plate.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/kitchen/KitchenTestUtil.h"
#include "level/kitchen/DropClickEvent.h"
#include "level/kitchen/PlateMechine.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

using engine::testing::Harness;
using kitchentest::CookRig;
using kitchentest::Listen;

namespace {

using Ingredient = std::shared_ptr<const ExtendFood>;

Ingredient Make(const char* name) {
    auto e = std::make_shared<ExtendFood>();
    e->foodName = name;
    return e;
}

// A burger restaurant: bun; bun + patty; bun + patty + cheese. Lettuce is in no dish.
class PlateTest : public ::testing::Test {
protected:
    // The three dishes form a chain, each adding one ingredient to the one before, so a
    // cheeseburger can be built only as bun, patty, cheese. The cheeseburger lists its parts in
    // another order to show that order does not matter.
    void SetUp() override {
        EventMgr::Clear();
        RegisterKitchenComponents();
        auto config = std::make_shared<FoodConfig>();
        auto dish = [&](const char* name, std::vector<Ingredient> parts) {
            auto f = std::make_shared<Food>();
            f->foodName = name;
            f->extendFoods = std::move(parts);
            config->totalFoods.push_back(f);
        };
        dish("bun", {bun});
        dish("burger", {bun, patty});
        dish("cheeseburger", {patty, cheese, bun});
        ctx.FoodConfig = config;
        base.foodName = "bun";
        base.extendFoods = {bun};
        // The listeners store copies of the dish, so later changes to the plate cannot alter what
        // was recorded. They capture the fixture, and TearDown removes them before its members are
        // destroyed.
        EventMgr::AddEventListener(EventType::SEND_FOOD_TO_CUSTOMER,
                                   Listen<FSMSystem*, std::shared_ptr<const Food>, engine::GameObject*>(
                                       [this](FSMSystem*, const std::shared_ptr<const Food>& f,
                                              engine::GameObject*) { served.push_back(*f); }));
        EventMgr::AddEventListener(EventType::AUTO_SEND_FOOD_TO_CUSTOMER,
                                   Listen<FSMSystem*, std::shared_ptr<const Food>, engine::GameObject*>(
                                       [this](FSMSystem*, const std::shared_ptr<const Food>& f,
                                              engine::GameObject*) { autoSent.push_back(*f); }));
    }
    void TearDown() override { EventMgr::Clear(); }
    PlateMechine* MakePlate(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<PlateDropCheck>();
        auto* p = go->AddComponent<PlateMechine>();
        p->InitMechine(0, false);
        return p;
    }
    Harness h;
    GlobalValues values;
    // Declaration order matters from here on: the save manager points to values, the game logic
    // refers to both, and the override points to ctx. Destruction runs in reverse, so the override
    // ends while ctx still exists.
    SaveManager save{&values};
    GameLogic ctx{values, save, 0, 0, 0};
    GameContext::Override game_{GameContext{.logic = &ctx}};
    Ingredient bun = Make("bun"), patty = Make("patty"), cheese = Make("cheese"), lettuce = Make("lettuce");
    Food base;
    std::vector<Food> served, autoSent;
};

TEST_F(PlateTest, AssemblesADishIngredientByIngredientAndRefusesWhatMakesNoDish) {
    PlateMechine* plate = MakePlate("Plate");
    std::vector<PlateMechine*> plates{plate};
    // An idle plate takes only the base. The patty is refused although it is part of two dishes.
    EXPECT_FALSE(RoutePlateFood(plates, true, base, nullptr, 0, patty, nullptr));  // no base yet
    ASSERT_TRUE(RoutePlateFood(plates, true, base, nullptr, 0, bun, nullptr));
    EXPECT_EQ(plate->GetCurrentState(), StateID::Comlpete_State);
    // Being part of a dish is not enough: bun and cheese both belong to the cheeseburger, but no
    // dish consists of just those two. After the patty has been added, the same cheese is
    // accepted.
    EXPECT_FALSE(plate->SetMask(cheese, 0));  // bun + cheese is no dish
    EXPECT_FALSE(plate->SetMask(lettuce, 0));
    EXPECT_TRUE(plate->SetMask(patty, 0));
    EXPECT_FALSE(plate->SetMask(patty, 0));  // a duplicate
    EXPECT_TRUE(plate->SetMask(cheese, 0));
    EXPECT_EQ(plate->GetCurrentFood().extendFoods.size(), 3u);
    EXPECT_EQ(plate->GetCurrentFood().foodName, "bun");  // keeps the base's name

    std::shared_ptr<const ExtendFood> missing;
    Food burger{"burger", {bun, patty}};
    EXPECT_FALSE(plate->CheckFoodOrGetLessExtend(burger, missing));  // has more than a burger
    // An ingredient too many is not a missing one, so the out parameter stays null.
    EXPECT_EQ(missing, nullptr);
    Food cheeseburger{"cheeseburger", {patty, cheese, bun}};
    EXPECT_TRUE(plate->CheckFoodOrGetLessExtend(cheeseburger, missing));

    plate->OnClick();
    ASSERT_EQ(served.size(), 1u);
    EXPECT_EQ(served[0].extendFoods.size(), 3u);
    EXPECT_EQ(plate->GetCurrentState(), StateID::Comlpete_State);  // until a customer takes it
}

// The sizes must agree as well as the contents, so a subset fails in either direction: bun against
// bun + patty, and three ingredients against two. Two empty dishes do not match either, which
// keeps an empty plate from passing as an order.
TEST_F(PlateTest, CheckFoodsNeedsTheSameSetOfIngredients) {
    struct Case {
        std::vector<Ingredient> temp, origin;
        bool match;
    };
    const Case cases[] = {
        {{bun, patty}, {patty, bun}, true},          {{bun}, {bun, patty}, false},
        {{bun, patty}, {bun, cheese}, false},        {{}, {}, false},
        {{bun, patty, cheese}, {bun, patty}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlateMechine::CheckFoods(Food{"", c.temp}, Food{"", c.origin}), c.match);
}

TEST_F(PlateTest, IngredientGoesToTheLastFittingPlateAndFreesItsMachine) {
    PlateMechine* first = MakePlate("P0");
    PlateMechine* last = MakePlate("P1");
    std::vector<PlateMechine*> plates{first, last};
    CookRig grill(0);
    h.Step();
    grill.mechine->ChangeState(StateID::Cook_State);
    // 4.1 seconds is long enough for the grill to finish and too short for the food to burn.
    h.StepSeconds(4.1);
    ASSERT_EQ(grill.state(), StateID::Comlpete_State);
    // The router must find a plate before it touches the source. Were the grill freed first, a
    // refused patty would be lost.
    EXPECT_FALSE(RoutePlateFood(plates, true, base, grill.mechine, 0, patty, nullptr));
    EXPECT_EQ(grill.state(), StateID::Comlpete_State);  // refused: stays on the grill

    ASSERT_TRUE(RoutePlateFood(plates, true, base, nullptr, 0, bun, nullptr));
    EXPECT_EQ(last->GetCurrentState(), StateID::Comlpete_State);
    EXPECT_EQ(first->GetCurrentState(), StateID::Idle_State);
    auto* selection = engine::GameObject::Create("OneUse");
    // One accepted ingredient settles both sources passed in: the grill goes back to idle and the
    // one-use object is hidden.
    EXPECT_TRUE(RoutePlateFood(plates, true, base, grill.mechine, 0, patty, selection));
    EXPECT_EQ(grill.state(), StateID::Idle_State);
    EXPECT_FALSE(selection->activeSelf());
}

TEST_F(PlateTest, DropEmptiesThePlateAndAutoFeedSendsEachStep) {
    PlateMechine* plate = MakePlate("Plate");
    h.Step();
    int discards = 0;
    EventMgr::AddEventListener(EventType::GAME_DISCARD_FOOD,
                               Listen<engine::RectTransform*>([&](engine::RectTransform*) { ++discards; }));
    ctx.BoostInfo.isAutoFeedOn = true;
    std::vector<PlateMechine*> plates{plate};
    ASSERT_TRUE(RoutePlateFood(plates, true, base, nullptr, 0, bun, nullptr));
    // Sending does not empty the plate. The bun is sent once, the plate still takes the patty and
    // sends again, and the event then sends the same burger a third time.
    EXPECT_EQ(autoSent.size(), 1u);
    ASSERT_TRUE(plate->SetMask(patty, 0));
    EXPECT_EQ(autoSent.size(), 2u);
    EventMgr::TriggerEvent(EventType::CHECK_AUTO_FEED);
    EXPECT_EQ(autoSent.size(), 3u);

    auto* check = plate->gameObject()->GetComponent<PlateDropCheck>();
    // Two counts with no time between them make one discard, not two.
    check->AddClickCount();
    check->AddClickCount();
    EXPECT_EQ(discards, 1);
    EXPECT_EQ(plate->GetCurrentState(), StateID::Idle_State);
    plate->OnClick();  // empty: nothing to serve
    // This also shows that auto feed used its own event, since nothing arrived through the one for
    // taps.
    EXPECT_TRUE(served.empty());
}

TEST_F(PlateTest, LockedPlateIsHidden) {
    auto* go = engine::GameObject::Create("Locked");
    auto* p = go->AddComponent<PlateMechine>();
    // The second argument locks the plate, which switches off its object as well as setting the
    // state.
    p->InitMechine(0, true);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(p->GetCurrentState(), StateID::Lock_Mechine);
}

}  // namespace
