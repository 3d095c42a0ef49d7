/*
 * Pins down the behaviour that popups share: the opening and closing animation, the blocking of
 * taps meanwhile, scaling to the screen, and the ways one popup gives way to another. The fixture
 * builds a silent audio system, a canvas of 1280 by 720 and a full-screen button behind the
 * popups. Open() creates a popup from the fixture templates without stepping, so a test can look
 * at it before its start has run. Most checks then advance the harness by small amounts and
 * compare scale, alpha and the mask at set times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameComponents.h"
#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/MonoMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/framework/FrameworkTestUtil.h"
#include "ui/popups/PopupBase.h"

namespace {

// A canvas with an opener button behind the popups, on the popup fixtures.
class PopupBaseTest : public ::testing::Test {
protected:
    // Declared first because the input system below is built on its runtime.
    engine::testing::Harness h;
    std::unique_ptr<engine::AudioSystem> audio = engine::AudioSystem::Silent();
    fwtest::CleanBus bus;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/tests/fixtures/popups"};
    engine::EventSystem input{h.runtime()};
    engine::GameObject* canvas = nullptr;
    int openerClicks = 0;

    PopupBaseTest() {
        RegisterGameComponents();
        Util::SetAssets(&db);
        AudioMgr::Instance().SetupAudio(true, true);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->rectTransform()->sizeDelta = {1280, 720};
        engine::GameObject* opener = engine::GameObject::Create("Opener", canvas);
        // Anchored to all four corners, the button fills the canvas, so a tap that no popup stops
        // will land on it.
        opener->rectTransform()->anchorMin = {0, 0};
        opener->rectTransform()->anchorMax = {1, 1};
        opener->AddComponent<engine::Image>();
        opener->AddComponent<engine::Button>()->onClick.AddListener([this] { ++openerClicks; });
    }
    // The database is a member and is freed after this body, so Util has to let go of it here.
    ~PopupBaseTest() override { Util::SetAssets(nullptr); }

    PopupBase* Open(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = Util::CreatePopup(name, parent ? parent : canvas);
        return go ? go->GetComponent<PopupBase>() : nullptr;
    }
    // Reads x only, so a popup stretched unevenly would go unnoticed.
    static float Scale(engine::GameObject* go) { return go->rectTransform()->localScale.x; }
    static float Scale(engine::RectTransform* rt) { return rt->localScale.x; }
    // True when a tap reached the screen behind the popups.
    bool TapBehind() { return input.Tap(canvas->Find("Opener")); }
};

TEST_F(PopupBaseTest, OpeningAnimatesPanelAndUnlocksCloseAfterItsGrowth) {
    PopupBase* p = Open("TestPopup");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(audio->CountPlayed("click1"), 1);
    h.Step();  // Start: mask up, close off, opening begins
    engine::RectTransform* bar = p->bar.Get();
    engine::Button* close = p->btn_Close.Get();
    EXPECT_TRUE(p->mask->activeSelf());
    EXPECT_FALSE(close->enabled());
    EXPECT_NEAR(Scale(close->rectTransform()), 0, 1e-4);
    // The panel starts small and nearly transparent, overshoots to about 1.05 at 0.2 s and settles
    // at 1 by 0.32 s.
    EXPECT_LT(Scale(bar), 0.7f);
    EXPECT_LT(p->_group->alpha, 0.2f);

    h.StepSeconds(0.2);
    EXPECT_NEAR(Scale(bar), 1.05f, 0.02f);
    EXPECT_TRUE(p->mask->activeSelf());
    h.StepSeconds(0.12);  // 0.32 s: panel settled, mask down
    EXPECT_NEAR(Scale(bar), 1.0f, 1e-3);
    EXPECT_NEAR(p->_group->alpha, 1.0f, 1e-3);
    // The mask and the close button are released separately. The mask drops once the panel has
    // settled, but the button stays disabled until its own growth is over, between 0.92 s and 0.97
    // s.
    EXPECT_FALSE(p->mask->activeSelf());
    EXPECT_FALSE(close->enabled());
    h.StepSeconds(0.6);  // 0.92 s: close button grown, not yet usable
    EXPECT_FALSE(close->enabled());
    h.StepSeconds(0.05);
    EXPECT_TRUE(close->enabled());
    EXPECT_NEAR(Scale(close->rectTransform()), 1.0f, 1e-3);
}

TEST_F(PopupBaseTest, WithoutCloseButtonTheSameOpeningRuns) {
    PopupBase* p = Open("NoClosePopup");
    ASSERT_NE(p, nullptr);
    h.Step();
    EXPECT_TRUE(p->mask->activeSelf());
    h.StepSeconds(1.0);
    EXPECT_NEAR(Scale(p->bar.Get()), 1.0f, 1e-3);
    EXPECT_FALSE(p->mask->activeSelf());
    // Called directly, as this popup has no button to tap. Closing must therefore work without
    // one.
    p->OnCloseClick();
    h.StepSeconds(0.35);
    EXPECT_EQ(canvas->Find("NoClosePopup(Clone)"), nullptr);
}

TEST_F(PopupBaseTest, TapsReachNothingDuringTheFirstPartOfOpeningAndWhileClosing) {
    PopupBase* p = Open("TestPopup");
    h.Step();
    EXPECT_FALSE(TapBehind());
    EXPECT_FALSE(input.Tap(p->bar->gameObject()->Find("btn_Ok")));
    // About 0.25 s in, the mask is still up. The next 0.1 s take the total to about 0.35 s, past
    // the 0.32 s at which the panel has settled.
    h.StepSeconds(0.25);
    EXPECT_FALSE(input.Tap(p->bar->gameObject()->Find("btn_Ok")));
    h.StepSeconds(0.1);
    EXPECT_TRUE(input.Tap(p->bar->gameObject()->Find("btn_Ok")));
    // Brings the time to about 1.05 s, when the close button has become usable.
    h.StepSeconds(0.7);
    ASSERT_TRUE(input.Tap(p->btn_Close->gameObject()));
    h.Step();
    EXPECT_TRUE(p->IsClosing());
    EXPECT_TRUE(p->mask->activeSelf());
    EXPECT_FALSE(input.Tap(p->bar->gameObject()->Find("btn_Ok")));
    EXPECT_FALSE(TapBehind());
    // Still blocked at 0.2 s into the closing. After 0.15 s more the popup has passed its 0.3 s
    // and is gone, so the screen behind answers again.
    h.StepSeconds(0.2);
    EXPECT_FALSE(TapBehind());
    h.StepSeconds(0.15);
    EXPECT_EQ(canvas->Find("TestPopup(Clone)"), nullptr);
    EXPECT_TRUE(TapBehind());
    h.Step();
    // Exactly one click: the taps refused earlier were dropped, not kept for later.
    EXPECT_EQ(openerClicks, 1);
}

TEST_F(PopupBaseTest, ClosingFadesShrinksHidesParticlesAndDestroysAfterPointThreeSeconds) {
    PopupBase* p = Open("TestPopup");
    h.StepSeconds(1.0);
    engine::GameObject* sparks = p->bar->gameObject()->Find("Sparks");
    ASSERT_TRUE(sparks->activeSelf());
    p->OnCloseClick();
    // Checked without a step in between: the particles vanish and the button is switched off
    // within the click itself, not when the animation begins.
    EXPECT_FALSE(sparks->activeSelf());
    EXPECT_FALSE(p->btn_Close->enabled());
    h.StepSeconds(0.15);
    // The panel first swells to about 1.1, then shrinks below 0.8 by 0.25 s, and is destroyed
    // before 0.32 s.
    EXPECT_NEAR(Scale(p->bar.Get()), 1.1f, 0.02f);
    h.StepSeconds(0.1);
    ASSERT_NE(canvas->Find("TestPopup(Clone)"), nullptr);
    EXPECT_LT(Scale(p->bar.Get()), 0.8f);
    h.StepSeconds(0.07);
    EXPECT_EQ(canvas->Find("TestPopup(Clone)"), nullptr);
}

TEST_F(PopupBaseTest, ScaleFollowsTheScreenShape) {
    struct Case {
        engine::Vector2 canvas;
        float scale;
    };
    // At a height of 720 the scale is the width divided by 1280 and never more than 1: 960 gives
    // 0.75, 1080 gives 0.84375, and 1560 stays at 1.
    const Case cases[] = {
        {{960, 720}, 0.75f}, {{1280, 720}, 1.0f}, {{1560, 720}, 1.0f}, {{1080, 720}, 0.84375f}};
    for (const Case& c : cases) {
        // The size is set before opening because the scale is checked straight after creation,
        // before any step.
        h.runtime().SetCanvasSize(c.canvas);
        PopupBase* p = Open("TestPopup");
        EXPECT_FLOAT_EQ(p->scale, c.scale) << c.canvas.x;
        h.StepSeconds(1.0);
        EXPECT_NEAR(Scale(p->bar.Get()), c.scale, 1e-3) << c.canvas.x;
        engine::Destroy(p->gameObject());
        h.Step();
    }
}

TEST_F(PopupBaseTest, CloseButtonEndsAtOneOnThePanelAndAtScaleElsewhere) {
    h.runtime().SetCanvasSize({960, 720});
    PopupBase* onPanel = Open("TestPopup");
    PopupBase* outside = Open("OutsideClosePopup");
    h.StepSeconds(1.0);
    // A button inside the panel is already shrunk by its parent, so its own scale ends at 1 and it
    // appears at 0.75. One outside the panel has no such parent and must carry the 0.75 itself.
    EXPECT_NEAR(Scale(onPanel->btn_Close->rectTransform()), 1.0f, 1e-3);
    EXPECT_NEAR(Scale(outside->btn_Close->rectTransform()), 0.75f, 1e-3);
}

TEST_F(PopupBaseTest, MissingOrBrokenTemplateIsNamedAndLeavesTheOpenerUsable) {
    PopupBase* opener = Open("TestPopup");
    h.StepSeconds(1.0);
    for (const char* name : {"NoSuchPopup", "BrokenPopup"}) {
        // A fresh capture for each name, so the message about the first template cannot satisfy
        // the check for the second.
        fwtest::LogCapture log(false);
        EXPECT_EQ(opener->ReplaceWith(name), nullptr);
        EXPECT_EQ(opener->HideAndOpen(name), nullptr);
        EXPECT_TRUE(log.Contains(name)) << name;
        // Gives a destruction wrongly scheduled by the failed calls the chance to happen before
        // the opener is looked up.
        h.Step();
        ASSERT_NE(canvas->Find("TestPopup(Clone)"), nullptr) << name;
        EXPECT_TRUE(opener->gameObject()->activeSelf()) << name;
    }
    EXPECT_TRUE(input.Tap(opener->btn_Close->gameObject()));
    h.Step();
    EXPECT_TRUE(opener->IsClosing());
}

TEST_F(PopupBaseTest, ReplaceOpensTheNextUnderTheSameParentAndDropsItselfWithoutAnimation) {
    engine::GameObject* panel = engine::GameObject::Create("Panel", canvas);
    PopupBase* first = Open("TestPopup", panel);
    h.StepSeconds(1.0);
    engine::GameObject* next = first->ReplaceWith("NoClosePopup");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->parent(), panel);
    // Replacing is not closing: the old popup is still there in the same frame, then disappears
    // within 0.02 s instead of fading for 0.3 s.
    EXPECT_FALSE(first->IsClosing());
    EXPECT_NE(panel->Find("TestPopup(Clone)"), nullptr);
    h.StepSeconds(0.02);
    EXPECT_EQ(panel->Find("TestPopup(Clone)"), nullptr);
    EXPECT_NE(panel->Find("NoClosePopup(Clone)"), nullptr);
}

TEST_F(PopupBaseTest, ChainCloseRunsTheCompletionOrShowsTheTopBars) {
    int tops = 0;
    EventMgr::AddEventListener(EventType::TOP_SHOW_DEFAULT, CallBack<>(&tops, "tops", [&] { ++tops; }));

    PopupBase* chained = Open("TestPopup");
    int done = 0;
    chained->SetComplete([&] { ++done; });
    h.StepSeconds(1.0);
    // With a completion set, ChainClose runs it at once, leaves the top bars alone and drops the
    // popup without an animation, since the completion decides what comes next.
    chained->ChainClose();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tops, 0);
    h.StepSeconds(0.02);
    EXPECT_EQ(canvas->Find("TestPopup(Clone)"), nullptr);

    PopupBase* plain = Open("TestPopup");
    h.StepSeconds(1.0);
    // Without a completion the popup is the end of the chain: it raises TOP_SHOW_DEFAULT and
    // closes with the usual animation, so it is still present after 0.1 s and gone after 0.35 s.
    plain->ChainClose();
    EXPECT_EQ(tops, 1);
    EXPECT_TRUE(plain->IsClosing());
    h.StepSeconds(0.1);
    EXPECT_NE(canvas->Find("TestPopup(Clone)"), nullptr);  // animating out
    h.StepSeconds(0.25);
    EXPECT_EQ(canvas->Find("TestPopup(Clone)"), nullptr);
}

TEST_F(PopupBaseTest, HideAndReturnByEventOrByTheGivenAction) {
    PopupBase* waiting = Open("TestPopup");
    h.StepSeconds(1.0);
    engine::GameObject* detour = waiting->HideAndOpen("NoClosePopup");
    ASSERT_NE(detour, nullptr);
    EXPECT_FALSE(waiting->gameObject()->activeSelf());
    EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP);
    EXPECT_TRUE(waiting->gameObject()->activeSelf());
    // The listener removes itself once the popup is back, so a later event cannot wake it a second
    // time.
    EXPECT_EQ(EventMgr::ListenerCount(EventType::SHOW_HIDED_POPUP), 0u);

    engine::GameObject* second = waiting->HideAndOpen("NoClosePopup");
    ASSERT_NE(second, nullptr);
    // The other way back: the detour's completion is the return action, so closing the detour
    // shows the waiting popup and no event has to be raised by the test.
    second->GetComponent<PopupBase>()->SetComplete(waiting->ReturnAction());
    second->GetComponent<PopupBase>()->ChainClose();
    EXPECT_TRUE(waiting->gameObject()->activeSelf());

    // Hidden and then destroyed: nothing listens any more and the action is harmless.
    waiting->HideUntilReturn();
    // The action is taken while the popup is alive and called after it is gone, so it must notice
    // that its target no longer exists.
    auto back = waiting->ReturnAction();
    engine::Destroy(waiting->gameObject());
    h.Step();
    EXPECT_EQ(EventMgr::ListenerCount(EventType::SHOW_HIDED_POPUP), 0u);
    back();
    // Nothing is checked after these two calls; the test passes if neither of them touches the
    // destroyed popup.
    EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP);
}

TEST_F(PopupBaseTest, WorkOnTheHostOutlivesThePopupUnlessItsOwnerIsGone) {
    PopupBase* p = Open("TestPopup");
    engine::GameObject* keeper = engine::GameObject::Create("Keeper", canvas);
    int ran = 0, guarded = 0;
    PopupBase::RunOnHost(0.3f, [&] { ++ran; });
    // Same delay, but tied to keeper. Both the popup and keeper are destroyed before the 0.3 s are
    // over, so the first action still runs and this one is dropped.
    PopupBase::RunOnHost(
        0.3f, [&] { ++guarded; }, keeper);
    engine::Destroy(p->gameObject());
    engine::Destroy(keeper);
    h.StepSeconds(0.4);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(guarded, 0);
}

}  // namespace
