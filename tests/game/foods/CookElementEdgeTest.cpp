/*
 * Runs whole cooking machines through their states and checks what depends on timing and order
 * rather than on a single hook. Each test builds a rig for an element class by name, with a food
 * level and a machine level, and then drives the machine by clicks, state changes and simulated
 * seconds. A listener shared by the fixture counts the cook-complete events, and its probe can
 * look at the machine at the moment an event is raised.
 */
#include <string>
#include <vector>

#include "game/foods/CookElementTestRig.h"

using cooktest::CompleteListener;
using cooktest::Rig;

namespace {

class CookElementEdgeTest : public cooktest::CookElementTest {
protected:
    // The base is set up first, and then the listener is registered, so `done` counts the events
    // of the whole test, over all rigs it builds.
    void SetUp() override {
        CookElementTest::SetUp();
        EventMgr::AddEventListener(EventType::WAIT_COOK_COMPLETE, &done, &CompleteListener::OnEvent);
    }
    CompleteListener done;
};

// The rig finds an element by this class name, so the spelling has to match the code exactly, odd
// or not.
const char* const kAllElements[] = {
    "EggFlyer",          "PorkElement",      "SukiyakiElement",    "DonutElement", "MacaroonGillElement",
    "BaconCookElement",  "SausageElement",   "ChickenGillElement", "ConeMechine",  "DoughMechine",
    "RuskMechine",       "DiwangXieCookEle", "LongXiaCookEle",     "NoddleCooker", "SeaRiceCooker",
    "BatterElementBase", "OkoElement"};

TEST_F(CookElementEdgeTest, LockedMachineStaysHiddenBehindItsLockAndNeverCooks) {
    for (const char* cls : kAllElements) {
        SCOPED_TRACE(cls);
        Rig r(fixtures, cls, 0, 1, /*locked=*/true);
        ASSERT_TRUE(r.ok());
        // The group applies the boost to every machine, the locked ones too.
        r.mechine->SetUltraCooker(true);
        r.mechine->RefreUltraCooker(true);
        r.mechine->OnClick();
        // Longer than the roughly four seconds a dish needs in these rigs, so a machine that had
        // started to cook would have reported by now.
        h.StepSeconds(5);
        EXPECT_EQ(r.mechine->GetCurrentState(), StateID::Lock_Mechine);
        EXPECT_FALSE(r.machineGo->activeSelf());
        // Not every template has a lock beside the machine, so its look is checked only where it
        // exists.
        if (auto* lock = r.Obj("Lock")) {
            EXPECT_TRUE(lock->activeSelf());
        }
        EXPECT_EQ(done.count, 0);
    }
}

TEST_F(CookElementEdgeTest, EggPanReportsAfterItsSpriteAndConeBeforeItOpens) {
    struct Case {
        const char* element;
        const char* watched;     // image looked at when the event is raised
        const char* atEvent;     // its sprite then
        const char* afterwards;  // and once the hook is over
    };
    // The cone is open already when its done hook runs again for a fresh burn time.
    for (const Case& c :
         {Case{"EggFlyer", "food", "done_3", "done_3"}, Case{"ConeMechine", ".", "close_2", "open_2"}}) {
        SCOPED_TRACE(c.element);
        Rig r(fixtures, c.element, 2, 1);
        ASSERT_TRUE(r.ok());
        std::vector<std::string> seen;
        // The listener outlives the rig of one case, so the count from the case before is cleared.
        done.count = 0;
        // Runs inside the event, so it records the sprite at that moment. This tells whether the
        // element changes its picture before or after it reports.
        done.probe = [&] {
            auto* img = r.Img(c.watched);
            seen.push_back(img->sprite ? img->sprite->name : "");
        };
        h.Step();
        r.mechine->ChangeState(StateID::Cook_State);
        // 3.9 and then 0.2 seconds put the end of cooking between 3.9 and 4.1, so a change of the
        // cooking time in either direction is noticed.
        h.StepSeconds(3.9);
        EXPECT_EQ(done.count, 0);
        h.StepSeconds(0.2);
        ASSERT_EQ(r.mechine->GetCurrentState(), StateID::Comlpete_State);
        // Exactly one entry, so the event was raised once. Food level 2 gives done_3 for the egg,
        // and machine level 1 gives close_2 for the cone.
        EXPECT_EQ(seen, (std::vector<std::string>{c.atEvent}));
        EXPECT_EQ(r.Img(c.watched)->sprite->name, c.afterwards);

        // A fresh burn time after a second chance runs the finished food's hook again.
        r.mechine->FillCompletedProgress();
        EXPECT_EQ(seen, (std::vector<std::string>{c.atEvent, c.afterwards}));

        // With instant cook the tap that starts cooking also finishes it, event included.
        r.mechine->DropFood();
        ASSERT_EQ(r.mechine->GetCurrentState(), StateID::Idle_State);
        r.mechine->SetInstantCook(true);
        r.mechine->ChangeState(StateID::Cook_State);
        EXPECT_EQ(r.mechine->GetCurrentState(), StateID::Comlpete_State);
        // The drop returned the machine to idle and cooking closed the cone again, so the third
        // event sees the same sprite as the first.
        EXPECT_EQ(seen, (std::vector<std::string>{c.atEvent, c.afterwards, c.atEvent}));
        EXPECT_EQ(r.Img(c.watched)->sprite->name, c.afterwards);
        // The probe refers to `r` and `seen`, which end with this pass of the loop, while the
        // listener lives on.
        done.probe = nullptr;
    }
}

TEST_F(CookElementEdgeTest, OnlyTheEggPanAndTheConeReportFinishedFood) {
    for (const char* cls : kAllElements) {
        const std::string name = cls;
        if (name == "EggFlyer" || name == "ConeMechine") continue;
        SCOPED_TRACE(cls);
        Rig r(fixtures, cls, 0, 0);
        ASSERT_TRUE(r.ok());
        r.mechine->SetInstantCook(true);
        r.mechine->ChangeState(StateID::Cook_State);
        ASSERT_EQ(r.mechine->GetCurrentState(), StateID::Comlpete_State);
        // The count is not reset between classes, so a single event from any one of them fails
        // this and the later checks.
        EXPECT_EQ(done.count, 0);
    }
}

TEST_F(CookElementEdgeTest, MachinePictureFollowsTheMachineLevelFromSetUp) {
    struct Case {
        const char* element;
        const char* picture;
    };
    for (const Case& c :
         {Case{"BatterElementBase", "."}, Case{"OkoElement", "."}, Case{"EggFlyer", "mechineImg"}}) {
        // Levels 0 and 2 expect machine_1 and machine_3. The food level stays at 1, so a picture
        // that followed the food instead would show machine_2.
        for (int level : {0, 2}) {
            SCOPED_TRACE(std::string(c.element) + " machine level " + std::to_string(level));
            Rig r(fixtures, c.element, 1, level);
            ASSERT_TRUE(r.ok());
            auto* img = r.Img(c.picture);
            auto want = FixtureSprite("machine_" + std::to_string(level + 1));
            EXPECT_EQ(img->sprite, want);
            EXPECT_EQ(img->rectTransform()->sizeDelta.x, want->size.x);
            EXPECT_EQ(img->rectTransform()->sizeDelta.y, want->size.y);
        }
    }
}

TEST_F(CookElementEdgeTest, PansChangeToTheUltraPanOnlyWhenTheSwitchMovesOverFinishedFood) {
    struct Case {
        const char* element;
        const char* ultraPan;  // what the pan shows after the switch moved on over finished food
    };
    for (const Case& c : {Case{"SausageElement", "pan_ultra"}, Case{"BaconCookElement", "pan_ultra"},
                          Case{"SukiyakiElement", "pan_normal"}}) {
        SCOPED_TRACE(c.element);
        Rig r(fixtures, c.element, 0, 0);
        ASSERT_TRUE(r.ok());
        auto* pan = r.Img(".");
        auto* bar = r.mechine->progress.Get();
        EXPECT_EQ(pan->sprite->name, "pan_normal");
        // The level's boost is applied by the group after hand-over, while the pan is idle.
        r.mechine->SetUltraCooker(true);
        r.mechine->RefreUltraCooker(true);
        // Neither call touches the pan while it is idle, although the pans' switch hook changes
        // the sprite when it is called directly.
        EXPECT_EQ(pan->sprite->name, "pan_normal");
        r.mechine->SetInstantCook(true);
        r.mechine->ChangeState(StateID::Cook_State);
        ASSERT_EQ(r.mechine->GetCurrentState(), StateID::Comlpete_State);
        EXPECT_EQ(pan->sprite->name, "pan_normal");
        // The switch is already on, so it goes off first; turning it on again below is then a real
        // change over finished food.
        r.mechine->SetUltraCooker(false);
        EXPECT_EQ(pan->sprite->name, "pan_normal");
        EXPECT_TRUE(bar->gameObject()->activeSelf());
        r.mechine->SetUltraCooker(true);
        EXPECT_EQ(pan->sprite->name, c.ultraPan);
        // The bar is hidden for all three, including the sukiyaki pan, which keeps its normal
        // sprite.
        EXPECT_FALSE(bar->gameObject()->activeSelf());
    }
}

TEST_F(CookElementEdgeTest, MacaroonGrillRefreshedWhileCookingPlaysOnceAndRests) {
    Rig r(fixtures, "MacaroonGillElement", 0, 0);
    ASSERT_TRUE(r.ok());
    auto* anim = r.Skel("anim");
    h.Step();
    r.mechine->ChangeState(StateID::Cook_State);
    ASSERT_EQ(anim->GetCurrent(0)->Name(), "greenCooking");
    EXPECT_TRUE(anim->GetCurrent(0)->Loop());
    h.StepSeconds(1);
    // Only refreshes the view and does not set the switch. The red clip replaces the looping green
    // one and plays a single time.
    r.mechine->RefreUltraCooker(true);
    auto entry = anim->GetCurrent(0);
    EXPECT_EQ(entry->Name(), "redCooking");
    EXPECT_FALSE(entry->Loop());
    h.StepSeconds(1);  // past the clip's end, still cooking
    ASSERT_EQ(r.mechine->GetCurrentState(), StateID::Cook_State);
    // The same entry is still on the track, so nothing restarted or replaced the clip after it
    // ended; the figure rests on it.
    EXPECT_EQ(anim->GetCurrent(0), entry);
    EXPECT_TRUE(entry->IsComplete());
    // 1 + 1 + 2.1 seconds is just past the cooking time of about four.
    h.StepSeconds(2.1);  // the food is done: the next hook takes over
    ASSERT_EQ(r.mechine->GetCurrentState(), StateID::Comlpete_State);
    // Back to green, because the done hook picks the colour by the machine's switch, which was not
    // set here.
    EXPECT_EQ(anim->GetCurrent(0)->Name(), "greenDone");
}

}  // namespace
