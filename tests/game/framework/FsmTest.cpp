/*
 * Drives FSMSystem with scripted states that write each callback to one shared trace, then
 * compares the whole trace, so a missing, extra or misplaced call fails alike. A state can also
 * carry hooks that call ChangeStste from inside a callback, which is how nested transitions are
 * produced. Adding the first state already enters it and writes to the trace, so tests that care
 * only about later steps clear the trace after setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MyFramework/FSMSystem.h"
#include "engine/testing/Harness.h"
#include "game/framework/FrameworkTestUtil.h"

using engine::testing::Harness;
using fwtest::LogCapture;

namespace {

using Trace = std::vector<std::string>;

// Logs its slots as "name.Slot" and runs optional actions in them.
struct Probe : FSMState {
    std::string name;
    Trace* trace;
    std::function<void(FSMSystem&)> enter, action, check;
    Probe(FSMSystem* fsm, std::string n, Trace* t) : FSMState(fsm), name(std::move(n)), trace(t) {}
    // The entry is written before the hook runs, so when the hook changes state, the nested Exit
    // and Enter land after this state's own Enter.
    void OnEnter() override {
        trace->push_back(name + ".Enter");
        if (enter) enter(*m_fsm);
    }
    void OnAction() override {
        trace->push_back(name + ".Action");
        if (action) action(*m_fsm);
    }
    void OnCheck() override {
        trace->push_back(name + ".Check");
        if (check) check(*m_fsm);
    }
    void OnExit() override { trace->push_back(name + ".Exit"); }
    engine::GameObject* owner() const { return go.Get(); }
};

TEST(FsmAddState, FirstStateEntersAtOnceAndDuplicatesAreRefused) {
    LogCapture capture;
    Harness h;
    auto* owner = engine::GameObject::Create("Machine");
    FSMSystem fsm(owner);
    // An empty machine already reports Lock_Mechine as its id, so only the null CurrentState()
    // tells it apart from a machine that really is in that state.
    EXPECT_EQ(fsm.CurrentStateID(), StateID::Lock_Mechine);
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    fsm.Update();  // nothing to advance

    Trace t;
    auto* idle = fsm.AddState<Probe>(StateID::Idle_State, "idle", &t);
    fsm.AddState<Probe>(StateID::Cook_State, "cook", &t);
    EXPECT_EQ(t, (Trace{"idle.Enter"}));
    EXPECT_EQ(fsm.CurrentStateID(), StateID::Idle_State);
    EXPECT_EQ(fsm.CurrentState(), idle);
    EXPECT_EQ(idle->owner(), owner);

    // AddState returns a pointer even for the refused duplicate. The test compares its address and
    // reads nothing through it.
    auto* dup = fsm.AddState<Probe>(StateID::Cook_State, "cook2", &t);
    EXPECT_TRUE(capture.Contains("已存在 Key [Cook_State]"));
    fsm.ChangeStste(StateID::Cook_State);
    EXPECT_NE(fsm.CurrentState(), dup);  // the first registration stays
    EXPECT_EQ(t, (Trace{"idle.Enter", "idle.Exit", "cook.Enter"}));
}

TEST(FsmChange, CasesOfChangeStste) {
    struct Case {
        const char* what;
        StateID target;
        Trace expected;
        StateID after;
        // Null means the change must log nothing at all, not just no missing-key warning.
        const char* warning;
    };
    const Case cases[] = {
        {"to another state", StateID::Cook_State, {"idle.Exit", "cook.Enter"}, StateID::Cook_State, nullptr},
        {"to the current state", StateID::Idle_State, {}, StateID::Idle_State, nullptr},
        {"to a state never added",
         StateID::WalkIn_State,
         {},
         StateID::Idle_State,
         "不存在 Key [WalkIn_State]"},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        Trace t;
        FSMSystem fsm(nullptr);
        fsm.AddState<Probe>(StateID::Idle_State, "idle", &t);
        fsm.AddState<Probe>(StateID::Cook_State, "cook", &t);
        // Drops the idle.Enter written by the first AddState, so each expected trace holds the
        // effect of the change alone.
        t.clear();
        fsm.ChangeStste(c.target);
        EXPECT_EQ(t, c.expected) << c.what;
        EXPECT_EQ(fsm.CurrentStateID(), c.after) << c.what;
        if (c.warning)
            EXPECT_TRUE(capture.Contains(c.warning)) << c.what;
        else
            EXPECT_TRUE(capture.lines.empty()) << c.what;
    }
}

TEST(FsmChange, ChangeToZeroBeforeAnyStateDoesNothing) {
    LogCapture capture;
    FSMSystem fsm(nullptr);
    // The requested id equals the id an empty machine reports, so this must pass as a change to
    // the current state, with neither a callback nor a missing-key warning.
    fsm.ChangeStste(StateID::Lock_Mechine);
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    EXPECT_TRUE(capture.lines.empty());
}

TEST(FsmReentry, EnterChainsThroughSeveralStates) {
    // A drink machine: complete -> deliver (idle) -> cook in one call.
    Trace t;
    FSMSystem fsm(nullptr);
    fsm.AddState<Probe>(StateID::Lock_Mechine, "lock", &t);
    auto* complete = fsm.AddState<Probe>(StateID::Comlpete_State, "complete", &t);
    auto* idle = fsm.AddState<Probe>(StateID::Idle_State, "idle", &t);
    fsm.AddState<Probe>(StateID::Cook_State, "cook", &t);
    // Each hook changes state while the outer ChangeStste is still inside its Enter call. The
    // machine must therefore already count the entered state as current, or the nested call would
    // exit the wrong one.
    complete->enter = [](FSMSystem& m) { m.ChangeStste(StateID::Idle_State); };
    idle->enter = [](FSMSystem& m) { m.ChangeStste(StateID::Cook_State); };
    t.clear();
    fsm.ChangeStste(StateID::Comlpete_State);
    EXPECT_EQ(
        t, (Trace{"lock.Exit", "complete.Enter", "complete.Exit", "idle.Enter", "idle.Exit", "cook.Enter"}));
    // The outer calls return after the innermost one and must not write their own targets back
    // over Cook_State.
    EXPECT_EQ(fsm.CurrentStateID(), StateID::Cook_State);
}

TEST(FsmReentry, EnterOfFirstStateSeesOnlyEarlierStates) {
    LogCapture capture;
    Trace t;
    FSMSystem fsm(nullptr);
    // Nothing is stored yet when the first state enters, not even itself.
    auto first = std::make_unique<Probe>(&fsm, "first", &t);
    // The hook has to be in place before AddState, because adding the first state enters it at
    // once. The template overload returns the pointer only after that Enter, so the state is built
    // by hand and moved in.
    first->enter = [](FSMSystem& m) { m.ChangeStste(StateID::Cook_State); };
    fsm.AddState(StateID::Idle_State, std::move(first));
    EXPECT_TRUE(capture.Contains("不存在 Key [Cook_State]"));
    // The refused nested change must not disturb the outer one: the first state still ends up
    // current.
    EXPECT_EQ(fsm.CurrentStateID(), StateID::Idle_State);
}

TEST(FsmUpdate, CheckRunsOnTheStateCurrentAfterAction) {
    Trace t;
    FSMSystem fsm(nullptr);
    auto* cook = fsm.AddState<Probe>(StateID::Cook_State, "cook", &t);
    fsm.AddState<Probe>(StateID::Comlpete_State, "complete", &t);
    cook->action = [](FSMSystem& m) { m.ChangeStste(StateID::Comlpete_State); };
    t.clear();
    fsm.Update();
    // Action moves the machine to complete, and Check then goes to the new state in the same
    // Update. There is no cook.Check, and complete.Action waits for the next Update.
    EXPECT_EQ(t, (Trace{"cook.Action", "cook.Exit", "complete.Enter", "complete.Check"}));
    t.clear();
    fsm.Update();
    EXPECT_EQ(t, (Trace{"complete.Action", "complete.Check"}));
}

}  // namespace
