/*
 * Checks that quick repeated taps throw burnt food or a plate's dish away, while slow or early
 * taps leave it alone. The fixture counts GAME_DISCARD_FOOD events, and a helper builds a machine
 * and lets its food burn. The tests mix taps with simulated seconds and compare the counts. The
 * number of taps needed comes from a static provider, so TearDown puts it back to keep one test's
 * setting out of the next.
 */
#include <gtest/gtest.h>

#include "game/kitchen/KitchenTestUtil.h"
#include "level/kitchen/DropClickEvent.h"
#include "state/DropClickSetting.h"

using engine::testing::Harness;
using kitchentest::CookRig;
using kitchentest::Listen;

namespace {

class DiscardTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventMgr::Clear();
        EventMgr::AddEventListener(
            EventType::GAME_DISCARD_FOOD,
            Listen<engine::RectTransform*>([this](engine::RectTransform*) { ++discards; }));
    }
    void TearDown() override {
        DropClickSetting::SetProvider(nullptr);
        EventMgr::Clear();
    }
    // A level-0 machine whose food has just burnt, with its tap counter.
    DropClickEvent* BurntMachine(CookRig& r) {
        auto* drop = r.go->AddComponent<DropClickEvent>();
        h.Step();
        r.mechine->ChangeState(StateID::Cook_State);
        // At level 0 the food cooks for 4 s and burns 5 s later, so 9.2 s is just past the 9 s
        // mark.
        h.StepSeconds(9.2);
        EXPECT_EQ(r.state(), StateID::Overcook_State);
        return drop;
    }
    Harness h;
    int discards = 0;
};

TEST_F(DiscardTest, QuickTapsThrowBurntFoodAwayAndSlowOnesDoNot) {
    struct Case {
        const char* name;
        int setting;
        std::vector<double> gaps;  // seconds before each tap after the first
        bool thrown;
    };
    // The gap is measured from tap to tap, not over the whole run: 0.4 and 0.4 add up to 0.8 s and
    // still count, while a single gap of 0.6 s breaks the run.
    const Case cases[] = {
        {"two quick taps", 2, {0.3}, true},           {"second tap too late", 2, {0.6}, false},
        {"three needed, two given", 3, {0.3}, false}, {"three quick taps", 3, {0.4, 0.4}, true},
        {"three with a lapse", 3, {0.3, 0.6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        discards = 0;
        DropClickSetting::SetProvider([n = c.setting] { return n; });
        CookRig r(0);
        auto* drop = BurntMachine(r);
        drop->OnClick();
        for (double g : c.gaps) {
            h.StepSeconds(g);
            drop->OnClick();
        }
        EXPECT_EQ(discards, c.thrown ? 1 : 0);
        EXPECT_EQ(r.state(), c.thrown ? StateID::Idle_State : StateID::Overcook_State);
        engine::Destroy(r.go);
        h.Step();
    }
}

TEST_F(DiscardTest, TapsOnFoodThatIsNotBurntAreNotCounted) {
    // No provider is set here, so the default applies: two quick taps.
    CookRig r(0);
    auto* drop = r.go->AddComponent<DropClickEvent>();
    h.Step();
    r.mechine->ChangeState(StateID::Cook_State);
    h.StepSeconds(4.1);
    drop->OnClick();  // finished, not burnt
    h.StepSeconds(5);
    ASSERT_EQ(r.state(), StateID::Overcook_State);
    drop->OnClick();  // the first that counts
    EXPECT_EQ(discards, 0);
    drop->OnClick();
    EXPECT_EQ(discards, 1);
    drop->OnClick();  // the machine is idle now
    EXPECT_EQ(discards, 1);
}

TEST_F(DiscardTest, PlateThrowsItsDishAwayAfterQuickRefusalsOnly) {
    auto* go = engine::GameObject::Create("Plate");
    auto* check = go->AddComponent<PlateDropCheck>();
    int drops = 0;
    check->onDropHandle = [&] { ++drops; };
    h.Step();
    check->AddClickCount();
    h.StepSeconds(0.3);
    check->AddClickCount();
    EXPECT_EQ(drops, 1);
    check->AddClickCount();  // counting starts again after a throw-away
    EXPECT_EQ(drops, 1);
    // The tap before left the count at 1. Without this reset the next tap would be the second and
    // make drops 2.
    check->Reset();  // an accepted serve
    check->AddClickCount();
    EXPECT_EQ(drops, 1);
    h.StepSeconds(0.6);
    check->AddClickCount();
    EXPECT_EQ(drops, 1);
}

}  // namespace
