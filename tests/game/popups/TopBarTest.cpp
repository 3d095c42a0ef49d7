/*
 * Drives a code-built top bar through broadcast events and simulated time, then checks where its
 * bars stand, which are active and what the diamond figure reads. Each test creates a bar under
 * the fixture's canvas and steps one frame so that it starts, because the bar reacts to events
 * after that. Time moves on when the harness is stepped, so the waits are chosen around the bar's
 * animation times. Tests that build several bars destroy each one and step again before the next.
 */
#include <gtest/gtest.h>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/popups/TopBarRig.h"
#include "game/state/GameManagerTestSupport.h"
#include "state/SaveManager.h"
#include "ui/popups/TopBar.h"
#include "ui/popups/TopBarInGame.h"

namespace {

using engine::Vector2;

// The helpers read the state of the bars directly. Member order matters: h refers into game, and
// the canvas is created once the harness exists.
class TopBarTest : public ::testing::Test {
protected:
    fwtest::LogCapture log{false};
    fwtest::CleanBus bus;
    GameStart game;
    engine::testing::Harness& h = game.harness;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");

    TopBarTest() { game.gm.Init(); }

    static Vector2 Pos(const engine::Ref<engine::RectTransform>& bar) { return bar->anchoredPosition; }
    // Looks at the bar's own active flag, so an inactive parent would not make it count as hidden.
    static bool Shown(const engine::Ref<engine::RectTransform>& bar) {
        return bar->gameObject()->activeSelf();
    }
    static engine::RectTransform* Add(TopBar* t) {
        return t->diamondBar->gameObject()->Find("Btn_Add")->rectTransform();
    }
    static bool DiamondButtonOn(TopBar* t) {
        return t->diamondBar->gameObject()->GetComponent<engine::Button>()->enabled();
    }
};

// Both axes are compared within 0.01, and a failure names the bar concerned.
void ExpectAt(const engine::Ref<engine::RectTransform>& bar, Vector2 at) {
    EXPECT_NEAR(bar->anchoredPosition.x, at.x, 0.01f) << bar->gameObject()->name();
    EXPECT_NEAR(bar->anchoredPosition.y, at.y, 0.01f) << bar->gameObject()->name();
}

// The resting layout has all four bars at y -41, each with its own x. The second half checks
// teardown: after the destroy and one more step, the instance is cleared and no listener is left
// on the bus.
TEST_F(TopBarTest, MapBarStartsShownAndIsTheLastBar) {
    TopBar* top = popuptest::MakeTopBar<TopBar>(canvas);
    h.Step();
    EXPECT_EQ(TopBar::Instance(), top);
    ExpectAt(top->expBar, {-500, -41});
    ExpectAt(top->coinBar, {-66, -41});
    ExpectAt(top->diamondBar, {-276, -41});
    ExpectAt(top->energyBar, {140, -41});
    EXPECT_EQ(top->CoinIcon(), top->coinBar->gameObject()->Find("Icon")->rectTransform());
    engine::Destroy(top->gameObject());
    h.Step();
    EXPECT_EQ(TopBar::Instance(), nullptr);
    EXPECT_EQ(EventMgr::ListenerCount(EventType::TOP_SHOW_DEFAULT), 0u);
}

// One bar goes through all rows in turn, so each arrangement starts from what the previous row
// left behind, and the final default has to bring back everything hidden before it.
TEST_F(TopBarTest, EachArrangement) {
    struct Case {
        EventType event;
        bool exp, coin, diamond, energy;
        // Compared just for a bar that the row shows; for a hidden bar the number is a filler.
        float coinX, diamondX;
        bool others;
    };
    const Case cases[] = {
        {EventType::TOP_HIDE_ALL, false, false, false, false, -66, -276, false},
        {EventType::TOP_SHOW_SHOP, false, false, true, false, -66, -500, false},
        {EventType::TOP_SHOW_COIN_AND_DIAMOND, false, true, true, false, -500, -276, false},
        {EventType::TOP_SHOW_EXP, true, false, false, false, -66, -276, false},
        {EventType::TOP_SHOW_COIN, false, true, false, false, -500, -276, false},
        {EventType::TOP_SHOW_DEFAULT, true, true, true, true, -66, -276, true},
    };
    TopBar* top = popuptest::MakeTopBar<TopBar>(canvas);
    h.Step();
    for (const Case& c : cases) {
        EventMgr::TriggerEvent(c.event);
        // Long enough for the slowest row, the default, which waits 0.15 s before its bars move.
        h.StepSeconds(0.45);
        EXPECT_EQ(Shown(top->expBar), c.exp) << EventTypeName(c.event);
        EXPECT_EQ(Shown(top->coinBar), c.coin) << EventTypeName(c.event);
        EXPECT_EQ(Shown(top->diamondBar), c.diamond) << EventTypeName(c.event);
        EXPECT_EQ(Shown(top->energyBar), c.energy) << EventTypeName(c.event);
        if (c.coin) {
            EXPECT_NEAR(Pos(top->coinBar).x, c.coinX, 0.01f) << EventTypeName(c.event);
        }
        if (c.diamond) {
            EXPECT_NEAR(Pos(top->diamondBar).x, c.diamondX, 0.01f) << EventTypeName(c.event);
        }
        // Bars are anchored to the top edge of their parent, so -41 lies below that edge, in view,
        // and 41 lies above it. This holds for hidden bars too: they are moved out as well as
        // deactivated.
        for (auto& rb : {top->expBar, top->coinBar, top->diamondBar, top->energyBar})
            EXPECT_NEAR(Pos(rb).y, Shown(rb) ? -41 : 41, 0.01f) << EventTypeName(c.event);
        for (auto& g : top->otherBars)
            EXPECT_EQ(g->gameObject()->activeSelf(), c.others) << EventTypeName(c.event);
    }
}

// The shop arrangement moves the diamond bar from x -276 to -500, shrinks its add button to
// nothing and disables its button at once. Going back to default is then sampled at 0.1, 0.38,
// 0.42 and 0.52 s, to pin the button's return between 0.38 and 0.42 s.
TEST_F(TopBarTest, ShopThenDefaultBringsTheDiamondBarBackAndItsButtonAfterPointFourSeconds) {
    TopBar* top = popuptest::MakeTopBar<TopBar>(canvas);
    h.Step();
    EventMgr::TriggerEvent(EventType::TOP_SHOW_SHOP);
    EXPECT_FALSE(DiamondButtonOn(top));
    h.StepSeconds(0.3);
    ExpectAt(top->diamondBar, {-500, -41});
    EXPECT_NEAR(Add(top)->localScale.x, 0, 1e-4);
    engine::CanvasGroup* other = top->otherBars[0].Get();
    EXPECT_FALSE(other->gameObject()->activeSelf());

    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    // Activated by the event itself, before any frame runs; alpha and scale reach 1 later.
    EXPECT_TRUE(other->gameObject()->activeSelf());
    h.StepSeconds(0.1);
    ExpectAt(top->diamondBar, {-500, -41});  // waits 0.15 s before moving
    h.StepSeconds(0.28);                     // 0.38 s
    EXPECT_FALSE(DiamondButtonOn(top));
    EXPECT_GT(Add(top)->localScale.x, 0.9f);  // popping back, past 1 on the way
    h.StepSeconds(0.04);                      // 0.42 s
    EXPECT_TRUE(DiamondButtonOn(top));
    ExpectAt(top->diamondBar, {-276, -41});
    h.StepSeconds(0.1);
    EXPECT_NEAR(Add(top)->localScale.x, 1, 1e-3);
    EXPECT_NEAR(other->alpha, 1, 1e-3);
    EXPECT_NEAR(other->rectTransform()->localScale.x, 1, 1e-3);
}

// The second hide comes 0.05 s into the default's 0.15 s wait. If the waiting default survived it,
// it would fire 0.1 s later and the bars would be showing when the 0.5 s are over.
TEST_F(TopBarTest, ANewRequestDropsADefaultStillWaiting) {
    TopBar* top = popuptest::MakeTopBar<TopBar>(canvas);
    h.Step();
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    h.StepSeconds(0.3);
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    h.StepSeconds(0.05);
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    h.StepSeconds(0.5);
    EXPECT_FALSE(Shown(top->expBar));
    EXPECT_FALSE(Shown(top->energyBar));
}

// The expected numbers follow from the canvas width over 1280. At 960 the ratio is 0.75, so the
// bar scales to 0.75 and the other bars go from 100x80 to 75x60. At 1440 it is 1.125: the bar
// stays at 1, and the other bars grow in width alone, to 112.5x80.
TEST_F(TopBarTest, NarrowScreensShrinkTheBarAndTheOtherBars) {
    struct Case {
        Vector2 canvas;
        float barScale;
        Vector2 otherSize;
    };
    const Case cases[] = {
        {{960, 720}, 0.75f, {75, 60}}, {{1280, 720}, 1, {100, 80}}, {{1440, 720}, 1, {112.5f, 80}}};
    for (const Case& c : cases) {
        // Set before the bar is built, as the bar fits itself to the canvas when it starts.
        h.runtime().SetCanvasSize(c.canvas);
        TopBar* top = popuptest::MakeTopBar<TopBar>(canvas);
        h.Step();
        EXPECT_NEAR(top->rectTransform()->localScale.x, c.barScale, 1e-4) << c.canvas.x;
        EXPECT_NEAR(top->otherBars[0]->rectTransform()->sizeDelta.x, c.otherSize.x, 1e-3) << c.canvas.x;
        EXPECT_NEAR(top->otherBars[0]->rectTransform()->sizeDelta.y, c.otherSize.y, 1e-3) << c.canvas.x;
        // Removed with a step so that the next size is measured on a fresh bar.
        engine::Destroy(top->gameObject());
        h.Step();
    }
}

// Unlike the map bar, this one starts with its four bars hidden above the edge. Its diamond figure
// is read from the wallet at start and afterwards counts towards the new amount when a diamond
// reward is announced.
TEST_F(TopBarTest, LevelBarStartsHiddenAndCountsDiamondsUp) {
    SaveManager& save = game.gm.SaveManager();
    save.AccountData.diamonds = 40;
    TopBarInGame* top = popuptest::MakeTopBar<TopBarInGame>(canvas);
    h.Step();
    for (auto& rb : {top->expBar, top->coinBar, top->diamondBar, top->energyBar}) {
        EXPECT_FALSE(Shown(rb));
        EXPECT_NEAR(Pos(rb).y, 41, 0.01f);
    }
    engine::Text* text = top->diamondBar->gameObject()->Find("Text")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "40");

    // A reward without diamonds and an unchanged wallet leave the figure alone.
    EventMgr::TriggerEvent(EventType::ON_GET_REWARD, RewardTable{{RewardType::Coin, 10}}, true);
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
    h.StepSeconds(0.1);
    EXPECT_EQ(text->text, "40");

    // The wallet is raised before the event. The figure then runs from the 40 on display to the 45
    // in the wallet.
    save.AccountData.diamonds = 45;
    EventMgr::TriggerEvent(EventType::ON_GET_REWARD, RewardTable{{RewardType::Diamond, 5}}, false);
    h.StepSeconds(0.15);
    // Halfway through, the text must be a whole number strictly between the two amounts, 41 to 44;
    // std::stoi throws if it does not begin with a number. At 0.35 s the count has ended.
    const int mid = std::stoi(text->text);
    EXPECT_GT(mid, 40);
    EXPECT_LT(mid, 45);
    h.StepSeconds(0.2);
    EXPECT_EQ(text->text, "45");

    // The shared arrangement events work here too and bring the hidden bars in.
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    h.StepSeconds(0.45);
    EXPECT_TRUE(Shown(top->diamondBar));
    ExpectAt(top->diamondBar, {-276, -41});
    engine::Destroy(top->gameObject());
    h.Step();
    // The two listeners for the diamond figure must go away with the bar.
    EXPECT_EQ(EventMgr::ListenerCount(EventType::ON_GET_REWARD), 0u);
    EXPECT_EQ(EventMgr::ListenerCount(EventType::REFRESH_ACCOUNT), 0u);
}

}  // namespace
