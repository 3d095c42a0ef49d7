/*
 * Drives a drink machine through brewing, serving and refilling, and checks how locking, pausing
 * and boosts change that. DrinkRig builds one machine with an element that records the hooks
 * called on it, while the test class records the SEND_FOOD_TO_CUSTOMER events. Tests move the
 * machine by ChangeState, OnClick or simulated time, then compare its state, the sent list or the
 * hook trace. Sending a drink does not empty the machine: it stays complete until it is set to
 * Idle_State, which stands for a customer taking the drink.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/kitchen/KitchenTestUtil.h"
#include "level/kitchen/DrinkMechine.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

using engine::testing::Harness;
using kitchentest::Listen;
using kitchentest::Pause;

namespace {

struct TraceDrinkElement : DrinkElementBase {
    std::vector<std::string> trace;
    void OnLocked() override { trace.push_back("Locked"); }
    void OnIdle() override { trace.push_back("Idle"); }
    void OnCook() override { trace.push_back("Cook"); }
    void OnComplete() override { trace.push_back("Complete"); }
};

struct DrinkRig {
    engine::GameObject* go;
    DrinkMechine* mechine;
    TraceDrinkElement* element;
    explicit DrinkRig(int level, bool locked = false) {
        RegisterKitchenComponents();
        go = engine::GameObject::Create("Coffee");
        element = go->AddComponent<TraceDrinkElement>();
        mechine = go->AddComponent<DrinkMechine>();
        mechine->progress = engine::Ref<engine::Image>(
            engine::GameObject::Create("progress", go)->AddComponent<engine::Image>());
        auto food = std::make_shared<ExtendFood>();
        food->foodName = "coffee";
        mechine->_food = food;
        // Runs last because it already enters the first state: a locked rig has "Locked" in its
        // trace before a frame is stepped, so the element must be attached by then.
        mechine->InitMechine(level, 3, locked);
    }
    StateID state() const { return mechine->GetCurrentState(); }
};

class DrinkMechineTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventMgr::Clear();
        EventMgr::AddEventListener(
            EventType::SEND_FOOD_TO_CUSTOMER,
            Listen<FSMSystem*, std::shared_ptr<const Food>, engine::GameObject*>(
                [this](FSMSystem* fsm, const std::shared_ptr<const Food>& dish, engine::GameObject*) {
                    sent.push_back(fsm);
                    // ASSERT returns from the lambda alone: a wrong size skips the two checks
                    // below, but the test itself goes on.
                    ASSERT_EQ(dish->extendFoods.size(), 1u);
                    EXPECT_EQ(dish->extendFoods[0]->foodName, "coffee");
                    // The drink travels as the sole ingredient of a dish without a name.
                    EXPECT_TRUE(dish->foodName.empty());
                }));
    }
    void TearDown() override { EventMgr::Clear(); }
    Harness h;
    std::vector<FSMSystem*> sent;
};

TEST_F(DrinkMechineTest, BrewsInFourSecondsServesOnTapAndRefillsWhenTaken) {
    // Both levels must brew in the same 4 s: at 3.9 s the machine is still cooking, at 4.05 s it
    // is done.
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        sent.clear();
        DrinkRig r(level);
        h.Step();
        EXPECT_EQ(r.state(), StateID::Idle_State);
        h.StepSeconds(10);  // idle until the group starts it
        EXPECT_EQ(r.state(), StateID::Idle_State);
        r.mechine->ChangeState(StateID::Cook_State);
        h.StepSeconds(3.9);
        EXPECT_EQ(r.state(), StateID::Cook_State);
        h.StepSeconds(0.15);
        ASSERT_EQ(r.state(), StateID::Comlpete_State);
        h.StepSeconds(60);  // drinks never burn
        EXPECT_EQ(r.state(), StateID::Comlpete_State);
        r.mechine->OnClick();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], r.mechine->m_fsmSystem.get());
        EXPECT_EQ(r.state(), StateID::Comlpete_State);  // until a customer takes it
        r.mechine->ChangeState(StateID::Idle_State);    // taken: the next one starts at once
        EXPECT_EQ(r.state(), StateID::Cook_State);
        // There is no second "Idle": the refill goes on to Cook without calling OnIdle, although
        // Idle_State was asked for.
        EXPECT_EQ(r.element->trace, (std::vector<std::string>{"Idle", "Cook", "Complete", "Cook"}));
        engine::Destroy(r.go);
        h.Step();
    }
}

TEST_F(DrinkMechineTest, LockedMachineHidesItself) {
    DrinkRig r(0, true);
    EXPECT_EQ(r.state(), StateID::Lock_Mechine);
    EXPECT_FALSE(r.go->activeSelf());
    EXPECT_EQ(r.element->trace, (std::vector<std::string>{"Locked"}));
}

TEST_F(DrinkMechineTest, PauseFreezesBrewing) {
    DrinkRig r(1);
    h.Step();
    r.mechine->ChangeState(StateID::Cook_State);
    h.StepSeconds(2);
    // The 20 paused seconds must not count: 2 + 1.9 = 3.9 s is still brewing, and 0.2 s more makes
    // 4.1 s.
    Pause(true);
    h.StepSeconds(20);
    EXPECT_EQ(r.state(), StateID::Cook_State);
    Pause(false);
    h.StepSeconds(1.9);
    EXPECT_EQ(r.state(), StateID::Cook_State);
    h.StepSeconds(0.2);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
}

TEST_F(DrinkMechineTest, InstantCookAndBoostsThatDoNotApply) {
    DrinkRig r(0);
    h.Step();
    r.mechine->ChangeState(StateID::Cook_State);
    h.StepSeconds(1);
    // Completes the drink inside the call, as no frame is stepped before the check.
    r.mechine->SetInstantCook(true);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
    r.mechine->SetUltraCooker(true);
    r.mechine->FillCompletedProgress();
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
    r.mechine->ChangeState(StateID::Idle_State);  // refill goes straight through under instant cook
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
    r.mechine->SetInstantCook(false);
    r.mechine->ChangeState(StateID::Idle_State);
    EXPECT_EQ(r.state(), StateID::Cook_State);
    h.StepSeconds(4.1);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
}

TEST_F(DrinkMechineTest, AutoFeedOffersEachDrinkWhenDone) {
    GlobalValues values;
    SaveManager save(&values);
    GameLogic ctx(values, save, 0, 0, 0);
    ctx.BoostInfo.isAutoFeedOn = true;
    // Declared after ctx, so it is destroyed before the object it points to.
    GameContext::Override game(GameContext{.logic = &ctx});
    DrinkRig r(0);
    h.Step();
    r.mechine->ChangeState(StateID::Cook_State);
    h.StepSeconds(4.1);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);  // nobody took it: it waits
}

}  // namespace
