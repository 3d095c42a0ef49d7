/*
 * Checks the tutorial overlay and the steps it plays. A GuideStep is built through chained calls
 * that settle its type; the overlay queues such steps, shows each after a short delay, and moves
 * on when the step's tap or gesture arrives, running the step's action and at the end the guide's
 * completion. The rig supplies a canvas, pointer events and a clock. Most tests append steps, wait
 * with Settle, press, and then look at text, rings and masks. Whether a guide is showing is a
 * static question, so only one overlay runs at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "GameComponents.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/EventPermeate.h"
#include "MyFramework/MyClickEvent.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "game/kitchen/KitchenTestUtil.h"
#include "state/DropClickSetting.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/GuideStep.h"

namespace {

// The real overlay template over a canvas that takes pointers.
class GuideRig {
public:
    GuideRig() : events(h.runtime()) {
        // The event bus is static and outlives a test, so listeners left by an earlier one are
        // dropped first.
        EventMgr::Clear();
        RegisterGameComponents();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->rectTransform()->StretchToParent();
    }
    // The provider is static too. Without the reset, the count set by one test would carry over
    // into the next.
    ~GuideRig() { DropClickSetting::SetProvider(nullptr); }

    GuidePopup* Create() { return GuidePopup::CreateGuide(canvas); }
    // Past the display delay of a step.
    void Settle() { h.StepSeconds(GuidePopup::kShowDelay + 0.05); }
    // Press and release each get a frame of their own, so the UI handles them one after the other
    // as with a real pointer.
    void PressAt(engine::Vector2 p) {
        events.PointerDown(p);
        h.Step();
        events.PointerUp(p);
        h.Step();
    }
    // This point lies clear of the boxes the tests place, which are 120 wide and sit at 300 or
    // more on both axes, so it only counts where a tap anywhere is accepted.
    void TapAnywhere() { PressAt({100, 100}); }
    engine::GameObject* Box(const std::string& name, engine::Vector2 pos) {
        auto* go = engine::GameObject::Create(name, canvas);
        // With both anchors on the canvas corner, sizeDelta is the box's actual size and
        // anchoredPosition is measured from that corner.
        go->rectTransform()->anchorMin = go->rectTransform()->anchorMax = {0, 0};
        go->rectTransform()->sizeDelta = {120, 120};
        go->rectTransform()->anchoredPosition = pos;
        go->AddComponent<engine::Image>();
        return go;
    }

    engine::testing::Harness h;
    engine::EventSystem events;
    engine::GameObject* canvas = nullptr;
};

std::string ShownText(GuidePopup* g) {
    // A missing or hidden bar reads as empty, which lets a test tell a step that is still waiting
    // from one on display.
    if (!g->textBar || !g->textBar->gameObject()->activeInHierarchy()) return "";
    return g->text->text;
}

}  // namespace

TEST(GuideStepForms, TypeFollowsWhatTheStepShows) {
    engine::testing::Harness h;
    auto* target = engine::GameObject::Create("Target");
    struct Case {
        const char* name;
        std::function<GuideStep()> build;
        StepType type;
        bool hasClickTarget;
    };
    // Text alone gives Text_Only, a target or ring alone gives Operation_Only, and the two
    // together give Custom in either order. The form that takes text and a target gives Custom
    // even when the target is null; only the click target then stays empty. Empty text and a null
    // ring leave the type as it was.
    const Case cases[] = {
        {"defaults", [] { return GuideStep::DOStep(); }, StepType::None, false},
        {"text", [] { return GuideStep::DOStep().SetStep("Hi", TextPosition::Top_Left, TextEmotion::Sad); },
         StepType::Text_Only, false},
        {"empty text changes nothing",
         [] { return GuideStep::DOStep().SetStep("", TextPosition::Top_Left, TextEmotion::Sad); },
         StepType::None, false},
        {"target", [&] { return GuideStep::DOStep().SetStep(target, true, FingerPosition::Top_Left); },
         StepType::Operation_Only, true},
        {"target, then text",
         [&] {
             return GuideStep::DOStep()
                 .SetStep(target, true, FingerPosition::Top_Left)
                 .SetStep("Hi", TextPosition::Top_Left, TextEmotion::Happy);
         },
         StepType::Custom, true},
        {"text, then no target",
         [] {
             return GuideStep::DOStep().SetStep("Hi", nullptr, TextPosition::Top_Left, TextEmotion::Happy);
         },
         StepType::Custom, false},
        {"a ring on a text step shows it",
         [&] {
             return GuideStep::DOStep()
                 .SetStep("Hi", TextPosition::Top_Left, TextEmotion::Happy)
                 .AddRoll(target->rectTransform());
         },
         StepType::Custom, false},
        {"a ring alone", [&] { return GuideStep::DOStep().AddRoll(target->rectTransform()); },
         StepType::Operation_Only, false},
        {"no ring is ignored", [] { return GuideStep::DOStep().AddRoll(nullptr); }, StepType::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuideStep s = c.build();
        EXPECT_EQ(s._type, c.type);
        EXPECT_EQ(static_cast<bool>(s.clickTarget), c.hasClickTarget);
    }
    // Giving text and a target in one call shows no finger unless asked, and the target itself
    // becomes the first ring.
    GuideStep s = GuideStep::DOStep().SetStep("Hi", target, TextPosition::Top_Right, TextEmotion::Sad);
    EXPECT_FALSE(s._isShowFinger);
    EXPECT_EQ(s._fingerPosition, FingerPosition::Bottom_Right);
    ASSERT_EQ(s._targets.size(), 1u);
    // The target form replaces the rings; rings are added after it.
    s.AddRoll(target->rectTransform()).SetStep(target, false, FingerPosition::Top_Left);
    // The count goes from 1 to 2 with AddRoll and back to 1 with SetStep, so calling them in the
    // wrong order loses rings.
    EXPECT_EQ(s._targets.size(), 1u);
}

TEST(GuidePopup, AppendedStepsShowOneByOneAndTheCompletionRunsOnce) {
    GuideRig rig;
    std::string order;
    int completions = 0;
    GuidePopup* g = rig.Create();
    ASSERT_NE(g, nullptr);
    for (const char* t : {"one", "two", "three"}) {
        GuideStep s = GuideStep::DOStep().SetStep(t, TextPosition::Bottom_Center, TextEmotion::Happy);
        // The text pointer is captured by value because the loop variable is gone when the step
        // ends; order is captured by reference and outlives the guide.
        s.onComplete = [&order, t] { order += std::string(t) + ";"; };
        g->Append(s);
    }
    g->OnComplete([&] {
        order += "done;";
        ++completions;
    });
    // The guide counts as showing from the moment it has steps, before anything is visible.
    EXPECT_TRUE(GuidePopup::IsShowingGuide());
    EXPECT_EQ(ShownText(g), "");  // the bar waits for the display delay
    rig.Settle();
    EXPECT_EQ(ShownText(g), "one");
    // A text step darkens through the tap layer, which takes the tap anywhere.
    EXPECT_FALSE(g->guideMask->gameObject()->activeSelf());
    EXPECT_TRUE(g->raycastMask->gameObject()->activeSelf());
    EXPECT_EQ(g->raycastMask->GetComponent<engine::Image>()->color, GuidePopup::kMaskColor);
    rig.h.StepSeconds(0.3);  // the bar fades in
    EXPECT_NEAR(g->textGroup->alpha, 1, 1e-3);

    rig.TapAnywhere();
    rig.Settle();
    EXPECT_EQ(ShownText(g), "two");
    rig.TapAnywhere();
    rig.Settle();
    EXPECT_EQ(ShownText(g), "three");
    rig.TapAnywhere();
    rig.h.Step();
    // Each action runs as its step is left, and the last step's action comes before the guide's
    // completion. The string records both the order and any repeat.
    EXPECT_EQ(order, "one;two;three;done;");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
    EXPECT_EQ(rig.canvas->Find("GuidePopup(Clone)"), nullptr);
}

TEST(GuidePopup, ATextStepWithRingsButNoTargetContinuesOnATapAnywhere) {
    GuideRig rig;
    auto* a = rig.Box("A", {300, 300});
    auto* b = rig.Box("B", {700, 300});
    GuidePopup* g = rig.Create();
    bool left = false;
    GuideStep s = GuideStep::DOStep()
                      .SetStep("Look", nullptr, TextPosition::Top_Center, TextEmotion::Happy)
                      .AddRoll(a->rectTransform())
                      .AddRoll(b->rectTransform());
    s.onComplete = [&] { left = true; };
    g->Append(s);
    rig.Settle();
    ASSERT_EQ(g->current()->_type, StepType::Custom);
    EXPECT_EQ(ShownText(g), "Look");
    ASSERT_EQ(g->rolls().size(), 2u);
    for (const Roll& r : g->rolls()) {
        EXPECT_TRUE(r.mask->activeSelf());
        // With no click target there is nothing to point at, so the rings appear without a finger.
        EXPECT_FALSE(r.anim->Find("Finger")->activeSelf());
    }
    // The second ring is checked, since a ring placed on the first target by mistake would go
    // unnoticed on the first one.
    EXPECT_NEAR(g->rolls()[1].anim->rectTransform()->position().x, b->rectTransform()->position().x, 1e-3);
    // The dark comes from the holed mask; the tap layer is there but clear.
    EXPECT_TRUE(g->guideMask->gameObject()->activeSelf());
    EXPECT_EQ(g->raycastMask->GetComponent<engine::Image>()->color.a, 0);
    rig.TapAnywhere();
    EXPECT_TRUE(left);
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
}

TEST(GuidePopup, ADoubleTapStepPassesEveryPressToTheMachineAndMovesOnAtTheSetCount) {
    GuideRig rig;
    // The number of quick presses the step asks for comes from this provider, so three are needed
    // here.
    DropClickSetting::SetProvider([] { return 3; });
    kitchentest::KitchenFixture k;
    k.Load("Table", rig.canvas);
    rig.h.Step();
    engine::GameObject* grill = k.Grill(0)->gameObject();
    auto* tap = grill->GetComponent<MyClickEvent>();
    ASSERT_NE(tap, nullptr);
    int presses = 0;
    // Counts the clicks that reach the machine through the overlay, separately from whether the
    // step moves on.
    tap->onClick.AddListener([&] { ++presses; });
    engine::GameObject* elsewhere = k.Grill(1)->gameObject();
    int elsewherePresses = 0;
    elsewhere->GetComponent<MyClickEvent>()->onClick.AddListener([&] { ++elsewherePresses; });

    GuidePopup* g = rig.Create();
    bool moved = false;
    GuideStep s = GuideStep::DOStep()
                      .SetStep(grill, true, FingerPosition::Top_Left)
                      .SetPointType(PointerType::PointDoubleClick)
                      .SetTargetScale(2);
    s.onComplete = [&] { moved = true; };
    g->Append(s);
    rig.Settle();
    ASSERT_EQ(g->rolls().size(), 1u);
    engine::GameObject* anim = g->rolls()[0].anim.Get();
    EXPECT_FALSE(anim->Find("Finger")->activeSelf());
    engine::GameObject* finger = anim->Find("Finger_Double");
    ASSERT_TRUE(finger->activeSelf());
    // The finger keeps its size on a ring of scale 2, mirrored and turned for the top left.
    EXPECT_NEAR(finger->rectTransform()->localScale.x, -0.5f, 1e-4);
    // The ring is scaled by 2, so the finger takes 1 / 2 = 0.5 to look its usual size; the minus
    // on x is the mirroring.
    EXPECT_NEAR(finger->rectTransform()->localScale.y, 0.5f, 1e-4);
    EXPECT_NEAR(finger->rectTransform()->localRotation, -90, 1e-4);

    const engine::Vector2 at = engine::UiTree::WorldCenter(*grill);
    rig.PressAt(engine::UiTree::WorldCenter(*elsewhere));  // reaches nothing
    EXPECT_EQ(elsewherePresses, 0);
    // This press starts the count at 1, but the 0.6 s pause voids it. The next three count 1, 2
    // and 3, and only the last one moves the step on. The machine still receives all four, since
    // the count restarts but no press is held back.
    rig.PressAt(at);
    rig.h.StepSeconds(0.6);  // too slow: the count starts again
    rig.PressAt(at);
    rig.PressAt(at);
    EXPECT_FALSE(moved);
    rig.PressAt(at);
    EXPECT_TRUE(moved);
    EXPECT_EQ(presses, 4);
}

TEST(GuidePopup, AnEmptyStepIsSkippedButItsActionStillRuns) {
    GuideRig rig;
    GuidePopup* g = rig.Create();
    bool emptyRan = false;
    GuideStep empty = GuideStep::DOStep();
    // The action is attached although the step shows nothing, which leaves its type at None.
    empty.onComplete = [&] { emptyRan = true; };
    g->Append(GuideStep::DOStep().SetStep("first", TextPosition::Middle_Center, TextEmotion::Happy))
        .Append(empty)
        .Append(GuideStep::DOStep().SetStep("last", TextPosition::Middle_Center, TextEmotion::Happy));
    rig.Settle();
    // A single tap leaves the first step and passes the empty one as well: its action runs with no
    // tap of its own, and the last step is the next to be shown.
    rig.TapAnywhere();
    EXPECT_TRUE(emptyRan);
    rig.Settle();
    EXPECT_EQ(ShownText(g), "last");
}

TEST(GuidePopup, CreatingDuringATutorialQueuesBehindIt) {
    GuideRig rig;
    GuidePopup* g = rig.Create();
    g->Append(GuideStep::DOStep().SetStep("first", TextPosition::Middle_Center, TextEmotion::Happy));
    // CreateGuide hands back the overlay that is already running, so a caller may get one that has
    // steps queued, and what it appends comes after them.
    GuidePopup* again = rig.Create();
    EXPECT_EQ(again, g);
    again->Append(GuideStep::DOStep().SetStep("queued", TextPosition::Middle_Center, TextEmotion::Sad));
    rig.Settle();
    EXPECT_EQ(ShownText(g), "first");
    rig.TapAnywhere();
    rig.Settle();
    EXPECT_EQ(ShownText(g), "queued");
    // The bar's frame follows the emotion of the step on display: the queued step is sad, the one
    // before it was happy.
    EXPECT_EQ(g->textBar->sprite, g->kuang_sad);
}

TEST(GuidePopup, OnANarrowScreenTheTextBarMovesInByTheScreenScale) {
    GuideRig rig;
    // A headless renderer sets the screen size without a window. It has to exist before the guide
    // is created, because the scale is already expected right after Create.
    auto renderer = engine::Renderer::CreateHeadless(1024, 768);
    engine::UiRenderer ui(rig.h.runtime(), *renderer);
    GuidePopup* g = rig.Create();
    EXPECT_FLOAT_EQ(g->scale, 0.75f);
    g->Append(GuideStep::DOStep().SetStep("corner", TextPosition::Top_Left, TextEmotion::Happy));
    rig.Settle();
    // Negative x and positive y put the bar to the left of and above its anchor, as the top left
    // position asks.
    const auto p = g->textBar->rectTransform()->anchoredPosition;
    EXPECT_FLOAT_EQ(p.x, -219.375f);
    EXPECT_FLOAT_EQ(p.y, 128.625f);
}

TEST(GuidePopup, AClickTargetThatGoesAwayTurnsTheStepIntoATapAnywhere) {
    GuideRig rig;
    auto* walker = rig.Box("Customer", {400, 300});
    auto* other = rig.Box("Plate", {800, 300});
    GuidePopup* g = rig.Create();
    bool moved = false;
    // The first target is the one to click, and the added ring only highlights. The ring indexes
    // follow that order: 0 is the customer, 1 the plate.
    GuideStep s = GuideStep::DOStep()
                      .SetStep(walker, true, FingerPosition::Bottom_Right)
                      .AddRoll(other->rectTransform());
    s.onComplete = [&] { moved = true; };
    g->Append(s);
    rig.Settle();
    rig.TapAnywhere();
    EXPECT_FALSE(moved);  // only the gesture on the customer continues
    engine::Destroy(walker);
    // The frames let the destruction take effect and give the overlay a chance to notice that its
    // target is gone.
    rig.h.Step(2);
    EXPECT_FALSE(g->rolls()[0].mask->activeSelf());  // its ring went with it
    EXPECT_TRUE(g->rolls()[1].mask->activeSelf());
    // The same tap that was ignored before now ends the step; otherwise the player would be stuck
    // with nothing left to click.
    rig.TapAnywhere();
    EXPECT_TRUE(moved);
}

TEST(GuidePopup, TheOverlayGoesWithItsScene) {
    GuideRig rig;
    GuidePopup* g = rig.Create();
    g->Append(GuideStep::DOStep().SetStep("hello", TextPosition::Middle_Center, TextEmotion::Happy));
    EXPECT_TRUE(GuidePopup::IsShowingGuide());
    // The overlay is a child of the canvas and goes down with it. The static showing state has to
    // clear as well, or a later CreateGuide would queue its steps on an overlay that no longer
    // exists.
    engine::Destroy(rig.canvas);
    rig.h.Step();
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
}
