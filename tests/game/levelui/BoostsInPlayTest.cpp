/*
 * Runs the level's boost displays on a frame-stepped harness and checks positions, scales, flags
 * and callback times while icons fly from the middle of the screen to their places. The fixture
 * listens to the boost events and stores each name beside a copy of the level's flags at that
 * moment. Most tests build a bare canvas by hand, so that one display is measured alone; the two
 * that need a whole tier use the rig's Show and StartTier instead. Time is counted in frames, 60
 * to the second. A test that loops over cases destroys its canvas, clears root and steps one frame
 * before the next case builds its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/levelui/HudTemplateRig.h"
#include "ui/level/ComboBar.h"
#include "ui/level/GameBoostContent.h"
#include "ui/level/LimitContent.h"
#include "ui/level/TargetBar.h"

namespace {

using kitchentest::Listen;

// The middle of a 1280 by 720 screen. IconStart is anchored there, so the expected start positions
// are written as offsets from this point.
constexpr float kCentreX = 640, kCentreY = 360;

// The boost events as they are raised, with the level's flags at that moment.
struct EventLog {
    // Grows together with flags: names[i] and flags[i] belong to the same event.
    std::vector<std::string> names;
    // Copies, not references, because the level's flags change again before a test looks at them.
    std::vector<BoostInfo> flags;
};

// Adds the event log and hand-built canvases to the template rig. Both builders store the canvas
// in root, which has room for one at a time.
class Boosts : public HudTemplateRig {
protected:
    // The rig's own set-up has to come first, since the listeners read Logic() when an event
    // arrives.
    void SetUp() override {
        HudTemplateRig::SetUp();
        // Double price has no entry here; the tests below expect no event for it.
        const std::pair<EventType, const char*> watched[] = {
            {EventType::REFRESH_ULTRACOOK_STATE, "ultra"},
            {EventType::REFRESH_INSTANTCOOK_STATE, "instant"},
            {EventType::REFRESH_COMBO_TIME, "combo"},
            {EventType::CHECK_AUTO_FEED, "autofeed"},
        };
        // The init capture gives each listener its own string, which outlives this loop and its
        // array.
        for (auto [e, name] : watched)
            EventMgr::AddEventListener(e, Listen<>([this, name = std::string(name)] {
                                           events.names.push_back(name);
                                           events.flags.push_back(Logic()->BoostInfo);
                                       }));
    }

    // A bare canvas for one part, with the flying layer in the middle of the screen.
    engine::GameObject* Canvas() {
        // Overwrites root without destroying what it held, so an earlier canvas must be destroyed
        // before this is called again.
        root = engine::GameObject::Create("Canvas");
        root->rectTransform()->StretchToParent();
        return root;
    }
    // Both anchors are set to the same point, which makes sizeDelta the real size of the square
    // and pos the offset from that one anchor.
    static engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                                     engine::Vector2 pos, float size) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* rt = go->rectTransform();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->anchoredPosition = pos;
        rt->sizeDelta = {size, size};
        return go;
    }

    // Five slots down the right edge, each with its icon and glow.
    GameBoostContent* MakeBoostContent() {
        Canvas();
        auto* start = Child(root, "IconStart", {0.5f, 0.5f}, {0, 0}, 0);
        auto* column = Child(root, "BoostContent", {1, 1}, {-50, -200}, 60);
        auto* c = root->AddComponent<GameBoostContent>();
        // The order is the boost order: 0 ultra cooker, 1 double price, 2 instant cook, 3 combo
        // twist, 4 auto-feed. The slot numbers in the test cases index this order.
        engine::Ref<engine::GameObject>* slots[] = {&c->ultraObj, &c->doublePriceObj, &c->instantCookObj,
                                                    &c->comboTwistObj, &c->autoFeedObj};
        for (int i = 0; i < 5; ++i) {
            auto* slot =
                Child(column, ("Slot" + std::to_string(i)).c_str(), {0.5f, 0.5f}, {0, -66.0f * i}, 60);
            auto* icon = Child(slot, "Icon", {0.5f, 0.5f}, {0, 0}, 100);
            // The glow starts switched off, so finding it active in flight proves that the display
            // turned it on.
            Child(icon, "Light02", {0.5f, 0.5f}, {0, 0}, 220)->SetActive(false);
            *slots[i] = engine::Ref<engine::GameObject>(slot);
        }
        c->startRect = engine::Ref<engine::RectTransform>(start->rectTransform());
        // The first frame comes only after all references are wired, so the display never runs a
        // frame with them unset.
        game.harness.Step();
        return c;
    }

    // The host sits near the top edge at x 1000, well away from the middle at 640, so a flight
    // from the middle to the box is a real distance. Icon and Box are siblings, which lets their
    // scales be checked independently.
    LimitContent* MakeLimitContent() {
        Canvas();
        auto* host = Child(root, "TempContent", {0, 1}, {1000, -50}, 84);
        auto* c = host->AddComponent<LimitContent>();
        auto* wave = Child(host, "Wave", {0.5f, 0.5f}, {0, 0}, 128);
        auto* box = Child(host, "Box", {0.5f, 0.5f}, {0, 0}, 84);
        auto* fill = Child(box, "Fill", {0.5f, 0.5f}, {0, 0}, 84);
        auto* icon = Child(host, "Icon", {0.5f, 0.5f}, {0, 0}, 100);
        c->tempBoost = engine::Ref<engine::GameObject>(box);
        c->tempFill = engine::Ref<engine::Image>(fill->AddComponent<engine::Image>());
        c->tempIcon = engine::Ref<engine::Image>(icon->AddComponent<engine::Image>());
        c->waveMask = engine::Ref<engine::Image>(wave->AddComponent<engine::Image>());
        game.harness.Step();
        return c;
    }

    // Two readings subtracted and divided by 60 give the seconds between them.
    int64_t Frame() { return game.harness.framesStepped(); }

    EventLog events;
};

// The chosen boosts reach the display through the level's BoostInfo, and CheckShowBoost reports
// the end of the intro through its callback. The test stamps the frame of the call and of the
// callback and compares the difference with the expected time.
TEST_F(Boosts, ChosenBoostsFlyInBeforeTheTierStarts) {
    struct Case {
        const char* name;
        BoostInfo chosen;
        std::vector<int> slots;     // in the boost order
        std::vector<float> startX;  // off the middle of the screen
        // Seconds from the call to the callback.
        double completes;
    };
    // Icons start 200 apart around the middle: two give -100 and 100, five give -400 to 400. Two
    // and five both take 1.85 s, so the icons fly together and not one after another. With nothing
    // chosen the callback still comes, after 0.1 s.
    const Case cases[] = {
        {"none", {}, {}, {}, 0.1},
        {"ultra cooker and auto-feed",
         {.isUltraCookerOn = true, .isAutoFeedOn = true},
         {0, 4},
         {-100, 100},
         1.85},
        {"all five", {true, true, true, true, true}, {0, 1, 2, 3, 4}, {-400, -200, 0, 200, 400}, 1.85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logic()->BoostInfo = c.chosen;
        GameBoostContent* content = MakeBoostContent();
        engine::GameObject* slots[] = {content->ultraObj.Get(), content->doublePriceObj.Get(),
                                       content->instantCookObj.Get(), content->comboTwistObj.Get(),
                                       content->autoFeedObj.Get()};
        std::vector<engine::Vector3> targets;
        std::vector<engine::GameObject*> icons;
        // Icons and targets are looked up before the call, because in flight an icon hangs under
        // the start rect and its slot would no longer find it.
        for (int s : c.slots) {
            icons.push_back(slots[s]->Find("Icon"));
            targets.push_back(slots[s]->rectTransform()->position());
        }
        const int64_t called = Frame();
        // -1 means that the callback has not come; frame numbers are never negative.
        int64_t done = -1;
        content->CheckShowBoost([&] { done = Frame(); });
        game.harness.StepSeconds(0.1);  // each icon has gone to its start
        for (size_t i = 0; i < icons.size() && done < 0; ++i) {
            engine::RectTransform* rt = icons[i]->rectTransform();
            // In flight the icon belongs to the start rect, and it must return to its slot at the
            // end.
            EXPECT_EQ(icons[i]->parent(), content->startRect->gameObject());
            EXPECT_NEAR(rt->position().x, kCentreX + c.startX[i], 0.5f);
            EXPECT_NEAR(rt->position().y, kCentreY, 0.5f);
            EXPECT_TRUE(icons[i]->Find("Light02")->activeSelf());
        }
        // Gives up after three seconds; the assertion that follows then reports a callback that
        // never came.
        game.harness.StepUntil([&] { return done >= 0; }, 3 * 60);
        ASSERT_GE(done, 0);
        // The tolerance is a frame and a half: 1.85 s is 111 frames, so 110 to 112 pass.
        EXPECT_NEAR((done - called) / 60.0, c.completes, 1.5 / 60);
        // Slots that were not chosen must be hidden, not just left without an animation.
        for (int s = 0; s < 5; ++s) {
            const bool chosen = std::find(c.slots.begin(), c.slots.end(), s) != c.slots.end();
            EXPECT_EQ(slots[s]->activeSelf(), chosen) << "slot " << s;
        }
        for (size_t i = 0; i < icons.size(); ++i) {
            engine::RectTransform* rt = icons[i]->rectTransform();
            EXPECT_EQ(icons[i]->parent(), slots[c.slots[i]]) << "back under its slot";
            EXPECT_NEAR(rt->position().x, targets[i].x, 0.5f);
            EXPECT_NEAR(rt->position().y, targets[i].y, 0.5f);
            // lossyScale includes the parents. Since the slot itself is back at scale 1, the 0.5
            // has to come from the icon.
            EXPECT_NEAR(rt->lossyScale().x, 0.5f, 1e-3f) << "as small as it landed";
            EXPECT_NEAR(slots[c.slots[i]]->rectTransform()->localScale.x, 1, 1e-3f);
            EXPECT_FALSE(icons[i]->Find("Light02")->activeSelf());
        }
        EXPECT_TRUE(events.names.empty()) << "the kitchen reads chosen boosts itself";
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
}

// Here the boosts arrive as the payload of ADD_BOOSTS and not through a call. The display has to
// raise the matching refresh events as well as fly the icons in.
TEST_F(Boosts, BoostsAddedInAPauseFlyInAndAreSwitchedOn) {
    struct Case {
        const char* name;
        BoostInfo added;
        std::vector<int> slots;
        std::vector<float> startX;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"double price and combo twist",
         {.isDoublePriceOn = true, .isComboTwistOn = true},
         {1, 3},
         {-100, 100},
         {"combo"}},
        {"ultra cooker, instant cook, auto-feed",
         {.isUltraCookerOn = true, .isInstantCookOn = true, .isAutoFeedOn = true},
         {0, 2, 4},
         {-200, 0, 200},
         {"ultra", "instant", "autofeed"}},
        {"nothing added", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the log afresh, so that each case compares only its own events.
        events = {};
        GameBoostContent* content = MakeBoostContent();
        engine::GameObject* slots[] = {content->ultraObj.Get(), content->doublePriceObj.Get(),
                                       content->instantCookObj.Get(), content->comboTwistObj.Get(),
                                       content->autoFeedObj.Get()};
        EventMgr::TriggerEvent<BoostInfo>(EventType::ADD_BOOSTS, c.added);
        // Checked before any frame is stepped: the events are raised inside the trigger and do not
        // wait for the flight. Double price adds nothing to the list, so the first case expects
        // only "combo".
        EXPECT_EQ(events.names, c.raised);
        game.harness.StepSeconds(0.1);
        for (size_t i = 0; i < c.slots.size(); ++i) {
            // The children of the start rect come in boost order, so child i belongs to the i-th
            // added boost and has the i-th start position.
            engine::GameObject* icon = content->startRect->gameObject()->children().at(i).get();
            EXPECT_EQ(icon->parent(), content->startRect->gameObject());
            EXPECT_NEAR(icon->rectTransform()->position().x, kCentreX + c.startX[i], 0.5f);
        }
        // Together with the 0.1 s above this makes 2.1 s, longer than the 1.85 s an intro takes.
        game.harness.StepSeconds(2.0);
        for (int s = 0; s < 5; ++s) {
            const bool added = std::find(c.slots.begin(), c.slots.end(), s) != c.slots.end();
            EXPECT_EQ(slots[s]->activeSelf(), added) << "slot " << s;
            // Find looks under the slot, so it also fails for an icon that flew but was not handed
            // back.
            EXPECT_EQ(slots[s]->Find("Icon") != nullptr, true) << "slot " << s << " keeps its icon";
        }
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
    // The last canvas is already gone here, so a listener still counted would belong to a
    // destroyed display.
    EXPECT_EQ(EventMgr::ListenerCount(EventType::ADD_BOOSTS), 0u) << "the listener leaves with the display";
}

TEST_F(Boosts, StartPositionsAreTwoUnitsApartAroundTheMiddle) {
    struct Case {
        int index, count;
        engine::Vector3 at;
    };
    // The x is 640 + 200 * (index - (count - 1) / 2): 0 of 3 gives 440, and 4 of 5 gives 1040.
    // Index 3 of 3 lies past the last icon and gets a fixed point, the middle plus 100 on each
    // axis.
    const Case cases[] = {{0, 1, {640, 360, 0}},
                          {0, 3, {440, 360, 0}},
                          {2, 3, {840, 360, 0}},
                          {4, 5, {1040, 360, 0}},
                          {3, 3, {740, 460, 100}}};
    for (const Case& c : cases) {
        const engine::Vector3 p = GameBoostContent::GetStartPos(c.index, c.count);
        EXPECT_EQ(p, c.at) << c.index << " of " << c.count;
    }
}

TEST_F(Boosts, TheAdvertisementBoostsIconFliesIntoItsBox) {
    // Index 2 is instant cook, as the sprite name checked below shows. It is set before the
    // display is built.
    Logic()->AdBoostIndex = 2;
    LimitContent* content = MakeLimitContent();
    engine::RectTransform* icon = content->tempIcon->gameObject()->rectTransform();
    engine::RectTransform* box = content->tempBoost->rectTransform();
    // Read before the flight, since CheckTempBoost moves the icon away at once.
    const engine::Vector3 target = icon->position();
    // Box and icon begin at scale 0, so nothing shows until the intro runs.
    EXPECT_FLOAT_EQ(box->localScale.x, 0);
    EXPECT_FLOAT_EQ(icon->localScale.x, 0);
    const int64_t called = Frame();
    int64_t done = -1;
    content->CheckTempBoost([&] { done = Frame(); });
    ASSERT_TRUE(content->tempIcon->sprite);
    EXPECT_EQ(content->tempIcon->sprite->name, "InstantCook_Limit");
    // No frame has been stepped since the call, so the jump to the middle happens inside it.
    EXPECT_NEAR(icon->position().x, kCentreX, 0.5f);
    EXPECT_NEAR(icon->position().y, kCentreY, 0.5f);
    // At 1.45 s the icon has landed but the callback is still to come; the rest, up to 1.6 s,
    // belongs to the growing box.
    game.harness.StepSeconds(1.45);
    EXPECT_NEAR(icon->position().x, target.x, 0.5f);
    EXPECT_NEAR(icon->position().y, target.y, 0.5f);
    EXPECT_NEAR(icon->localScale.x, 0.5f, 1e-3f);
    EXPECT_EQ(done, -1) << "the box grows first";
    game.harness.StepUntil([&] { return done >= 0; }, 60);
    EXPECT_NEAR((done - called) / 60.0, 1.6, 1.5 / 60);
    EXPECT_NEAR(box->localScale.x, 1, 1e-3f);
}

// Index -1 means no advertisement boost and is silent. Other indexes without a boost, such as 7 or
// -3, log an error, but the callback still has to come or the tier would not start.
TEST_F(Boosts, WithoutAnAdvertisementBoostOrWithAnUnknownOneTheBoxStaysAway) {
    struct Case {
        int index;
        bool error;
    };
    for (const Case& c : {Case{-1, false}, Case{7, true}, Case{-3, true}}) {
        SCOPED_TRACE(c.index);
        errors.clear();
        Logic()->SetBoostInfo({}, c.index);
        LimitContent* content = MakeLimitContent();
        const engine::Vector3 at = content->tempIcon->gameObject()->rectTransform()->position();
        bool done = false;
        content->CheckTempBoost([&] { done = true; });
        // True without a single frame stepped, so the callback runs inside the call.
        EXPECT_TRUE(done) << "at once";
        // The timer is started all the same, as a tier would do, and must leave flags, events and
        // box untouched.
        content->StartTimer();
        game.harness.StepSeconds(1.0);
        EXPECT_FLOAT_EQ(content->tempBoost->rectTransform()->localScale.x, 0);
        EXPECT_EQ(content->tempIcon->gameObject()->rectTransform()->position(), at);
        EXPECT_EQ(Logic()->BoostInfo, BoostInfo{}) << "nothing switched on";
        EXPECT_TRUE(events.names.empty());
        EXPECT_EQ(!errors.empty(), c.error);
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
}

// Follows one boost from StartTimer to its end by the flag, the fill of the box and the events.
// The timer is started without CheckTempBoost, so it does not depend on the intro.
TEST_F(Boosts, TheAdvertisementBoostRunsThirtySecondsAndSwitchesOffAgain) {
    struct Case {
        int index;
        // A pointer to member lets the one loop read whichever flag the case is about.
        bool BoostInfo::*flag;
        std::vector<std::string> raised;  // at the start, then at the end
    };
    const Case cases[] = {{0, &BoostInfo::isUltraCookerOn, {"ultra", "ultra"}},
                          {1, &BoostInfo::isDoublePriceOn, {}},
                          {2, &BoostInfo::isInstantCookOn, {"instant", "instant"}},
                          {3, &BoostInfo::isComboTwistOn, {"combo", "combo"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        events = {};
        Logic()->SetBoostInfo({}, c.index);
        LimitContent* content = MakeLimitContent();
        content->StartTimer();
        EXPECT_TRUE(Logic()->BoostInfo.*c.flag);
        EXPECT_FLOAT_EQ(content->tempFill->fillAmount, 1) << "full on the first frame";
        // Half of the thirty seconds, hence a fill of 0.5.
        game.harness.StepSeconds(15.0);
        EXPECT_NEAR(content->tempFill->fillAmount, 0.5f, 0.01f);
        float before = content->tempFill->fillAmount;
        // Steps single frames until the flag drops, with 20 s as a limit for the 15 s that remain.
        // Afterwards before holds the fill from just ahead of the ending frame.
        for (int f = 0; Logic()->BoostInfo.*c.flag && f < 20 * 60; ++f) {
            before = content->tempFill->fillAmount;
            game.harness.Step();
        }
        EXPECT_FALSE(Logic()->BoostInfo.*c.flag);
        EXPECT_GT(before, 0) << "the frame before the end still has time left";
        EXPECT_FLOAT_EQ(content->tempFill->fillAmount, 0) << "empty on the frame that ends it";
        EXPECT_EQ(events.names, c.raised);
        if (!c.raised.empty()) {
            // The first event must see the flag on and the last must see it off, because listeners
            // read the flag when they are told. The flag is therefore changed before each event is
            // raised.
            EXPECT_TRUE(events.flags.front().*c.flag);
            EXPECT_FALSE(events.flags.back().*c.flag) << "the flag is off when the end is announced";
        }
        // Leaves time for the box and the icon to shrink away after the end.
        game.harness.StepSeconds(0.3);
        EXPECT_FLOAT_EQ(content->tempBoost->rectTransform()->localScale.x, 0);
        EXPECT_FLOAT_EQ(content->tempIcon->gameObject()->rectTransform()->localScale.x, 0);
        EXPECT_FALSE(content->waveMask->gameObject()->activeSelf());
        EXPECT_FALSE(content->isWaveMask);
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
}

TEST_F(Boosts, TheWarningBlinksFromTenSecondsLeftToTheEnd) {
    Logic()->SetBoostInfo({}, 1);
    LimitContent* content = MakeLimitContent();
    content->StartTimer();
    // The warning begins with 10 of 30 s left, at 20 s; the checks stand at 19.9 and 20.1 s.
    game.harness.StepSeconds(19.9);
    EXPECT_FALSE(content->isWaveMask);
    EXPECT_FALSE(content->waveMask->gameObject()->activeSelf());
    game.harness.StepSeconds(0.2);
    EXPECT_TRUE(content->isWaveMask);
    EXPECT_TRUE(content->waveMask->gameObject()->activeSelf());
    // Up to full in 0.6 s, down to dim in 0.6 s, and again.
    const float shownAlpha = content->waveMask->color.a;
    // The blink is already 0.1 s old, so 0.5 s more reaches the peak at 0.6 s. The next 0.6 s lead
    // down to the dim end of 100/255, about 0.39. The first rise starts lower than that, which is
    // why the first reading is under 0.3.
    game.harness.StepSeconds(0.6 - 0.1);
    const float up = content->waveMask->color.a;
    game.harness.StepSeconds(0.6);
    const float down = content->waveMask->color.a;
    EXPECT_LT(shownAlpha, 0.3f);
    EXPECT_NEAR(up, 1, 0.06f);
    EXPECT_NEAR(down, 100 / 255.0f, 0.06f);
    EXPECT_TRUE(content->anim.IsActive());
}

// The boost's thirty seconds run on through a pause, unlike the combo window, which freezes. Its
// end must not resume the tier.
TEST_F(Boosts, ALongPauseEndsTheAdvertisementBoostWhilePaused) {
    Show({}, 1);
    StartTier();
    EXPECT_TRUE(Logic()->BoostInfo.isDoublePriceOn);
    kitchentest::Pause(true);
    game.harness.StepSeconds(31.0);
    EXPECT_TRUE(ui->_isPause);
    EXPECT_FALSE(Logic()->BoostInfo.isDoublePriceOn);
}

// The boost event travels from the timed box to the combo bar in the full template. The window is
// 6 s while the twister runs and 4 s after it ends, not the 2.3 s of a tier without one.
TEST_F(Boosts, TheTimedComboTwisterSetsTheWindowThroughTheDisplay) {
    Show({}, 3);
    StartTier();
    auto* bar = Find("TopBar/ComboBar")->GetComponent<ComboBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->comboTime, 6.0f);
    EXPECT_TRUE(bar->fire->gameObject()->activeSelf());
    game.harness.StepSeconds(30.5);
    EXPECT_FLOAT_EQ(bar->comboTime, 4.0f);
    EXPECT_FALSE(bar->fire->gameObject()->activeSelf());
}

// Nothing in the level calls it; it is kept working for the templates that may.
TEST_F(Boosts, TheTargetBarJumpsAndHandsOverToItsIcon) {
    Canvas();
    auto* target = Child(root, "Target", {0.5f, 0.5f}, {0, 0}, 80);
    auto* anim = Child(target, "Anim", {0.5f, 0.5f}, {0, 0}, 80);
    auto* icon = Child(root, "Origin", {0.5f, 0.5f}, {200, 100}, 80);
    icon->SetActive(false);
    auto* bar = root->AddComponent<TargetBar>();
    bar->ShowJumpAnim(target->rectTransform(), {200, 100}, icon, 0.5f);
    game.harness.StepSeconds(0.5);
    EXPECT_TRUE(target->activeSelf());
    float highest = 0;
    // Samples the height on each frame until the target hides, with one second as the limit. The
    // second activity check leaves out the frame on which it has already hidden.
    for (int f = 0; f < 60 && target->activeSelf(); ++f) {
        game.harness.Step();
        if (target->activeSelf()) highest = std::max(highest, target->rectTransform()->anchoredPosition.y);
    }
    EXPECT_GT(highest, 100) << "it arcs above where it lands";
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FALSE(anim->activeSelf());
    EXPECT_NEAR(target->rectTransform()->anchoredPosition.x, 200, 0.01f);
    EXPECT_NEAR(target->rectTransform()->anchoredPosition.y, 100, 0.01f);
    EXPECT_TRUE(icon->activeSelf());
    // The icon pops: it is near 0.5 after 0.15 s and has settled at 0.4 another 0.2 s later.
    game.harness.StepSeconds(0.15);
    EXPECT_NEAR(icon->rectTransform()->localScale.x, 0.5f, 0.02f);
    game.harness.StepSeconds(0.2);
    EXPECT_NEAR(icon->rectTransform()->localScale.x, 0.4f, 1e-3f);
}

}  // namespace
