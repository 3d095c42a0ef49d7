/*
 * Exercises the event bus: adding and removing listeners, dispatch, signature checks, and
 * listeners whose owner goes away. The bus is static, so each test that touches it opens with a
 * CleanBus. Plain Recorder owners write their calls into a shared log whose order is then
 * compared; component owners count calls through a pointer. Component tests also need a Harness,
 * since Start and the deferred destruction happen in h.Step(). TriggerEvent calls listeners in the
 * order they were added, and changes made during a dispatch apply from the next trigger.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/framework/FrameworkTestUtil.h"

using engine::testing::Harness;
using fwtest::CleanBus;
using fwtest::LogCapture;

namespace {

// A plain listener owner; names its calls into a shared log.
struct Recorder {
    std::string name;
    // Not owned; the log must outlive the recorder's calls.
    std::vector<std::string>* log;
    std::function<void()> onCall;
    void OnEvent() {
        log->push_back(name);
        // Runs after the name is logged, so a callback that throws or removes its own listener
        // still leaves its entry in the log.
        if (onCall) onCall();
    }
    void OnInt(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void OnText(const std::string& s) { log->push_back(name + ":" + s); }
    void OnThree(int a, bool b, const std::string& c) {
        // For example 7, true and "x" from recorder A give "A:7Tx".
        log->push_back(name + ":" + std::to_string(a) + (b ? "T" : "F") + c);
    }
    void OnOther() { log->push_back(name + "-other"); }
};

// A listener that is an engine component, registered in Start and removed in OnDestroy.
struct Listening : engine::Component {
    // Set by the test before the first step. It adds up the seconds received, so one event with 30
    // gives 30, not 1.
    int* calls = nullptr;
    void OnAddTime(int s) { *calls += s; }
    void Start() override { EventMgr::AddEventListener(EventType::ADD_TIME, this, &Listening::OnAddTime); }
    void OnDestroy() override {
        // A fresh handle made here removes the one added at start.
        EventMgr::RemoveEventListener(EventType::ADD_TIME, CallBack<int>(this, &Listening::OnAddTime));
    }
};

// Registers and forgets to remove: the bus must still never call it once it is gone.
struct Forgetful : engine::Component {
    int* calls = nullptr;
    void OnEvent() { ++*calls; }
};

using Log = std::vector<std::string>;

TEST(EventMgrListeners, EqualHandlesAndDuplicates) {
    CleanBus bus;
    LogCapture capture;
    Log log;
    Recorder a{"A", &log, {}};
    Recorder b{"B", &log, {}};

    // Made separately, equal for the same owner and operation; different otherwise.
    EXPECT_EQ(CallBack<>(&a, &Recorder::OnEvent), CallBack<>(&a, &Recorder::OnEvent));
    EXPECT_FALSE(CallBack<>(&a, &Recorder::OnEvent) == CallBack<>(&b, &Recorder::OnEvent));
    EXPECT_FALSE(CallBack<>(&a, &Recorder::OnEvent) == CallBack<>(&a, &Recorder::OnOther));

    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
    EventMgr::TriggerEvent(EventType::START_GAME);
    // The bus does not merge duplicates: a listener added twice is called twice.
    EXPECT_EQ(log, (Log{"A", "A"}));

    log.clear();
    // Takes away one of the two registrations, not both.
    EventMgr::RemoveEventListener(EventType::START_GAME, CallBack<>(&a, &Recorder::OnEvent));
    EventMgr::TriggerEvent(EventType::START_GAME);
    EXPECT_EQ(log, (Log{"A"}));

    // Removing what is not in the chain changes nothing and says nothing.
    EventMgr::RemoveEventListener(EventType::START_GAME, CallBack<>(&b, &Recorder::OnEvent));
    // This event has no entry at all, and the attempt to remove must not create one.
    EventMgr::RemoveEventListener(EventType::GAME_GET_LIKE, CallBack<>(&b, &Recorder::OnEvent));
    EXPECT_EQ(EventMgr::ListenerCount(EventType::START_GAME), 1u);
    EXPECT_FALSE(EventMgr::HasEntry(EventType::GAME_GET_LIKE));
    EXPECT_TRUE(capture.lines.empty());
}

// A popup base declares the handler; the concrete popup registers it.
struct PopupLike {
    int shown = 0;
    void OnShowHided() { ++shown; }
};
// Comes first among the bases of ConcretePopup and has a member, so the PopupLike part normally
// lies at a different address than the whole popup. Without it both pointers would be equal and
// the test would prove little.
struct Other {
    int x = 0;
};
struct ConcretePopup : Other, PopupLike {};

TEST(EventMgrListeners, InheritedOperationIsTheSameListenerFromAnyPointer) {
    CleanBus bus;
    ConcretePopup popup;
    EventMgr::AddEventListener(EventType::SHOW_HIDED_POPUP, &popup, &PopupLike::OnShowHided);
    EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP);
    EXPECT_EQ(popup.shown, 1);
    PopupLike* base = &popup;
    // Added through a ConcretePopup pointer and removed through its base: both must lead to the
    // same owner, although the raw addresses can differ.
    EventMgr::RemoveEventListener(EventType::SHOW_HIDED_POPUP, base, &PopupLike::OnShowHided);
    EXPECT_FALSE(EventMgr::HasEntry(EventType::SHOW_HIDED_POPUP));
}

TEST(EventMgrListeners, RemovesLastOccurrenceKeepingOrder) {
    CleanBus bus;
    Log log;
    Recorder a{"A", &log, {}};
    Recorder b{"B", &log, {}};
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
    EventMgr::AddEventListener(EventType::START_GAME, &b, &Recorder::OnEvent);
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
    // The chain is A, B, A. Taking the last A leaves A, B; taking the first would leave B, A.
    EventMgr::RemoveEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
    EventMgr::TriggerEvent(EventType::START_GAME);
    EXPECT_EQ(log, (Log{"A", "B"}));
}

TEST(EventMgrListeners, NamedLambdaOperationsAndFreeFunctions) {
    CleanBus bus;
    static int freeCalls = 0;
    // A static keeps its value when the test is repeated in one process, so it starts from 0 here.
    freeCalls = 0;
    struct Free {
        static void Bump() { ++freeCalls; }
    };
    Log log;
    Recorder a{"A", &log, {}};
    EventMgr::AddEventListener(EventType::FIND_LEVEL, CallBack<>(&Free::Bump));
    // A lambda cannot be compared, so the handle is identified by its owner and the given name.
    EventMgr::AddEventListener(EventType::FIND_LEVEL,
                               CallBack<>(&a, "find", [&log] { log.push_back("lambda"); }));
    EventMgr::TriggerEvent(EventType::FIND_LEVEL);
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(log, (Log{"lambda"}));

    // Another lambda under the same name of the same owner is the same listener.
    EventMgr::RemoveEventListener(EventType::FIND_LEVEL, CallBack<>(&a, "find", [] {}));
    // A handle made anew from the same free function matches the one added above.
    EventMgr::RemoveEventListener(EventType::FIND_LEVEL, CallBack<>(&Free::Bump));
    EXPECT_FALSE(EventMgr::HasEntry(EventType::FIND_LEVEL));
}

TEST(EventMgrDispatch, ArgumentsOfEveryForm) {
    CleanBus bus;
    Log log;
    Recorder a{"A", &log, {}};
    EventMgr::AddEventListener(EventType::ADD_TIME, &a, &Recorder::OnInt);
    EventMgr::AddEventListener(EventType::DEBUG_ADD_LOG, &a, &Recorder::OnText);
    EventMgr::AddEventListener(EventType::UPDATE_MAP_VIEW, &a, &Recorder::OnThree);
    EventMgr::TriggerEvent(EventType::ADD_TIME, 30);
    EventMgr::TriggerEvent(EventType::DEBUG_ADD_LOG, "line");  // a literal is a string
    EventMgr::TriggerEvent(EventType::UPDATE_MAP_VIEW, 7, true, std::string("x"));
    // Naming int as the argument type converts the short before dispatch, so it fits the int
    // listener. Otherwise the type would be taken from the argument itself.
    EventMgr::TriggerEvent<int>(EventType::ADD_TIME, static_cast<short>(3));
    EXPECT_EQ(log, (Log{"A:30", "A:line", "A:7Tx", "A:3"}));
}

TEST(EventMgrDispatch, ChangesDuringDispatchCountFromNextTrigger) {
    CleanBus bus;
    Log log;
    Recorder a{"A", &log, {}};
    Recorder b{"B", &log, {}};
    Recorder c{"C", &log, {}};
    Recorder d{"D", &log, {}};
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
    EventMgr::AddEventListener(EventType::START_GAME, &b, &Recorder::OnEvent);
    EventMgr::AddEventListener(EventType::START_GAME, &c, &Recorder::OnEvent);
    // B changes the chain while it is being walked: C, still to come, is removed and D is added.
    b.onCall = [&] {
        EventMgr::RemoveEventListener(EventType::START_GAME, &c, &Recorder::OnEvent);
        EventMgr::AddEventListener(EventType::START_GAME, &d, &Recorder::OnEvent);
        // Limits the change to the first trigger; otherwise the second would add D once more. It
        // stays the last statement, because it destroys the lambda that is running.
        b.onCall = nullptr;
    };
    EventMgr::TriggerEvent(EventType::START_GAME);
    // C is called although already removed, and D is not called yet: the trigger works on the
    // chain as it was at its start.
    EXPECT_EQ(log, (Log{"A", "B", "C"}));
    log.clear();
    EventMgr::TriggerEvent(EventType::START_GAME);
    EXPECT_EQ(log, (Log{"A", "B", "D"}));
}

TEST(EventMgrDispatch, ListenerRemovingEveryoneIncludingItself) {
    CleanBus bus;
    Log log;
    Recorder a{"A", &log, {}};
    Recorder b{"B", &log, {}};
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
    EventMgr::AddEventListener(EventType::START_GAME, &b, &Recorder::OnEvent);
    // Empties the chain from inside its first listener. B is still called in this trigger, and the
    // entry is gone afterwards.
    a.onCall = [&] {
        EventMgr::RemoveEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
        EventMgr::RemoveEventListener(EventType::START_GAME, &b, &Recorder::OnEvent);
    };
    EventMgr::TriggerEvent(EventType::START_GAME);
    EXPECT_EQ(log, (Log{"A", "B"}));
    EXPECT_FALSE(EventMgr::HasEntry(EventType::START_GAME));
}

TEST(EventMgrDispatch, FailingListenerStopsTheRestAndReachesTheRaiser) {
    CleanBus bus;
    Log log;
    Recorder a{"A", &log, {}};
    Recorder b{"B", &log, {}};
    a.onCall = [] { throw std::runtime_error("boom"); };
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
    EventMgr::AddEventListener(EventType::START_GAME, &b, &Recorder::OnEvent);
    // The exception leaves TriggerEvent with its own type. A logged its name before throwing; B,
    // next in the chain, is not reached.
    EXPECT_THROW(EventMgr::TriggerEvent(EventType::START_GAME), std::runtime_error);
    EXPECT_EQ(log, (Log{"A"}));
}

TEST(EventMgrSignature, MismatchesWarnAndChangeNothing) {
    CleanBus bus;
    LogCapture capture;
    Log log;
    Recorder a{"A", &log, {}};
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);

    // The first listener has fixed the entry's signature as one without arguments. The int
    // listener is refused with a warning, and the count stays at 1.
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnInt);
    ASSERT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("START_GAME"));
    EXPECT_TRUE(capture.Contains("CallBack<int>"));
    EXPECT_EQ(EventMgr::ListenerCount(EventType::START_GAME), 1u);

    // Unlike removing an absent listener of the right signature, which is silent, a handle of the
    // wrong signature gives a warning.
    EventMgr::RemoveEventListener(EventType::START_GAME, CallBack<int>(&a, &Recorder::OnInt));
    ASSERT_EQ(capture.Count(engine::LogLevel::Warning), 2u);
    EXPECT_EQ(capture.lines[1].text,
              "移除事件START_GAME错误，当前委托类型为CallBack， 要移除的事件类型为CallBack<int>");

    // The argument makes this a different signature from the registered one, so the listener is
    // not called, not even with the argument dropped.
    EventMgr::TriggerEvent(EventType::START_GAME, 5);
    ASSERT_EQ(capture.Count(engine::LogLevel::Warning), 3u);
    EXPECT_EQ(capture.lines[2].text, "广播事件错误：事件START_GAME对应委托具有不同的类型");
    EXPECT_TRUE(log.empty());

    // The form without arguments still reaches the listener registered first.
    EventMgr::TriggerEvent(EventType::START_GAME);
    EXPECT_EQ(log, (Log{"A"}));

    // Argument types count, not only their number.
    EventMgr::AddEventListener(EventType::ADD_TIME, &a, &Recorder::OnInt);
    // The float is not converted to the listener's int: this gives the fourth warning and no new
    // log entry.
    EventMgr::TriggerEvent(EventType::ADD_TIME, 2.5f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 4u);
    EXPECT_EQ(log, (Log{"A"}));
}

TEST(EventMgrSignature, EmptiedEntryTakesAnySignature) {
    CleanBus bus;
    LogCapture capture;
    Log log;
    Recorder a{"A", &log, {}};
    EventMgr::AddEventListener(EventType::GAME_GET_COINS, &a, &Recorder::OnEvent);
    EventMgr::RemoveEventListener(EventType::GAME_GET_COINS, &a, &Recorder::OnEvent);
    EXPECT_FALSE(EventMgr::HasEntry(EventType::GAME_GET_COINS));
    // The entry went away with its last listener and took the signature with it. Had it stayed,
    // this would be the mismatch that the test above warns about.
    EventMgr::AddEventListener(EventType::GAME_GET_COINS, &a, &Recorder::OnInt);
    EventMgr::TriggerEvent(EventType::GAME_GET_COINS, 12);
    EXPECT_EQ(log, (Log{"A:12"}));
    EXPECT_TRUE(capture.lines.empty());
}

TEST(EventMgrSignature, TriggerWithoutListenersIsSilent) {
    CleanBus bus;
    LogCapture capture;
    // Having no listeners is not a mismatch, so neither form of trigger warns.
    EventMgr::TriggerEvent(EventType::ADD_TIME, 30);
    EventMgr::TriggerEvent(EventType::REFRESH_LANGUAGE);
    EXPECT_TRUE(capture.lines.empty());
}

TEST(EventMgrSignature, WarningsNeedDebugMode) {
    CleanBus bus;
    LogCapture capture(false);
    Log log;
    Recorder a{"A", &log, {}};
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnEvent);
    EventMgr::AddEventListener(EventType::START_GAME, &a, &Recorder::OnInt);
    EventMgr::TriggerEvent(EventType::START_GAME, 1);
    EXPECT_TRUE(capture.lines.empty());
    // Debug mode governs the message alone: the int listener is still refused without it.
    EXPECT_EQ(EventMgr::ListenerCount(EventType::START_GAME), 1u);
}

TEST(EventMgrOwners, ComponentRemovesOnDestroyWithFreshHandle) {
    CleanBus bus;
    Harness h;
    int calls = 0;
    auto* go = engine::GameObject::Create("L");
    // The pointer is set before the step that runs Start, so it is ready when the first event
    // arrives.
    go->AddComponent<Listening>()->calls = &calls;
    h.Step();
    EventMgr::TriggerEvent(EventType::ADD_TIME, 30);
    EXPECT_EQ(calls, 30);
    engine::Destroy(go);
    // Destroy only marks the object; OnDestroy, and with it the removal, happens in this step.
    h.Step();
    EXPECT_FALSE(EventMgr::HasEntry(EventType::ADD_TIME));
}

TEST(EventMgrOwners, DestroyedOwnerIsNeverCalled) {
    CleanBus bus;
    Harness h;
    int goneCalls = 0;
    int liveCalls = 0;
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<Forgetful>();
    gone->calls = &goneCalls;
    auto* live = engine::GameObject::Create("Live")->AddComponent<Forgetful>();
    live->calls = &liveCalls;
    EventMgr::AddEventListener(EventType::REFRESH_ACCOUNT, gone, &Forgetful::OnEvent);
    EventMgr::AddEventListener(EventType::REFRESH_ACCOUNT, live, &Forgetful::OnEvent);
    // Made while the owner still exists, to be tried after it is gone.
    CallBack<> stale(gone, &Forgetful::OnEvent);

    engine::Destroy(gone->gameObject());
    h.Step();  // freed now; the listener was left behind
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(liveCalls, 1);
    EXPECT_FALSE(stale.IsAlive());
    stale();  // a kept handle does nothing either
    EXPECT_EQ(goneCalls, 0);
    // The dead entry is dropped, so only the live one is left.
    EXPECT_EQ(EventMgr::ListenerCount(EventType::REFRESH_ACCOUNT), 1u);

    // An entry holding only dead listeners does not block a new signature.
    EventMgr::RemoveEventListener(EventType::REFRESH_ACCOUNT, live, &Forgetful::OnEvent);
    auto* gone2 = engine::GameObject::Create("Gone2")->AddComponent<Forgetful>();
    gone2->calls = &goneCalls;
    EventMgr::AddEventListener(EventType::REFRESH_ACCOUNT, gone2, &Forgetful::OnEvent);
    engine::Destroy(gone2->gameObject());
    h.Step();
    // Created this late so that it records just the registration and trigger below.
    LogCapture capture;
    Log log;
    Recorder r{"R", &log, {}};
    // The dead listener had no arguments and this one takes an int. It is accepted without a
    // warning, because a dead listener no longer fixes the signature.
    EventMgr::AddEventListener(EventType::REFRESH_ACCOUNT, &r, &Recorder::OnInt);
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT, 4);
    EXPECT_EQ(log, (Log{"R:4"}));
    EXPECT_TRUE(capture.lines.empty());
}

TEST(EventMgrOwners, OwnerDestroyedMidDispatchIsSkipped) {
    CleanBus bus;
    Harness h;
    int calls = 0;
    auto* victim = engine::GameObject::Create("Victim");
    auto* f = victim->AddComponent<Forgetful>();
    f->calls = &calls;
    Log log;
    Recorder killer{"K", &log, {}};
    killer.onCall = [&] { engine::Destroy(victim); };
    EventMgr::AddEventListener(EventType::START_GAME, &killer, &Recorder::OnEvent);
    EventMgr::AddEventListener(EventType::START_GAME, f, &Forgetful::OnEvent);
    EventMgr::TriggerEvent(EventType::START_GAME);
    EXPECT_EQ(calls, 1);  // destroy is deferred: still alive in this dispatch
    // The victim is freed in the next step, so the second trigger must not ask to destroy it
    // again.
    killer.onCall = nullptr;
    h.Step();
    EventMgr::TriggerEvent(EventType::START_GAME);
    // The victim's listener was not removed by hand, yet it is skipped now that its owner is gone.
    // The killer after one more call accounts for the second K.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (Log{"K", "K"}));
}

// Listens through a set in Start; nothing to undo by hand.
struct Subscribed : engine::Component {
    int* calls = nullptr;
    // Removes what was added through it when it is destroyed along with the component, which is
    // why there is no OnDestroy here.
    EventMgr::Subscriptions subs;
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnAddTime(int s) { *calls += s; }
    void Start() override { subs.Listen(EventType::ADD_TIME, this, &Subscribed::OnAddTime); }
};

// The pattern for a screen that listens only while shown.
struct WhileEnabled : engine::Component {
    int* calls = nullptr;
    EventMgr::Subscriptions subs;
    void OnRefresh() { ++*calls; }
    void OnEnable() override { subs.Listen(EventType::REFRESH_ACCOUNT, this, &WhileEnabled::OnRefresh); }
    // Every enable adds a listener, so without this a screen shown twice would be called twice per
    // event, and also while hidden.
    void OnDisable() override { subs.Clear(); }
};

TEST(EventMgrSubscriptions, RemovedWhenTheOwnerIsDestroyed) {
    CleanBus bus;
    Harness h;
    int calls = 0;
    auto* go = engine::GameObject::Create("S");
    go->AddComponent<Subscribed>()->calls = &calls;
    h.Step();
    EventMgr::TriggerEvent(EventType::ADD_TIME, 5);
    EXPECT_EQ(calls, 5);
    engine::Destroy(go);
    h.Step();
    EXPECT_FALSE(EventMgr::HasEntry(EventType::ADD_TIME));
    EventMgr::TriggerEvent(EventType::ADD_TIME, 5);
    EXPECT_EQ(calls, 5);
}

TEST(EventMgrSubscriptions, ACloneSubscribesOnItsOwn) {
    CleanBus bus;
    Harness h;
    int calls = 0;
    auto* original = engine::GameObject::Create("S");
    original->AddComponent<Subscribed>()->calls = &calls;
    h.Step();
    auto* copy = engine::Instantiate(*original);
    h.Step();
    // One listener from the original's Start and one from the copy's: the copy registers itself
    // and does not take over the original's registration.
    EXPECT_EQ(EventMgr::ListenerCount(EventType::ADD_TIME), 2u);
    // Destroying the copy must not take the original's listener with it.
    engine::Destroy(copy);
    h.Step();
    EventMgr::TriggerEvent(EventType::ADD_TIME, 1);
    // Exactly one call with 1 second: the original still listens and the copy does not.
    EXPECT_EQ(calls, 1);
}

TEST(EventMgrSubscriptions, ClearedOnDisableAndListeningAgainOnEnable) {
    CleanBus bus;
    Harness h;
    int calls = 0;
    auto* go = engine::GameObject::Create("Screen");
    go->AddComponent<WhileEnabled>()->calls = &calls;
    h.Step();
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
    // OnDisable runs inside SetActive, so the trigger right after it finds no listener even
    // without a step.
    go->SetActive(false);
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(EventMgr::HasEntry(EventType::REFRESH_ACCOUNT));
    go->SetActive(true);
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
    EXPECT_EQ(calls, 2);  // once: the earlier listener is not left behind
    EXPECT_EQ(EventMgr::ListenerCount(EventType::REFRESH_ACCOUNT), 1u);
}

// A torn-down tree is freed after all its OnDestroy ran, and one of them may still send.
struct SendsOnDestroy : engine::Component {
    void OnDestroy() override { EventMgr::TriggerEvent(EventType::ADD_TIME, 1); }
};
// Inherits the listening in Start. Relying on the destructor of `subs` would be too late here,
// since the object is freed after the whole tree has run OnDestroy and would still hear an event
// sent in between.
struct ClearsOnDestroy : Subscribed {
    void OnDestroy() override { subs.Clear(); }
};

TEST(EventMgrSubscriptions, ClearedInOnDestroyNotHeardFromTheSameTeardown) {
    CleanBus bus;
    Harness h;
    int calls = 0;
    auto* root = engine::GameObject::Create("Panel");
    root->AddComponent<ClearsOnDestroy>()->calls = &calls;
    auto* child = engine::GameObject::Create("Popup");
    child->SetParent(root);
    child->AddComponent<SendsOnDestroy>();
    // Lets Start register the listener. Without this step the count of 0 below would hold for the
    // wrong reason.
    h.Step();
    engine::Destroy(root);
    h.Step();
    // The child sends an event while the tree is torn down. The count stays 0 because the parent
    // has cleared its set before that.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(EventMgr::HasEntry(EventType::ADD_TIME));
}

TEST(EventMgrSubscriptions, PlainOwnerGoingOutOfScopeLeavesTheBusClean) {
    CleanBus bus;
    Log log;
    Recorder kept{"K", &log, {}};
    EventMgr::AddEventListener(EventType::START_GAME, &kept, &Recorder::OnEvent);
    {
        Recorder r{"R", &log, {}};
        // Declared after `r`, so it is destroyed first and removes the listeners while their owner
        // still exists.
        EventMgr::Subscriptions subs;
        subs.Listen(EventType::START_GAME, &r, &Recorder::OnEvent);
        subs.Listen(EventType::ADD_TIME, &r, &Recorder::OnInt);
        // The set takes ready-made handles too, here a named lambda.
        subs.Listen(EventType::START_GAME, CallBack<>(&r, "named", [&log] { log.push_back("named"); }));
        EventMgr::TriggerEvent(EventType::START_GAME);
    }
    EventMgr::TriggerEvent(EventType::START_GAME);
    // The first trigger gives K, R and named; the second, after the block has ended, gives K
    // alone.
    EXPECT_EQ(log, (Log{"K", "R", "named", "K"}));
    EXPECT_FALSE(EventMgr::HasEntry(EventType::ADD_TIME));
    // Only its own listeners went: one equal to a listener added elsewhere stays too.
    EXPECT_EQ(EventMgr::ListenerCount(EventType::START_GAME), 1u);
}

TEST(EventMgrSubscriptions, ClearedDuringADispatch) {
    CleanBus bus;
    Log log;
    Recorder a{"A", &log, {}};
    Recorder b{"B", &log, {}};
    EventMgr::Subscriptions subsA;
    EventMgr::Subscriptions subsB;
    subsA.Listen(EventType::START_GAME, &a, &Recorder::OnEvent);
    subsB.Listen(EventType::START_GAME, &b, &Recorder::OnEvent);
    // Runs inside the dispatch, before B's turn: both sets are emptied, and B's set is used again
    // at once with another operation.
    a.onCall = [&] {
        subsA.Clear();
        subsB.Clear();
        subsB.Listen(EventType::START_GAME, &b, &Recorder::OnOther);
    };
    EventMgr::TriggerEvent(EventType::START_GAME);
    EXPECT_EQ(log, (Log{"A", "B"}));  // as with the bus: changes count from the next trigger
    log.clear();
    EventMgr::TriggerEvent(EventType::START_GAME);
    // A's listener and B's old one are gone. The listener added after Clear works, so a cleared
    // set can be used again.
    EXPECT_EQ(log, (Log{"B-other"}));
    EXPECT_TRUE(subsA.empty());
}

TEST(EventMgrCatalogue, NamesAndValues) {
    struct Case {
        EventType e;
        int value;
        const char* name;
    };
    // Pins samples from the first value to 54. An event inserted in the middle of the enum would
    // shift the later ones and fail here, for example ADD_TIME from 20 to 21.
    const Case cases[] = {
        {EventType::REFRESH_LANGUAGE, 0, "REFRESH_LANGUAGE"},
        {EventType::GAME_PAUSE_COUNTINUE, 10, "GAME_PAUSE_COUNTINUE"},
        {EventType::ADD_TIME, 20, "ADD_TIME"},
        {EventType::ON_GET_REWARD, 32, "ON_GET_REWARD"},
        {EventType::GAMEOVER_LEAVE_ALL_CUSTOMERS, 40, "GAMEOVER_LEAVE_ALL_CUSTOMERS"},
        {EventType::DEBUG_ADD_LOG, 50, "DEBUG_ADD_LOG"},
        {EventType::REFRESH_COIN_ICON, 54, "REFRESH_COIN_ICON"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.e), c.value) << c.name;
        EXPECT_EQ(EventTypeName(c.e), c.name);
    }
    // A value without a name is shown as its number.
    EXPECT_EQ(EventTypeName(static_cast<EventType>(99)), "99");
}

TEST(EventMgrCatalogue, SignatureNames) {
    EXPECT_EQ(CallBack<>::SignatureName(), "CallBack");
    EXPECT_EQ((CallBack<int, bool>::SignatureName()), "CallBack<int, bool>");
    // Container and function types appear under their C# names: std::map as Dictionary and
    // std::function<void(int)> as Action<int>. The extra parentheses are needed because the macro
    // would otherwise split its arguments at the commas between the template arguments.
    EXPECT_EQ((CallBack<std::map<int, int>, bool>::SignatureName()), "CallBack<Dictionary<int, int>, bool>");
    EXPECT_EQ(CallBack<std::function<void(int)>>::SignatureName(), "CallBack<Action<int>>");
}

}  // namespace
