/*
 * Steps a test runtime frame by frame and checks on which frame coroutines and delayed calls run,
 * and when they end with their owner. A test makes its Harness before any object, puts a Host
 * component on a new object and starts routines through it. The routines write to locals of the
 * test through pointers, and the test compares those after a known number of steps. The expected
 * counts rest on a harness frame of 1/60 second.
 */
#include <gtest/gtest.h>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

struct Host : Component {};

// Writes the resume frame through a pointer, so the caller's variable has to outlive the wait. A
// value left at -1 means the routine has not resumed yet.
Coroutine WaitAndMark(double seconds, int64_t* resumedAt) {
    co_await WaitForSeconds(seconds);
    *resumedAt = Time::frameCount();
}

TEST(Coroutines, WaitsResumeOnTheRightFrame) {
    struct Case {
        double seconds;
        int64_t frames;  // after the starting frame
    };
    // At 60 frames a second 0.5 s is 30 frames. 0.01 s is 0.6 of a frame and still costs a whole
    // one, as does a wait of 0: a wait never resumes in the frame that started it.
    for (Case c : {Case{2.0, 120}, Case{0.5, 30}, Case{0.01, 1}, Case{0.0, 1}, Case{1.0 / 60, 1}}) {
        Harness h;
        auto* host = GameObject::Create("H")->AddComponent<Host>();
        h.Step();  // start inside frame 1, as from an Update
        int64_t resumed = -1;
        host->StartCoroutine(WaitAndMark(c.seconds, &resumed));
        // Stops one frame short to catch an early resume. For 0.5 s that is 29 steps, then one
        // more lands on frame 1 + 30 = 31.
        h.Step(static_cast<int>(c.frames) - 1);
        EXPECT_EQ(resumed, -1) << c.seconds;
        h.Step();
        EXPECT_EQ(resumed, 1 + c.frames) << c.seconds;
    }
}

// A routine with no wait finishes inside StartCoroutine; its handle must not read the freed promise
// (the sanitizer build catches that).
TEST(Coroutines, ARoutineThatEndsAtOnceStillGivesAHandle) {
    Harness h;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    int runs = 0;
    // The lambda captures nothing and takes its state as a parameter. Parameters are copied into
    // the coroutine's frame, while captures would live in the temporary lambda object, which is
    // gone once this statement ends.
    auto handle = host->StartCoroutine([](int* n) -> Coroutine {
        ++*n;
        co_return;
    }(&runs));
    EXPECT_EQ(runs, 1);
    host->StopCoroutine(handle);  // already over: nothing to stop
    h.Step();
    EXPECT_EQ(runs, 1);
}

TEST(Coroutines, RealtimeWaitIgnoresTimeScaleAndScaledWaitStops) {
    Harness h;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    int64_t scaled = -1, real = -1;
    host->StartCoroutine(WaitAndMark(0.5, &scaled));
    host->StartCoroutine([](int64_t* out) -> Coroutine {
        co_await WaitForSecondsRealtime(0.5);
        *out = Time::frameCount();
    }(&real));
    // Set after both routines have started, so the scaled wait is already pending when its clock
    // stops. The 40 steps pass the 30 frames that the realtime wait needs; it started on frame 0,
    // hence 30 and not 31.
    Time::SetTimeScale(0);
    h.Step(40);
    EXPECT_EQ(scaled, -1);
    EXPECT_EQ(real, 30);
}

TEST(Coroutines, StopWithTheirOwner) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> act;
        // Ticks expected after the act and five more frames: 4 if the routine stops at once, 5 if
        // it gets one last run.
        int lastTicks;  // a destroy waits for the end of the frame, so the routine runs once more
    };
    std::vector<Case> cases = {
        {"destroyed", [](GameObject* g) { Destroy(g); }, 5},
        {"deactivated", [](GameObject* g) { g->SetActive(false); }, 4},
        {"parent deactivated", [](GameObject* g) { g->parent()->SetActive(false); }, 4},
        {"stopped", [](GameObject* g) { g->GetComponent<Host>()->StopAllCoroutines(); }, 4},
    };
    for (auto& c : cases) {
        Harness h;
        auto* parent = GameObject::Create("P");
        auto* go = GameObject::Create("G", parent);
        auto* host = go->AddComponent<Host>();
        int ticks = 0;
        host->StartCoroutine([](int* t) -> Coroutine {
            for (;;) {
                ++*t;
                co_await NextFrame();
            }
        }(&ticks));
        h.Step(3);
        // One tick comes from StartCoroutine itself, which runs up to the first wait, and three
        // from the steps.
        EXPECT_EQ(ticks, 4) << c.what;
        c.act(go);
        h.Step(5);
        EXPECT_EQ(ticks, c.lastTicks) << c.what;
        // A destroyed object must not be touched again through go. For the other cases both parent
        // and child are switched on, which undoes either kind of deactivation.
        if (std::string(c.what) != "destroyed") {
            parent->SetActive(true);
            go->SetActive(true);
            h.Step(2);
            EXPECT_EQ(ticks, c.lastTicks) << c.what << ": a stopped routine does not come back";
        }
    }
}

TEST(Coroutines, NestedRoutineRunsToItsEndFirst) {
    Harness h;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    std::vector<std::string> log;
    auto inner = [](std::vector<std::string>* l) -> Coroutine {
        l->push_back("inner start");
        co_await WaitForSeconds(0.1);
        l->push_back("inner end");
    };
    // The inner lambda is passed by value, so the outer coroutine's frame holds its own copy for
    // as long as it runs.
    host->StartCoroutine([](std::vector<std::string>* l, decltype(inner) in) -> Coroutine {
        l->push_back("outer start");
        co_await in(l);
        l->push_back("outer end");
    }(&log, inner));
    // The inner wait of 0.1 s takes 6 frames, so 10 leave room for both routines to end.
    h.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(Coroutines, WaitUntilAndAsyncOperation) {
    Harness h;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    bool flag = false;
    // Shared by the test and the routine's parameter, so the operation lives as long as either
    // needs it.
    auto op = std::make_shared<AsyncOperation>();
    int stage = 0;
    host->StartCoroutine([](bool* f, std::shared_ptr<AsyncOperation> o, int* s) -> Coroutine {
        co_await WaitUntil([f] { return *f; });
        *s = 1;
        co_await Await(o);
        *s = 2;
    }(&flag, op, &stage));
    h.Step(5);
    EXPECT_EQ(stage, 0);
    flag = true;
    h.Step();
    EXPECT_EQ(stage, 1);
    op->Finish();
    h.Step();
    EXPECT_EQ(stage, 2);
}

TEST(DelayedCalls, RunOnceAfterTheirDelayUnlessTheOwnerIsGone) {
    Harness h;
    auto* a = GameObject::Create("A")->AddComponent<Host>();
    auto* b = GameObject::Create("B")->AddComponent<Host>();
    int ranA = 0, ranB = 0;
    a->Invoke([&] { ++ranA; }, 1.0f);
    b->Invoke([&] { ++ranB; }, 1.0f);
    h.Step(30);
    // B goes halfway through its delay, with its call still pending. A's call is due after 60
    // frames: 30 + 29 = 59 must not run it, and the next step must.
    Destroy(b->gameObject());
    h.Step(29);
    EXPECT_EQ(ranA, 0);
    h.Step(1);
    EXPECT_EQ(ranA, 1);
    // More than another full delay, which would show a call that repeats.
    h.Step(100);
    EXPECT_EQ(ranA, 1);
    EXPECT_EQ(ranB, 0);
}

}  // namespace
