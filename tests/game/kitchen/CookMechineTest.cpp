/*
 * Plays a cooking machine through its states on simulated time: idle, four seconds of cooking,
 * finished food that burns after a wait set by level, then overcooked until dropped. A rig
 * supplies the machine with its bar and images and records the view calls in a trace, so tests can
 * check the order of transitions as well as the current state. Cooking and burning advance through
 * harness steps, while taps, drops and mode switches act at once. Game events pass through the
 * global EventMgr, which the fixture empties around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/kitchen/KitchenTestUtil.h"

using engine::testing::Harness;
using kitchentest::CookRig;
using kitchentest::Pause;

namespace {

class CookMechineTest : public ::testing::Test {
protected:
    // Listeners capture locals of the test by reference and EventMgr outlives them, so the list is
    // emptied on both sides of a test.
    void SetUp() override { EventMgr::Clear(); }
    void TearDown() override { EventMgr::Clear(); }
    Harness h;
};

// Gives access to the burn timer and the pulse flag of the finished state. The cast is unchecked
// and relies on a CookComplete being registered under this id, so use it with an unlocked,
// initialised rig.
CookComplete* CompleteState(CookRig& r) {
    return static_cast<CookComplete*>(r.mechine->m_fsmSystem->GetState(StateID::Comlpete_State));
}

TEST_F(CookMechineTest, CooksInFourSecondsAndBurnsAfterTheLevelsWait) {
    struct Case {
        int level;
        float burn;
    };
    // The level sets the burn wait: 5, 7, then 10 s, with level 3 keeping the 10 of level 2.
    for (Case c : {Case{0, 5}, Case{1, 7}, Case{2, 10}, Case{3, 10}}) {
        SCOPED_TRACE(c.level);
        // The listener from the previous pass refers to a counter that no longer exists, so it has
        // to go before a new rig runs.
        EventMgr::Clear();
        CookRig r(c.level);
        int overcooks = 0;
        EventMgr::AddEventListener(
            EventType::GAME_OVERCOOK,
            kitchentest::Listen<engine::RectTransform*>([&](engine::RectTransform*) { ++overcooks; }));
        h.Step();
        ASSERT_EQ(r.state(), StateID::Idle_State);
        EXPECT_FALSE(r.barShown());
        r.mechine->ChangeState(StateID::Cook_State);
        EXPECT_TRUE(r.barShown());
        h.StepSeconds(3.9);
        EXPECT_EQ(r.state(), StateID::Cook_State);
        EXPECT_NEAR(r.fillImg->fillAmount, 3.9f / 4, 0.02f);
        h.StepSeconds(0.15);
        ASSERT_EQ(r.state(), StateID::Comlpete_State);
        // The food finished about 0.05 s before this point. At level 0, 4.85 s more make 4.9,
        // still under 5, and the 0.2 s below bring it to 5.1.
        h.StepSeconds(c.burn - 0.15);
        EXPECT_EQ(r.state(), StateID::Comlpete_State);
        EXPECT_FALSE(r.mechine->CanDrop);
        h.StepSeconds(0.2);
        EXPECT_EQ(r.state(), StateID::Overcook_State);
        EXPECT_TRUE(r.mechine->CanDrop);
        EXPECT_FALSE(r.barShown());
        EXPECT_EQ(overcooks, 1);
        EXPECT_EQ(r.trace, (std::vector<std::string>{"Idle", "Cook", "Complete", "Overcooked"}));
        engine::Destroy(r.go);
        h.Step();
    }
}

TEST_F(CookMechineTest, LockedMachineStaysLockedAndTapsOnlyGiveFeedback) {
    CookRig r(0, true);
    int delivered = 0, fingerResets = 0;
    r.mechine->onDeliverFood.AddListener([&](engine::Ref<MechineBase>, int,
                                             const std::shared_ptr<const ExtendFood>&,
                                             engine::Ref<engine::GameObject>) { ++delivered; });
    EventMgr::AddEventListener(EventType::RESET_FINGER_TIP, kitchentest::Listen<>([&] { ++fingerResets; }));
    h.Step();
    EXPECT_EQ(r.state(), StateID::Lock_Mechine);
    // A locked machine does not even register the cooking state, so there is nothing to switch to.
    EXPECT_EQ(r.mechine->m_fsmSystem->GetState(StateID::Cook_State), nullptr);
    // The tap still resets the finger tip but delivers nothing and leaves the state alone.
    r.mechine->OnClick();
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(fingerResets, 1);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"Locked"}));
}

TEST_F(CookMechineTest, TapBeforeInitialisationDoesNothing) {
    auto* go = engine::GameObject::Create("Bare");
    auto* m = go->AddComponent<CookMechine>();
    int fingerResets = 0;
    EventMgr::AddEventListener(EventType::RESET_FINGER_TIP, kitchentest::Listen<>([&] { ++fingerResets; }));
    // This machine was added without a rig, so nothing has initialised it; a tap must return
    // before raising even the finger reset.
    m->OnClick();
    h.Step();
    EXPECT_EQ(fingerResets, 0);
}

TEST_F(CookMechineTest, TapDeliversOnlyFinishedFoodAndItStaysUntilTaken) {
    CookRig r(1);
    std::vector<int> levels;
    r.mechine->onDeliverFood.AddListener([&](engine::Ref<MechineBase> src, int level,
                                             const std::shared_ptr<const ExtendFood>&,
                                             engine::Ref<engine::GameObject> obj) {
        EXPECT_EQ(src.Get(), r.mechine);
        EXPECT_EQ(obj.Get(), nullptr);
        levels.push_back(level);
    });
    h.Step();
    r.mechine->OnClick();  // idle
    r.mechine->ChangeState(StateID::Cook_State);
    r.mechine->OnClick();  // cooking
    EXPECT_TRUE(levels.empty());
    h.StepSeconds(4.1);
    r.mechine->OnClick();
    // The idle and cooking taps added nothing. The level delivered is 0, not the 1 the rig was
    // built with.
    EXPECT_EQ(levels, (std::vector<int>{0}));
    EXPECT_EQ(r.state(), StateID::Comlpete_State);  // nobody took it: it keeps burning
    // Delivering to a listener that does not take the food leaves the burn timer running, so the 7
    // s wait of level 1 still runs out.
    h.StepSeconds(7.1);
    EXPECT_EQ(r.state(), StateID::Overcook_State);
}

TEST_F(CookMechineTest, InstantCookFinishesAtOnce) {
    {
        SCOPED_TRACE("starting with instant cook on");
        CookRig r(0);
        h.Step();
        r.mechine->SetInstantCook(true);
        // Cook and Complete are both passed inside this one call, with no frame between, and the
        // trace still shows both.
        r.mechine->ChangeState(StateID::Cook_State);
        EXPECT_EQ(r.state(), StateID::Comlpete_State);
        EXPECT_TRUE(r.instant->activeSelf());
        EXPECT_EQ(r.trace, (std::vector<std::string>{"Idle", "Cook", "Complete"}));
    }
    {
        SCOPED_TRACE("switched on while cooking");
        CookRig r(0);
        h.Step();
        r.mechine->ChangeState(StateID::Cook_State);
        h.StepSeconds(1);
        EXPECT_FALSE(r.instant->activeSelf() && r.state() != StateID::Cook_State);
        r.mechine->SetInstantCook(true);
        EXPECT_EQ(r.state(), StateID::Comlpete_State);
        r.mechine->SetInstantCook(false);  // switching off changes nothing
        EXPECT_EQ(r.state(), StateID::Comlpete_State);
    }
}

TEST_F(CookMechineTest, UltraCookerHoldsFinishedFoodAndSwitchingOffStartsTheBurnFromZero) {
    CookRig r(0);
    h.Step();
    // The flag is remembered while idle and takes effect when the food is done, but leaves no
    // "Ultra+" in the trace; the later switch on finished food does.
    r.mechine->SetUltraCooker(true);  // not finished yet: no element hook
    r.mechine->ChangeState(StateID::Cook_State);
    h.StepSeconds(4.1);
    ASSERT_EQ(r.state(), StateID::Comlpete_State);
    EXPECT_FALSE(r.barShown());
    // 30 s is six times the 5 s burn wait, so the timer must be standing still.
    h.StepSeconds(30);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
    r.mechine->SetUltraCooker(true);  // same flag: nothing
    r.mechine->SetUltraCooker(false);
    EXPECT_TRUE(r.barShown());
    h.StepSeconds(4.9);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
    // Switching on again after 4.9 s throws that progress away: the timer reads 0 ten seconds
    // later, and after switching off the full 5 s are needed again.
    r.mechine->SetUltraCooker(true);
    EXPECT_FALSE(r.barShown());
    h.StepSeconds(10);
    EXPECT_FLOAT_EQ(CompleteState(r)->CurrentTime(), 0);
    r.mechine->SetUltraCooker(false);
    h.StepSeconds(4.9);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
    h.StepSeconds(0.2);
    EXPECT_EQ(r.state(), StateID::Overcook_State);
    r.mechine->RefreUltraCooker(false);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"Idle", "Cook", "Complete", "Ultra-", "Ultra+", "Ultra-",
                                                 "Overcooked", "RefreshView"}));
}

TEST_F(CookMechineTest, PauseFreezesCookingAndBurningAndResumeContinues) {
    CookRig r(0);
    h.Step();  // Start: the pause listener
    r.mechine->ChangeState(StateID::Cook_State);
    h.StepSeconds(2);
    Pause(true);
    h.StepSeconds(30);
    // Moves the clock by an hour without running frames; the step after it must not count that
    // time as cooking.
    h.clock().AdvanceSeconds(3600);  // a clock jump while paused
    h.Step();
    EXPECT_EQ(r.state(), StateID::Cook_State);
    Pause(false);
    // 2 s before the pause and 1.9 s after it make 3.9, just under the 4 s of cooking. The burn is
    // split the same way, 3 and 1.9 against 5.
    h.StepSeconds(1.9);
    EXPECT_EQ(r.state(), StateID::Cook_State);
    h.StepSeconds(0.2);
    ASSERT_EQ(r.state(), StateID::Comlpete_State);
    h.StepSeconds(3);
    Pause(true);
    h.StepSeconds(30);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
    Pause(false);
    h.StepSeconds(1.9);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
    h.StepSeconds(0.2);
    EXPECT_EQ(r.state(), StateID::Overcook_State);
}

TEST_F(CookMechineTest, RefillingFinishedFoodRestartsTheBurnAndStopsThePulse) {
    CookRig r(0);
    h.Step();
    r.mechine->FillCompletedProgress();  // not finished: nothing
    EXPECT_EQ(r.state(), StateID::Idle_State);
    r.mechine->ChangeState(StateID::Cook_State);
    h.StepSeconds(4.1);
    // 4.2 of 5 s is 84 %, so the bar is already pulsing.
    h.StepSeconds(4.2);  // past 80 %
    EXPECT_TRUE(CompleteState(r)->Pulsing());
    r.mechine->FillCompletedProgress();
    EXPECT_FALSE(CompleteState(r)->Pulsing());
    EXPECT_FLOAT_EQ(r.fillImg->fillAmount, 0);
    // Counted from the refill, 4.8 s is still under the 5 s wait. Without the restart the food
    // would have burnt about 0.8 s after the refill.
    h.StepSeconds(4.8);
    EXPECT_EQ(r.state(), StateID::Comlpete_State);
    h.StepSeconds(0.3);
    EXPECT_EQ(r.state(), StateID::Overcook_State);
}

TEST_F(CookMechineTest, DroppingBurntFoodRaisesTheDiscardAndIdles) {
    CookRig r(0);
    int discards = 0;
    EventMgr::AddEventListener(EventType::GAME_DISCARD_FOOD,
                               kitchentest::Listen<engine::RectTransform*>([&](engine::RectTransform* t) {
                                   EXPECT_EQ(t, r.mechine->rectTransform());
                                   ++discards;
                               }));
    h.Step();
    r.mechine->ChangeState(StateID::Cook_State);
    // 4 s of cooking and 5 s of burning, plus a small margin.
    h.StepSeconds(9.2);
    ASSERT_TRUE(r.mechine->CanDrop);
    r.mechine->DropFood();
    EXPECT_EQ(discards, 1);
    EXPECT_EQ(r.state(), StateID::Idle_State);
    EXPECT_FALSE(r.mechine->CanDrop);
}

TEST_F(CookMechineTest, PauseListenerIsRemovedOnDestroy) {
    CookRig r(0);
    h.Step();
    // The listener is added in Start, hence the step before counting. It must leave with the
    // machine, or EventMgr would keep a callback to a destroyed object.
    EXPECT_EQ(EventMgr::ListenerCount(EventType::GAME_PAUSE_COUNTINUE), 1u);
    engine::Destroy(r.go);
    h.Step();
    EXPECT_EQ(EventMgr::ListenerCount(EventType::GAME_PAUSE_COUNTINUE), 0u);
}

}  // namespace

namespace {

float Scale(engine::Component* c) {
    return c->rectTransform()->localScale.x;
}

TEST_F(CookMechineTest, TapFeedbackAndBarPopsReturnToTheirRestSizes) {
    CookRig r(0);
    // A sprite of its own makes the moment when the bar changes over to burning visible.
    auto red = std::make_shared<engine::Sprite>();
    r.mechine->p_red = red;
    h.Step();
    r.mechine->Wave();
    h.StepSeconds(0.1);
    EXPECT_NEAR(Scale(r.mechine), 1.1f, 0.02f);
    r.mechine->Wave();  // a second tap restarts from the rest size
    EXPECT_FLOAT_EQ(Scale(r.mechine), 1);
    h.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Scale(r.mechine), 1);

    r.mechine->ChangeState(StateID::Cook_State);
    EXPECT_FLOAT_EQ(Scale(r.bar), 0);  // pops in
    h.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(r.bar), 1);
    // With the 0.2 s above this makes 4.1 s, just past the end of cooking.
    h.StepSeconds(3.9);
    ASSERT_EQ(r.state(), StateID::Comlpete_State);
    EXPECT_NE(r.bar->sprite, red);  // shrinking before the burn bar shows
    h.StepSeconds(0.35);
    EXPECT_EQ(r.bar->sprite, red);
    EXPECT_FLOAT_EQ(Scale(r.bar), 1);

    // A restart while the bar is still shrinking must not leave it small.
    r.mechine->FillCompletedProgress();
    // 0.05 s is well inside the shrink, so the second refill interrupts the first one's animation.
    h.StepSeconds(0.05);
    r.mechine->FillCompletedProgress();
    h.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(Scale(r.bar), 1);

    // From 80 % of the burn time the bar pulses up to 1.1 and back.
    h.StepSeconds(4.0);
    ASSERT_TRUE(CompleteState(r)->Pulsing());
    float most = 0;
    // The peak can fall between two frames, so half a second is sampled and the largest value
    // compared with some tolerance.
    for (int i = 0; i < 30; ++i) {
        h.Step();
        most = std::max(most, Scale(r.bar));
    }
    EXPECT_NEAR(most, 1.1f, 0.02f);
    // Refilling in the middle of a pulse must put the bar back to its rest size in the same call.
    r.mechine->FillCompletedProgress();
    EXPECT_FLOAT_EQ(Scale(r.bar), 1);
}

}  // namespace
