/*
 * Covers the singleton base and MonoMgr, the shared object that forwards frame updates, coroutines
 * and application events through a host component in the running scene. Most tests log strings and
 * step a Harness, whose frame numbers start at 1, so the log shows both the order and the frame of
 * each call. MonoMgr::Instance() is shared between tests, so hooks that capture locals are reset
 * at the end of the test that set them.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "MyFramework/MonoMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/Harness.h"

using engine::testing::Harness;

namespace {

struct Counter {
    std::vector<std::string>* log;
    void Tick() { log->push_back("tick" + std::to_string(engine::Time::frameCount())); }
};

// Counts successful constructions and can fail one on request. failNext is reset before the throw,
// so only a single attempt fails and the next one can succeed.
struct Lazy : SingletonBase<Lazy> {
    static inline int constructed = 0;
    static inline bool failNext = false;
    Lazy() {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("not yet");
        }
        ++constructed;
    }
};

TEST(MonoMgrSingleton, OneInstanceCreatedOnceEvenAcrossThreads) {
    Lazy::failNext = true;
    // A constructor that throws must leave no instance behind, and the later calls must be free to
    // try again.
    EXPECT_THROW(Lazy::Instance(), std::runtime_error);
    EXPECT_FALSE(Lazy::HasInstance());
    std::vector<Lazy*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot of a vector sized beforehand, so no lock is needed, and
    // the joins below make the results visible here.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = &Lazy::Instance(); });
    for (auto& t : threads) t.join();
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(Lazy::constructed, 1);
}

TEST(MonoMgrHost, PersistentObjectAcrossScenes) {
    Harness h;
    h.runtime().RegisterScene("Main", [](engine::Scene&) {});
    MonoController* c = MonoMgr::Instance().controller();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->name(), "MonoController");
    // Tells whether the component is still alive after the scene change, which the raw pointer c
    // cannot.
    engine::Ref<MonoController> ref(c);
    h.runtime().LoadScene("Main");
    h.Step(2);
    EXPECT_TRUE(ref);
    EXPECT_EQ(MonoMgr::Instance().controller(), c);
}

TEST(MonoMgrHost, DuplicateListenerRunsTwiceAndOneRemovalLeavesOne) {
    Harness h;
    std::vector<std::string> log;
    Counter counter{&log};
    auto& mono = MonoMgr::Instance();
    mono.AddUpdateListener(CallBack<>(&counter, &Counter::Tick));
    mono.AddUpdateListener(CallBack<>(&counter, &Counter::Tick));
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"tick1", "tick1"}));
    log.clear();
    // A freshly built CallBack matches the registered one by object and method, and each removal
    // takes out one registration, so one of the two stays.
    mono.RemoveUpdateListener(CallBack<>(&counter, &Counter::Tick));
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"tick2"}));
    mono.RemoveUpdateListener(CallBack<>(&counter, &Counter::Tick));
    mono.RemoveUpdateListener(CallBack<>(&counter, &Counter::Tick));  // not there: nothing happens
    log.clear();
    h.Step();
    EXPECT_TRUE(log.empty());
}

TEST(MonoMgrHost, ListenerAddedDuringTheCallRunsFromNextFrame) {
    Harness h;
    std::vector<std::string> log;
    Counter late{&log};
    struct Adder {
        Counter* late;
        bool done = false;
        void Tick() {
            // Added once only; without the flag each frame would register another listener and the
            // log would grow.
            if (!done) MonoMgr::Instance().AddUpdateListener(CallBack<>(late, &Counter::Tick));
            done = true;
        }
    } adder{&late};
    MonoMgr::Instance().AddUpdateListener(CallBack<>(&adder, &Adder::Tick));
    h.Step();
    EXPECT_TRUE(log.empty());
    h.Step();
    // Only tick2 appears: the listener added during frame 1 did not run in that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"tick2"}));
}

TEST(MonoMgrHost, MemoryReclaimEveryFiftiethFrameAfterListeners) {
    Harness h;
    std::vector<std::string> log;
    Counter counter{&log};
    auto& mono = MonoMgr::Instance();
    mono.AddUpdateListener(CallBack<>(&counter, &Counter::Tick));
    mono.memoryReclaimHooks.push_back(
        [&log] { log.push_back("reclaim" + std::to_string(engine::Time::frameCount())); });
    h.Step(150);
    std::vector<std::string> reclaims;
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].rfind("reclaim", 0) == 0) {
            reclaims.push_back(log[i]);
            // Stops the test before log[i - 1] could read ahead of the first entry.
            ASSERT_GT(i, 0u);
            // Cutting the 7 letters of "reclaim" leaves the frame number, so "reclaim50" must
            // directly follow "tick50".
            EXPECT_EQ(log[i - 1], "tick" + log[i].substr(7));  // right after that frame's listeners
        }
    EXPECT_EQ(reclaims, (std::vector<std::string>{"reclaim50", "reclaim100", "reclaim150"}));
    // The hook captures the local log by reference, and the manager outlives this test.
    mono.memoryReclaimHooks.clear();
}

TEST(MonoMgrHost, RoutineSurvivesSceneChange) {
    Harness h;
    h.runtime().RegisterScene("Game", [](engine::Scene&) {});
    int steps = 0;
    // The lambda captures nothing and takes the counter as a parameter. The coroutine frame copies
    // its parameters, but the lambda object is gone after this statement, so a capture would
    // dangle at the first resume.
    MonoMgr::Instance().StartCoroutine([](int* n) -> engine::Coroutine {
        for (;;) {
            ++*n;
            co_await engine::NextFrame();
        }
    }(&steps));
    h.Step(2);
    h.runtime().LoadScene("Game");
    h.Step(3);
    // Two frames before the scene change and three after give at least 5. The lower bound leaves
    // open whether starting the routine already runs its first step.
    EXPECT_GE(steps, 5);
}

TEST(MonoMgrHost, ApplicationHooksReachTheHost) {
    Harness h;
    std::vector<std::string> log;
    auto& mono = MonoMgr::Instance();
    mono.onApplicationStart = [&log] { log.push_back("start"); };
    mono.onApplicationPause = [&log](bool p) { log.push_back(p ? "pause" : "resume"); };
    mono.onApplicationQuit = [&log] { log.push_back("quit"); };
    // Asks for the controller so that a host exists to receive the events. The hooks are set
    // before this, so the start event cannot be missed.
    mono.controller();
    h.Step();
    h.runtime().SetApplicationPaused(true);
    h.runtime().SetApplicationPaused(false);
    h.runtime().Quit();
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "pause", "resume", "quit"}));
    // These hooks also refer to the local log and must not stay in the shared manager.
    mono.onApplicationStart = nullptr;
    mono.onApplicationPause = nullptr;
    mono.onApplicationQuit = nullptr;
}

}  // namespace
