/*
 * Checks tweens and sequences by stepping a harness runtime and comparing values, callbacks and
 * frame numbers. A frame is 1/60 s, so 0.5 s are 30 frames. The fixture holds one object to
 * animate and a log into which callbacks made by Mark write a name and the frame they ran on;
 * comparing the whole log catches missing, extra and misplaced calls. Tweens live in the runtime
 * and handles merely refer to them, so several tests count the active tweens or set up a second
 * harness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/Tween.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::tween;
using engine::testing::Harness;

namespace {

// Adds nothing to Graphic; it gives the fade and colour tweens a plain target.
struct Tint : Graphic {};

class TweenTest : public ::testing::Test {
protected:
    // Comes before the object below, since members are initialised in declaration order and the
    // object needs the runtime.
    Harness h;
    GameObject* go = GameObject::Create("Box");
    RectTransform* rt = go->rectTransform();

    // Frame numbers (1-based, as Time::frameCount) on which each event happened.
    std::vector<std::string> log;
    // The name is copied into the callback, but the frame number is read when the callback runs,
    // not when it is made.
    Callback Mark(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
};

TEST_F(TweenTest, DelayedOutBackScaleFollowsTheCurveFrameByFrame) {
    rt->localScale = {1, 1, 1};
    DOScale(rt, 1.2f, 0.4f)
        .SetEase(Ease::OutBack)
        .SetDelay(0.1f)
        .OnStart(Mark("start"))
        .OnComplete(Mark("done"));
    struct Row {
        int frame;
        float scale;
    };
    // 1 + 0.2 * OutBack(t), t = (frame / 60 - 0.1) / 0.4
    const Row rows[] = {{5, 1.0f},       {6, 1.0f},       {12, 1.163482f}, {18, 1.217540f},
                        {24, 1.212827f}, {29, 1.200552f}, {30, 1.2f},      {40, 1.2f}};
    int frame = 0;
    // Frame 12 worked out: t = (0.2 - 0.1) / 0.4 = 0.25, OutBack gives 0.81741, and 1 + 0.2 *
    // 0.81741 = 1.163482. Rows above 1.2 are the overshoot, and frame 40 shows that the end value
    // holds.
    for (const Row& r : rows) {
        // Rows hold absolute frame numbers, so only the difference from the last row is stepped.
        h.Step(r.frame - frame);
        frame = r.frame;
        EXPECT_NEAR(rt->localScale.x, r.scale, 2e-4f) << "frame " << r.frame;
        EXPECT_FLOAT_EQ(rt->localScale.x, rt->localScale.y);
    }
    // OnStart waits for the delay to pass, 6 frames, and the 0.4 s of the tween then end at frame
    // 30.
    EXPECT_EQ(log, (std::vector<std::string>{"start@6", "done@30"}));
}

TEST_F(TweenTest, SequenceFiresItsPartsOnTheRightFrames) {
    // 0.0-0.2 A, 0.0-0.1 B (joined), 0.05-0.15 C (inserted), 0.2-0.3 interval, callback at 0.3,
    // a callback inserted at 0.25; the whole sequence waits 0.1 s first (prepended interval).
    auto other = GameObject::Create("Other")->rectTransform();
    Sequence()
        .Append(DOAnchorPosX(rt, 10, 0.2f).SetEase(Ease::Linear).OnComplete(Mark("A")))
        .Join(DOAnchorPosY(rt, 10, 0.1f).OnComplete(Mark("B")))
        .Insert(0.05f, DOScale(other, 2, 0.1f).OnStart(Mark("C-start")).OnComplete(Mark("C")))
        .AppendInterval(0.1f)
        .AppendCallback(Mark("cb-end"))
        .InsertCallback(0.25f, Mark("cb-inserted"))
        .PrependInterval(0.1f)
        .OnStart(Mark("seq-start"))
        .OnComplete(Mark("seq"));
    h.Step(12);  // 0.2 s: 0.1 s into A
    EXPECT_NEAR(rt->anchoredPosition.x, 5, 1e-3f);
    h.Step(30);
    // The prepended 0.1 s shifts the timeline by 6 frames: C runs from 0.15 to 0.25 s (frames 9 to
    // 15), B ends at 0.2 s, A at 0.3 s, and the inserted callback comes at 0.35 s. Unlike a delay,
    // the interval is part of the sequence, so its own start is reported on frame 1.
    EXPECT_EQ(log, (std::vector<std::string>{"seq-start@1", "C-start@9", "B@12", "C@15", "A@18",
                                             "cb-inserted@21", "cb-end@24", "seq@24"}));
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        std::vector<float> xs;  // after 15, 30, 45, 60, 75, 90 frames
        int steps;
    };
    // Six rows of 15 frames cover three loops of 30. Yoyo goes up, down and up again, so it ends
    // at 10. Restart also ends at 10, because no further loop follows the last boundary.
    const Case cases[] = {
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}, 3},
        // On a loop boundary a restarting tween already shows the next loop's start.
        {LoopType::Restart, {5, 0, 5, 0, 5, 10}, 3},
    };
    for (const Case& c : cases) {
        // Gives each case its own runtime and frame count. It is created before the object and the
        // tween, which then belong to it, so this harness is stepped and not the fixture's.
        Harness fresh;
        auto* r = GameObject::Create("Box")->rectTransform();
        int steps = 0;
        bool done = false;
        DOAnchorPosX(r, 10, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { done = true; });
        for (size_t i = 0; i < c.xs.size(); ++i) {
            fresh.Step(15);
            EXPECT_NEAR(r->anchoredPosition.x, c.xs[i], 1e-3f) << static_cast<int>(c.type) << " row " << i;
        }
        // The last loop counts as a step too, besides setting off OnComplete.
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(done);
    }
}

TEST_F(TweenTest, EndlessYoyoSequenceKeepsPulsing) {
    auto* g = go->AddComponent<Tint>();
    g->color = {1, 1, 1, 0};
    auto s = Sequence()
                 .Append(DOFade(g, 1, 0.6f).SetEase(Ease::Linear))
                 .Append(DOFade(g, 0, 0.6f).SetEase(Ease::Linear));
    s.SetLoops(-1);
    h.Step(18);
    EXPECT_NEAR(g->color.a, 0.5f, 1e-3f);
    // One loop is 72 frames. After 18 + 36 + 360 frames five loops are over and 54 frames are
    // left, 0.9 s: halfway through the fade back to 0.
    h.Step(36 + 72 * 5);  // 0.9 s into the sixth loop
    EXPECT_NEAR(g->color.a, 0.5f, 1e-3f);
    EXPECT_TRUE(s.IsPlaying());
    // An endless sequence has no total length and reports -1.
    EXPECT_EQ(s.Duration(), -1);
    s.Kill();
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
    struct Case {
        bool complete;
        float x;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {false, 5, {"kill"}},
        {true, 10, {"done", "kill"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // Worked out before stepping: the kill comes right after 30 frames, so both callbacks
        // carry that frame, with "done" ahead of "kill". The 60 frames stepped later must add
        // nothing.
        const std::string at = "@" + std::to_string(Time::frameCount() + 30);
        rt->anchoredPosition = {0, 0};
        auto t = DOAnchorPosX(rt, 10, 1).SetEase(Ease::Linear).OnComplete(Mark("done")).OnKill(Mark("kill"));
        h.Step(30);
        t.Kill(c.complete);
        EXPECT_NEAR(rt->anchoredPosition.x, c.x, 1e-3f);
        EXPECT_FALSE(t.IsActive());
        h.Step(60);
        EXPECT_NEAR(rt->anchoredPosition.x, c.x, 1e-3f);
        std::vector<std::string> expected;
        for (auto& e : c.log) expected.push_back(e + at);
        EXPECT_EQ(log, expected) << c.complete;
        h.Step(1);
    }
}

TEST_F(TweenTest, CompletingASequenceRunsInnerCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {false, true}) {
        log.clear();
        auto s = Sequence()
                     .Append(DOAnchorPosX(rt, 10, 1))
                     .AppendCallback(Mark("inner"))
                     .Append(DOAnchorPosY(rt, 7, 1))
                     .OnComplete(Mark("done"));
        h.Step(1);
        // Jumps to the end: both moves take their final values although the second had not begun.
        // The sequence's own OnComplete runs in both passes, the callback inside it only when
        // asked, and then before "done".
        s.Complete(withCallbacks);
        EXPECT_EQ(rt->anchoredPosition, Vector2(10, 7));
        std::vector<std::string> expected = {"done@" + std::to_string(Time::frameCount())};
        if (withCallbacks) expected.insert(expected.begin(), "inner@" + std::to_string(Time::frameCount()));
        EXPECT_EQ(log, expected);
        // Puts the position back, so that the next pass has to move it again to reach (10, 7).
        rt->anchoredPosition = {0, 0};
    }
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
    auto* child = GameObject::Create("Child", go);
    auto t = DOScale(child->rectTransform(), 2, 1).OnComplete(Mark("done")).OnKill(Mark("kill"));
    auto s = Sequence()
                 .Append(DOAnchorPosX(child->rectTransform(), 5, 0.5f))
                 .AppendCallback(Mark("seq-callback"))
                 .OnComplete(Mark("seq"));
    // Tied to the child and dropped with it, whereas the call below has no owner and still runs at
    // frame 30.
    auto call = DelayedCall(child, 0.5f, Mark("owned-call"));
    DelayedCall(0.5f, Mark("free-call"));
    h.Step(10);
    Destroy(go);  // the parent: its children go with it
    h.Step(60);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(call.IsActive());
    // Not even "kill" is logged: a tween whose target is destroyed goes without OnKill or
    // OnComplete. The sequence goes as well, since the object its part moves is gone.
    EXPECT_EQ(log, (std::vector<std::string>{"free-call@30"}));
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(TweenTest, IgnoringTimeScaleUnderTimeScaleZero) {
    Time::SetTimeScale(0);
    auto* other = GameObject::Create("Other")->rectTransform();
    DOAnchorPosX(rt, 10, 0.5f).SetEase(Ease::Linear).SetUpdate(true).OnComplete(Mark("free"));
    DOAnchorPosX(other, 10, 0.5f).SetEase(Ease::Linear).OnComplete(Mark("scaled"));
    // Delayed calls ignore the time scale by default, while tweens follow it; passing false makes
    // a call follow it too.
    DelayedCall(0.25f, Mark("call-real"));
    DelayedCall(0.25f, Mark("call-scaled"), false);
    h.Step(15);
    EXPECT_NEAR(rt->anchoredPosition.x, 5, 1e-3f);
    EXPECT_EQ(other->anchoredPosition.x, 0);
    h.Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"call-real@15", "free@30"}));
    Time::SetTimeScale(1);
    h.Step(30);
    EXPECT_EQ(other->anchoredPosition.x, 10);
    // The scaled ones stood still for 75 frames. Counted from there, 0.25 s ends at frame 90 and
    // 0.5 s at frame 105.
    EXPECT_EQ(log.back(), "scaled@105");
    EXPECT_EQ(log[2], "call-scaled@90");
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
    auto* other = GameObject::Create("Other");
    auto a = DOScale(rt, 2, 1);
    auto b = DOAnchorPos(rt, {3, 3}, 1);
    auto c = DOScale(other->rectTransform(), 2, 1);
    auto d = DelayedCall(other, 1, [] {});
    EXPECT_TRUE(IsTweening(go));
    EXPECT_EQ(Kill(go), 2);  // the object finds the tweens on its components
    EXPECT_FALSE(a.IsActive() || b.IsActive());
    EXPECT_TRUE(c.IsActive() && d.IsActive());
    EXPECT_FALSE(IsTweening(go));
    // Passing true sets the end value, so the scale is 2 at once. The count is 1 because the
    // delayed call belongs to the object and not to its transform: a component does not reach
    // tweens on its object.
    EXPECT_EQ(Kill(other->rectTransform(), true), 1);
    EXPECT_EQ(other->rectTransform()->localScale.x, 2);
    EXPECT_TRUE(d.IsActive());
    EXPECT_EQ(KillAll(), 1);
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(TweenTest, PauseAndPlay) {
    auto t = DOAnchorPosX(rt, 10, 1).SetEase(Ease::Linear);
    h.Step(15);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    h.Step(30);
    // 15 frames are 0.25 s, which gives 2.5; the 30 paused frames add nothing to the position or
    // to the elapsed time checked below.
    EXPECT_NEAR(rt->anchoredPosition.x, 2.5f, 1e-3f);
    t.Play();
    h.Step(15);
    EXPECT_NEAR(rt->anchoredPosition.x, 5, 1e-3f);
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Duration(), 1);
}

TEST_F(TweenTest, HandlesOutliveTheirTweensAndRuntimes) {
    TweenHandle kept = DOScale(rt, 2, 0.1f);
    // The tween lasts 6 frames, so it is over before the tenth and the handle refers to nothing.
    h.Step(10);
    EXPECT_FALSE(kept.IsActive());
    // Everything on a dead handle is a no-op.
    kept.SetEase(Ease::OutBack).OnComplete([] { FAIL(); }).Kill(true);
    kept.Pause().Play();
    EXPECT_EQ(kept.Duration(), 0);
    EXPECT_FALSE(TweenHandle().IsActive());

    TweenHandle fromOld;
    {
        // Becomes the current runtime until the block ends, so the call below is created in it and
        // goes with it.
        Harness other;
        fromOld = DelayedCall(1, [] { FAIL(); });
        EXPECT_EQ(ActiveCount(), 1);
    }
    // A fresh runtime starts with no tweens, and handles from a dead one never reach its tweens.
    Harness fresh;
    auto t = DelayedCall(1, [] {});
    EXPECT_EQ(ActiveCount(), 1);
    // t is the first tween of its runtime, as fromOld was of its own. A handle that held a bare
    // position would match t now, and the Kill below would end the wrong tween.
    EXPECT_FALSE(fromOld.IsActive());
    fromOld.Kill();
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, SequenceEaseAppliesToTheWholeTimelineAndNests) {
    float v = 0, w = 0;
    auto inner = Sequence().Append(Float(0, 1, 1, [&](float x) { w = x; }).SetEase(Ease::Linear));
    Sequence()
        .Append(Float(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear))
        .Append(inner)
        .SetEase(Ease::InQuad);  // over 2 s
    h.Step(60);                  // t = 0.5 -> 0.25 of 2 s
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    // The inner sequence lasts 1 s and would have reached 1 by now on its own. Once appended, it
    // is driven by the outer one and waits for its turn.
    EXPECT_EQ(w, 0);
    h.Step(30);  // t = 0.75 -> 0.5625 -> 1.125 s
    EXPECT_NEAR(v, 1, 1e-6f);
    EXPECT_NEAR(w, 0.125f, 1e-3f);
    h.Step(30);
    EXPECT_NEAR(w, 1, 1e-6f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, RestartLoopingSequenceReplaysCallbacksAndStartValues) {
    rt->localScale = {0.6f, 0.6f, 1};
    int calls = 0;
    Sequence()
        .Append(DOScale(rt, 1.05f, 0.2f))
        .Append(DOScale(rt, 1.0f, 0.1f))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3);
    h.Step(12);  // 0.2 s: the first part is done and the second starts from where it ended
    EXPECT_FLOAT_EQ(rt->localScale.x, 1.05f);
    h.Step(5);
    // No ease is set, and the value fits OutQuad: after 5 of 6 frames it gives 1 - (1/6)^2 =
    // 0.9722, and 1.05 - 0.05 * 0.9722 = 1.0014.
    EXPECT_NEAR(rt->localScale.x, 1.0014f, 1e-4f);
    EXPECT_EQ(calls, 0);
    h.Step(1);  // 0.3 s: the callback ran and loop 2 starts over from the first start value
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(rt->localScale.x, 0.6f);
    // Frame 58 is past the three loops of 18 frames, so the scale stays at its final value instead
    // of starting over.
    h.Step(40);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(rt->localScale.x, 1.0f);
}

TEST_F(TweenTest, CountUpsAndRelativeMoves) {
    std::vector<int> seen;
    Int(0, 100, 0.5f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    rt->anchoredPosition = {10, 33.6f};
    // Makes -5 an offset from the start value instead of a target: 33.6 - 5 = 28.6.
    DOAnchorPosY(rt, -5, 1).SetRelative();
    h.Step(60);
    // The setter runs once on each of the 30 frames and not after the end. The first call comes a
    // frame in and not at 0: 100 / 30 = 3.33, passed on as 3.
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_EQ(seen.front(), 3);
    EXPECT_EQ(seen[14], 50);
    EXPECT_EQ(seen.back(), 100);
    EXPECT_NEAR(rt->anchoredPosition.y, 28.6f, 1e-4f);
}

TEST_F(TweenTest, FadesAndColours) {
    auto* g = go->AddComponent<Tint>();
    auto* group = go->AddComponent<CanvasGroup>();
    g->color = Color::White();
    DOColor(g, {0, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    DOFade(group, 0, 0.5f).SetEase(Ease::Linear);
    h.Step(15);
    EXPECT_NEAR(g->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    DOFade(g, 0.25f, 0.25f).SetEase(Ease::Linear);  // later tweens win: it runs after DOColor
    h.Step(15);
    // DOColor writes an alpha of 1 in the same frame, so 0.25 shows that the fade wrote last. Red
    // still reaches 0, because the fade touches alpha alone.
    EXPECT_NEAR(g->color.a, 0.25f, 1e-3f);
    EXPECT_EQ(g->color.r, 0);
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(TweenTest, FillCounterAndScrollShortcuts) {
    auto* img = go->AddComponent<Image>();
    auto* label = GameObject::Create("Label")->AddComponent<Text>();
    auto* view = GameObject::Create("View");
    view->rectTransform()->sizeDelta = {100, 100};
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = GameObject::Create("Content", view)->rectTransform();
    // Content of 400 in a view of 100 leaves 300 to scroll; without that difference the normalised
    // position would have no range to move in.
    content->sizeDelta = {100, 400};
    scroll->content = content;
    scroll->horizontal = false;
    scroll->SetVerticalNormalizedPosition(1);
    img->fillAmount = 0;
    DOFillAmount(img, 1.5f, 0.5f).SetEase(Ease::Linear);  // the image keeps it in 0..1
    DOCounter(label, 0, 250, 0.5f).SetEase(Ease::Linear);
    DOVerticalNormalizedPos(scroll, 0, 0.5f).SetEase(Ease::Linear);
    h.Step(15);
    EXPECT_NEAR(img->fillAmount, 0.75f, 1e-3f);
    EXPECT_EQ(label->text, "125");
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);
    h.Step(15);
    EXPECT_EQ(img->fillAmount, 1);
    EXPECT_EQ(label->text, "250");
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(TweenTest, PunchShakeAndJumpComeBackOrLand) {
    rt->anchoredPosition = {100, 100};
    rt->localRotation = 10;
    auto* coin = GameObject::Create("Coin")->rectTransform();
    coin->SetPosition({0, 0, 0});
    // The extremes are gathered during the run because the end values match the start for
    // rotation, scale and height, and would pass even if nothing had moved.
    float maxRot = 0, minY = 1e9f, maxScale = 0;
    DOShakeRotation(rt, 0.2f, 15, 30, 90, false).OnUpdate([&] {
        maxRot = std::max(maxRot, std::abs(rt->localRotation - 10));
    });
    DOPunchScale(rt, {0.5f, 0.5f, 0}, 0.5f).OnUpdate([&] {
        maxScale = std::max(maxScale, rt->localScale.x);
    });
    DOJump(coin, {100, 0, 0}, -40, 1, 0.6f).SetEase(Ease::Linear).OnUpdate([&] {
        minY = std::min(minY, coin->position().y);
    });
    h.Step(18);
    EXPECT_NEAR(coin->position().x, 50, 1e-2f);
    EXPECT_NEAR(coin->position().y, -40, 1e-2f);  // the bottom of the one (downward) arc
    // 48 frames are 0.8 s, past the longest of the three at 0.6 s, so what follows are resting
    // values.
    h.Step(30);
    EXPECT_FLOAT_EQ(rt->localRotation, 10);
    EXPECT_GT(maxRot, 5);
    // The bounds follow from the arguments: a shake of 15 stays within 15 of the start rotation,
    // and a punch of 0.5 takes the scale to 1.5 at most.
    EXPECT_LE(maxRot, 15.001f);
    EXPECT_FLOAT_EQ(rt->localScale.x, 1);
    EXPECT_GT(maxScale, 1.2f);
    EXPECT_LE(maxScale, 1.5001f);
    EXPECT_NEAR(coin->position().x, 100, 1e-3f);
    EXPECT_NEAR(coin->position().y, 0, 1e-3f);
    EXPECT_NEAR(minY, -40, 1e-2f);
}

TEST_F(TweenTest, PrependPushesTheTimelineBack) {
    Sequence()
        .Append(DOAnchorPosX(rt, 10, 0.1f).OnComplete(Mark("A")))
        .AppendCallback(Mark("cb"))
        .Prepend(DOScale(rt, 2, 0.2f).OnComplete(Mark("B")))
        .Join(DOAnchorPosY(rt, 5, 0.1f).OnComplete(Mark("C")));  // joins the prepended tween
    h.Step(30);
    // Prepending 0.2 s moves A to 0.2 to 0.3 s, so A and the callback come at frame 18. C starts
    // with the prepended tween at 0 and ends at frame 6; joined to A it would end at 18.
    EXPECT_EQ(log, (std::vector<std::string>{"C@6", "B@12", "A@18", "cb@18"}));
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensMidWalk) {
    auto* other = GameObject::Create("Other")->rectTransform();
    TweenHandle later = DOScale(other, 3, 1).OnComplete(Mark("later"));
    TweenHandle waiting = DelayedCall(0.5f, Mark("waiting"));
    SequenceHandle made;
    DOScale(rt, 2, 0.1f).OnComplete([&] {
        later.Kill();  // walked after this one in the same frame
        // Nested while the walk runs: a fresh tween and one that was made before and still waits.
        made = Sequence()
                   .Append(DOAnchorPosX(rt, 10, 0.1f).SetEase(Ease::Linear))
                   .Append(waiting)
                   .OnComplete(Mark("made"));
    });
    h.Step(6);
    EXPECT_FALSE(later.IsActive());
    EXPECT_TRUE(made.IsActive());
    EXPECT_EQ(rt->anchoredPosition.x, 0);  // starts on the next frame
    // Just the new sequence counts: its two parts are nested, the scale tween is finished and
    // "later" is killed.
    EXPECT_EQ(ActiveCount(), 1);
    h.Step(6 + 30);
    EXPECT_EQ(rt->anchoredPosition.x, 10);
    // The move takes frames 7 to 12, then the waiting call runs its full 30 frames up to 42. The 6
    // frames it had already waited on its own are not credited.
    EXPECT_EQ(log, (std::vector<std::string>{"waiting@42", "made@42"}));
}

TEST_F(TweenTest, SequenceRejectsWhatItCannotHold) {
    std::vector<std::string> warnings;
    auto old = Log::SetSink([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Warning) warnings.emplace_back(m);
    });
    auto s = Sequence();
    auto t = DOScale(rt, 2, 0.2f);
    s.Append(t);
    s.Append(t);  // already nested
    s.Append(s);  // itself
    t.Kill();     // nested tweens are controlled through the sequence
    EXPECT_TRUE(t.IsActive());
    h.Step(1);
    // The single step has started the sequence, and from then on it takes no new parts.
    s.AppendInterval(1);  // started
    // Still the length of the one accepted tween, so the refused calls left the timeline
    // unchanged.
    EXPECT_FLOAT_EQ(s.Duration(), 0.2f);
    // The sink refers to the local vector, so the former one must be back before the test returns.
    Log::SetSink(old);
    // One warning for each refused call: the second append, the sequence in itself, the kill of a
    // nested tween, and the late interval.
    EXPECT_EQ(warnings.size(), 4u);
}

}  // namespace
