/*
 * Runs tiers of customers frame by frame and checks how they arrive, order, lose patience, get
 * served, pay and leave. Each test builds a CustomerRig from a Tier, loads it, starts the tier,
 * and uses RunUntil, plain stepping or events to reach the moment it needs. Save records that a
 * test depends on are written before Load. Patience is set by writing currTime directly, and a
 * frame must then pass before the customer's state follows. Most results are read from the
 * counters on rig.bus, and coins need extra time after a payment before they show there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/customers/CustomerTestUtil.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/Selection.h"
#include "state/save/DinnerPeakData.h"
#include "state/save/SurpriseGoldData.h"
#include "state/save/TaskData.h"

using namespace customertest;

namespace {

// Wants lists the dishes still open, so a dish already served no longer counts: a customer who
// ordered one bun gives false once it has been handed over.
bool HasDish(const Character& c, const std::string& dish) {
    auto w = CustomerRig::Wants(c);
    return std::find(w.begin(), w.end(), dish) != w.end();
}

// Plays the kitchen fixture for every waiting customer: buns from the basket onto the plates and
// finished plates and coffees to the customers.
void PlayKitchen(CustomerRig& rig) {
    // Demand is gathered over all waiting customers first, so one call makes at most one bun tap
    // and one coffee tap however many customers want them.
    bool wantBun = false, wantCoffee = false;
    for (Character* c : rig.Waiting()) {
        wantBun = wantBun || HasDish(*c, "BunOnly");
        wantCoffee = wantCoffee || HasDish(*c, "CoffeeCup");
    }
    // A finished plate is served before a new bun is started. The basket is tapped only when no
    // plate is complete.
    if (wantBun) {
        bool served = false;
        for (PlateMechine* p : rig.k.Plates()->_plateMechines)
            if (p->GetCurrentState() == StateID::Comlpete_State) {
                p->OnClick();
                served = true;
                break;
            }
        if (!served) rig.k.Sel("BunBasket")->OnClick();
    }
    // Coffee machines need no starting tap. If none is complete yet, nothing happens here and a
    // later call tries again.
    if (wantCoffee)
        for (MechineBase* m : rig.k.Coffees()->_mechines)
            if (m->GetCurrentState() == StateID::Comlpete_State) {
                m->OnClick();
                break;
            }
}

// Steps at 60 frames per simulated second, so a limit of 40 seconds is 2400 frames. The condition
// is tested after each step, which means that one already true still costs a frame. False means
// the time ran out, so callers wrap the call in ASSERT_TRUE to stop before using a customer that
// never came.
bool RunUntil(CustomerRig& rig, const std::function<bool()>& done, double seconds, bool play = false) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        // With play on, the kitchen is worked before frames 0, 6, 12 and so on, ten times a
        // simulated second.
        if (play && i % 6 == 0) PlayKitchen(rig);
        rig.h.Step();
        if (done()) return true;
    }
    return false;
}

}  // namespace

TEST(CustomerTier, ACountedTierServedFullyEndsWithItsCoinsAndLikes) {
    struct Case {
        const char* name;
        LevelTarget goal;
        int likes;
    };
    LevelTarget coinsGoal, likesGoal;
    // Seven dishes at 5 coins each bring 35, so a goal of 30 is within reach of this tier.
    coinsGoal.coin = 30;
    likesGoal.likesCount = 5;
    const Case cases[] = {{"coins goal: paid through the coin flight", coinsGoal, 0},
                          {"likes goal: every happy customer likes", likesGoal, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seven dishes for five customers means that somebody orders more than one. The totals
        // below therefore differ by what they count: 7 dishes and 35 coins go by dish, 5 likes go
        // by customer.
        CustomerRig rig(Tier(5, {{kBunOnly, 5}, {kCoffeeCup, 2}}, c.goal));
        rig.Load();
        rig.StartTier();
        ASSERT_TRUE(RunUntil(
            rig, [&] { return rig.bus.overs > 0; }, 120, true));
        rig.h.StepSeconds(1.5);  // the last coins arrive a second after paying
        EXPECT_EQ(rig.bus.dishes, 7);
        EXPECT_EQ(rig.bus.coins, 7 * 5);
        EXPECT_EQ(rig.bus.likes, c.likes);
        EXPECT_EQ(rig.bus.leaves, 0);
        EXPECT_EQ(rig.bus.overs, 1);
        EXPECT_EQ(rig.bus.shownToCome.back(), 0);
        // Time for the last customers to walk off. Their places and looks are checked after that,
        // because they are handed back when a customer is done with them.
        rig.h.StepSeconds(6);
        EXPECT_TRUE(rig.Customers().empty());
        for (const auto& p : rig.mgr->positions) EXPECT_FALSE(p.isUsed);
        EXPECT_EQ(rig.mgr->characterAnims.size(), 3u);  // every look back in the pool
    }
}

// Both cases use one customer with two buns in its order, so serving one still leaves a dish open
// and the customer can't complete. Patience then decides how the visit ends.
TEST(CustomerTier, PatienceRunningOutSendsTheCustomerAwayAngry) {
    struct Case {
        const char* name;
        int servedFirst;  // dishes served before the patience runs out
        int coins;
    };
    const Case cases[] = {{"nothing served: leaves without paying", 0, 0},
                          {"one of two served: pays it, then leaves", 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerRig rig(Tier(1, {{kBunOnly, 2}}));
        rig.Load(false);
        rig.StartTier();
        ASSERT_TRUE(RunUntil(
            rig, [&] { return !rig.Waiting().empty(); }, 10));
        Character* who = rig.Waiting().front();
        for (int i = 0; i < c.servedFirst; ++i) rig.Serve("BunOnly");
        // The wait stops on the frame the leave is counted, so the state, the tier's end and the
        // first clip are all checked at the start of the walk out.
        ASSERT_TRUE(RunUntil(
            rig, [&] { return rig.bus.leaves > 0; }, 40));
        EXPECT_EQ(who->CurrentState(), StateID::WalkOut_State);
        EXPECT_EQ(rig.bus.overs, 1);  // the last customer left: nobody to wait for
        // The clip shows which way out was taken: a customer who got something plays "angry"
        // first, one who got nothing goes straight to "walking2". After another 1.5 seconds both
        // are on "walking2".
        EXPECT_EQ(who->anim->GetCurrent(0) ? who->anim->GetCurrent(0)->Name() : "",
                  c.servedFirst ? "angry" : "walking2");
        rig.h.StepSeconds(1.5);
        EXPECT_EQ(rig.bus.coins, c.coins);
        EXPECT_EQ(who->anim->GetCurrent(0)->Name(), "walking2");
        rig.h.StepSeconds(6);
        EXPECT_TRUE(rig.Customers().empty());
    }
}

// At progress level 3 patience stops falling at a tenth instead of running out, so a new player
// can't lose the customer by being slow.
TEST(CustomerTier, EarlyPlayersCustomersWaitAtTheLastTenthOfTheirPatience) {
    CustomerRig rig(Tier(1, {{kBunOnly, 1}}), {.progressLevel = 3});
    rig.Load(false);
    rig.StartTier();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !rig.Waiting().empty(); }, 10));
    Character* who = rig.Waiting().front();
    // The same 40 seconds are enough for the customer in the previous test to give up.
    rig.h.StepSeconds(40);
    EXPECT_EQ(who->CurrentState(), StateID::WaitAngry_State);
    EXPECT_FLOAT_EQ(who->Fill(), 0.1f);
    EXPECT_EQ(rig.bus.leaves, 0);
    rig.Serve("BunOnly");
    EXPECT_EQ(who->CurrentState(), StateID::AllComplete_State);
}

TEST(CustomerTier, AServedDishGoesToTheMostImpatientCustomerWhoOrderedIt) {
    CustomerRig rig(Tier(3, {{kBunOnly, 2}, {kCoffeeCup, 1}}));
    rig.Load(false);
    rig.StartTier();
    // All three must have arrived first, since a customer who is still walking refuses every dish.
    ASSERT_TRUE(RunUntil(
        rig, [&] { return rig.Waiting().size() == 3; }, 20));
    std::vector<Character*> buns;
    for (Character* c : rig.Waiting())
        if (HasDish(*c, "BunOnly")) buns.push_back(c);
    ASSERT_EQ(buns.size(), 2u);
    Character* coffee = nullptr;
    for (Character* c : rig.Waiting())
        if (HasDish(*c, "CoffeeCup")) coffee = c;
    ASSERT_TRUE(coffee);
    // The coffee customer is the most impatient of all, but did not order a bun.
    coffee->currTime = 2;
    // The later bun customer in the list gets the lower patience, 0.3 against 0.6, so a choice
    // made by list order would serve the wrong one and fail below.
    buns[1]->currTime = buns[1]->WaitTime * 0.3f;
    buns[0]->currTime = buns[0]->WaitTime * 0.6f;
    rig.h.Step();
    rig.Serve("BunOnly");
    EXPECT_TRUE(CustomerRig::Wants(*buns[1]).empty());
    EXPECT_EQ(CustomerRig::Wants(*buns[0]), std::vector<std::string>{"BunOnly"});
    // A dish nobody ordered is refused by everybody.
    rig.Serve("Burger");
    // The count stays at 1 from the bun, which shows that the burger was not taken.
    EXPECT_EQ(rig.bus.dishes, 1);
}

TEST(CustomerTier, ServingAddsAQuarterOfThePatienceAndCanMakeACustomerHappyAgain) {
    // The goal matters here: in the first test, likes are counted with a likes goal and stay at 0
    // with a coins goal.
    LevelTarget likes;
    likes.likesCount = 1;
    CustomerRig rig(Tier(1, {{kBunOnly, 3}}, likes));
    rig.Load(false);
    rig.StartTier();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !rig.Waiting().empty(); }, 10));
    Character* who = rig.Waiting().front();
    ASSERT_EQ(CustomerRig::Wants(*who).size(), 3u);
    // At 0.4 the customer is no longer happy, and the quarter gained by one dish is enough to lift
    // it back over that limit.
    who->currTime = who->WaitTime * 0.4f;
    rig.h.Step();
    EXPECT_EQ(who->CurrentState(), StateID::WaitNormal_State);
    EXPECT_FALSE(who->likeObj->activeSelf());
    rig.Serve("BunOnly");
    rig.h.Step();
    // 0.4 plus the bonus of 0.25 gives 0.65. The tolerance covers the patience that drains during
    // the two frames stepped.
    EXPECT_NEAR(who->Fill(), 0.65f, 0.01f);
    EXPECT_EQ(who->CurrentState(), StateID::WaitHappy_State);
    EXPECT_TRUE(who->likeObj->activeSelf());
    // The bonus stops at full patience.
    who->currTime = who->WaitTime * 0.95f;
    // 0.95 plus 0.25 would be 1.2, which is cut to full. No frame passes before the check, because
    // draining would spoil the exact comparison. One of the three buns is still open, so the
    // customer goes on waiting.
    rig.Serve("BunOnly");
    EXPECT_FLOAT_EQ(who->currTime, who->WaitTime);
}

TEST(CustomerTier, PauseFreezesPatienceAndTheWalkIn) {
    CustomerRig rig(Tier(2, {{kBunOnly, 2}}));
    rig.Load(false);
    rig.StartTier();
    // A spawned customer exists for a while before its order is built, so the test waits for
    // IsInited as well as for the customer.
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !rig.Customers().empty() && rig.Customers()[0]->IsInited; }, 10));
    Character* first = rig.Customers()[0];
    rig.h.StepSeconds(0.5);
    ASSERT_EQ(first->CurrentState(), StateID::WalkIn_State);
    kitchentest::Pause(true);
    const float x = first->rectTransform()->anchoredPosition.x;
    rig.h.StepSeconds(5);
    EXPECT_FLOAT_EQ(first->rectTransform()->anchoredPosition.x, x);
    EXPECT_EQ(rig.Customers().size(), 1u);  // no spawn while paused
    kitchentest::Pause(false);
    ASSERT_TRUE(RunUntil(
        rig, [&] { return first->CurrentState() == StateID::WaitHappy_State; }, 10));
    EXPECT_EQ(rig.Customers().size(), 2u);  // the spawn that was due came at once
    // The second half repeats the pause on a customer who is waiting, where the value to hold is
    // patience and not position.
    rig.h.StepSeconds(1);
    kitchentest::Pause(true);
    const float t = first->currTime;
    rig.h.StepSeconds(3);
    EXPECT_FLOAT_EQ(first->currTime, t);
    kitchentest::Pause(false);
    // Patience must fall again after the pause ends; otherwise a customer whose patience never
    // drains would pass the check above.
    rig.h.StepSeconds(1);
    EXPECT_LT(first->currTime, t);
}

// Calls SetFoodComplete on the customer directly, so the answer comes from its own state and not
// from the choice among several customers.
TEST(CustomerTier, WalkingCustomersRefuseEveryDish) {
    CustomerRig rig(Tier(1, {{kBunOnly, 1}}));
    rig.Load(false);
    rig.StartTier();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !rig.Customers().empty() && rig.Customers()[0]->IsInited; }, 10));
    Character* who = rig.Customers()[0];
    ASSERT_EQ(who->CurrentState(), StateID::WalkIn_State);
    EXPECT_FALSE(who->SetFoodComplete(*rig.k.Dish("BunOnly"), nullptr));
    ASSERT_TRUE(RunUntil(
        rig, [&] { return who->CurrentState() == StateID::WaitHappy_State; }, 10));
    // The dish refused on the way in is now taken. It completes the one-dish order within the
    // call, without a frame, and the same dish is refused again right after.
    EXPECT_TRUE(who->SetFoodComplete(*rig.k.Dish("BunOnly"), nullptr));
    EXPECT_EQ(who->CurrentState(), StateID::AllComplete_State);
    EXPECT_FALSE(who->SetFoodComplete(*rig.k.Dish("BunOnly"), nullptr));
}

// The customer count is 0 and a time limit is set, so free places and the countdown limit the
// spawning instead of a number of customers.
TEST(CustomerTier, ATimedTierSpawnsEveryThreeAndAHalfSecondsAtFreePlacesUntilAllLeave) {
    LevelTarget timed;
    timed.timeLimit = 60;
    CustomerRig rig(Tier(0, {{kBunOnly, 6}, {kCoffeeCup, 6}}, timed));
    rig.Load(false);
    rig.StartTier();
    std::vector<double> spawnedAt;
    size_t seen = 0;
    // Frames count from 1 because the list is looked at after each step, so f / 60 is the time
    // that has passed. The fourth spawn would be due at 12.5 seconds, inside this window of 15,
    // and only the lack of a free place holds it back.
    for (int f = 1; f <= 15 * 60; ++f) {
        rig.h.Step();
        if (rig.Customers().size() > seen) {
            seen = rig.Customers().size();
            spawnedAt.push_back(f / 60.0);
        }
    }
    ASSERT_EQ(spawnedAt.size(), 3u);  // three places: the fourth waits for one to be free
    EXPECT_NEAR(spawnedAt[0], 2.0, 0.05);
    EXPECT_NEAR(spawnedAt[1], 5.5, 0.05);
    EXPECT_NEAR(spawnedAt[2], 9.0, 0.05);
    std::set<const CustomerSkin*> looks;
    std::set<float> places;
    for (Character* c : rig.Customers()) {
        looks.insert(c->Skin().get());
        places.insert(c->TargetPos->posX);
    }
    EXPECT_EQ(looks.size(), 3u);
    EXPECT_EQ(places, (std::set<float>{-320, 0, 320}));
    // Serving one frees its place for the next spawn.
    engine::Ref<Character> served(rig.Waiting().front());
    for (const auto& dish : CustomerRig::Wants(*served)) rig.Serve(dish);
    // The place is read now, while the customer still exists. The Ref turns empty once the
    // customer is gone, and the wait below relies on that to tell a replacement from the three who
    // were there before.
    const float freed = served->TargetPos->posX;
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !served && rig.Customers().size() == 3; }, 15));
    EXPECT_EQ(rig.Customers().front()->TargetPos->posX, freed);
    rig.h.StepSeconds(0.5);  // the new customer has built its order and walks in
    // The countdown's end: the display pauses the tier and sends everybody away.
    kitchentest::Pause(true);
    EventMgr::TriggerEvent(EventType::GAMEOVER_LEAVE_ALL_CUSTOMERS);
    // The event changes every state at once, with no frame in between, and it works although the
    // kitchen is paused.
    for (Character* c : rig.Customers()) EXPECT_EQ(c->CurrentState(), StateID::WalkOut_State);
    // The walk out also goes on during the pause, unlike the walk in. Customers sent away like
    // this are not counted as leaves.
    rig.h.StepSeconds(10);
    EXPECT_TRUE(rig.Customers().empty());
    EXPECT_EQ(rig.bus.leaves, 0);
}

// Covers the gap between a spawn and a finished order. customerCount is already 0 and nobody is
// waiting yet, so a check that looked at those two alone would end the tier with a customer in the
// room.
TEST(CustomerTier, ATierIsNotDecidedWhileItsLastCustomerBuildsItsOrder) {
    CustomerRig rig(Tier(1, {{kBunOnly, 3}}));
    rig.Load(false);
    rig.StartTier();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !rig.Customers().empty(); }, 10));
    Character* who = rig.Customers()[0];
    ASSERT_FALSE(who->IsInited);
    EXPECT_EQ(rig.mgr->customerCount, 0);
    EventMgr::TriggerEvent(EventType::GAME_CHECK_CUSTOMER_OVER);
    EXPECT_EQ(rig.bus.overs, 0);
    ASSERT_TRUE(RunUntil(
        rig, [&] { return who->IsInited; }, 1));
    EventMgr::TriggerEvent(EventType::GAME_CHECK_CUSTOMER_OVER);
    EXPECT_EQ(rig.bus.overs, 0);  // walking in
}

TEST(CustomerTier, MoreCustomersAfterTheLastOneCameShowAndSpawnAgain) {
    CustomerRig rig(Tier(1, {{kBunOnly, 1}}));
    rig.Load(false);
    rig.StartTier();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !rig.Waiting().empty(); }, 10));
    rig.Serve("BunOnly");
    ASSERT_TRUE(RunUntil(
        rig, [&] { return rig.bus.overs > 0; }, 5));
    EventMgr::TriggerEvent<int>(EventType::ADD_CUSTOMER, 3);
    EXPECT_EQ(rig.bus.shownToCome.back(), 3);
    EXPECT_EQ(CustomerMgr::viewCustomerCount, 3);
    // The served customer may still be on its way out, so the new arrival is measured against this
    // count and not against zero.
    const size_t before = rig.Customers().size();
    // 1.9 seconds and then 0.2 more fall on either side of the two-second delay before a spawn.
    // Afterwards one of the three added customers has come and two are left.
    rig.h.StepSeconds(1.9);
    EXPECT_EQ(rig.Customers().size(), before);
    rig.h.StepSeconds(0.2);
    EXPECT_EQ(rig.Customers().size(), before + 1);
    EXPECT_EQ(rig.mgr->customerCount, 2);
}

TEST(CustomerTier, TappedDishesCountForTheDinnerPeakAndAutomaticOnesDoNot) {
    CustomerRig rig(Tier(1, {{kBunOnly, 3}}));
    // The record is optional save data, so it is created here to have something to count into.
    rig.k.save.GiftData.dinnerPeakData.emplace();
    rig.Load(false);
    rig.StartTier();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !rig.Waiting().empty(); }, 10));
    rig.Serve("BunOnly");
    rig.Serve("BunOnly", /*automatic=*/true);
    rig.Serve("Burger");  // refused: counts nothing
    // Two buns were served but one was automatic, so the peak counts 1 while the bus counts both.
    EXPECT_EQ(rig.k.save.GiftData.dinnerPeakData->dinnerPeakCount, 1);
    EXPECT_EQ(rig.bus.dishes, 2);
}

// The daily tasks a level counts: a customer served in full, dishes of a dish-goal tier, dishes in
// the task's restaurant; only the first unclaimed slot counts.
TEST(CustomerTier, DailyTasksCountServedCustomersAndDishes) {
    // Each row names the one slot that may move and whether it moves per dish or per customer. The
    // other two slots must stay at 0.
    struct Case {
        const char* name;
        int eventTask;  // fixture tasks: 0 serve customers, 2 serve dishes
        bool dishGoal;  // the tier's goal is dishes
        int claimed;    // slots claimed before the level
        int slot;       // the slot that should count
        bool perDish;   // counts each dish (else one per customer)
        bool counts;
    } cases[] = {
        {"serve customers", 0, false, 0, 0, false, true},
        {"dishes of a dish-goal tier", 2, true, 0, 0, true, true},
        {"dishes of another tier", 2, false, 0, 0, true, false},
        {"dishes in the task's restaurant", 0, false, 2, 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelTarget goal;
        if (c.dishGoal) goal.dishCount = 3;
        CustomerRig rig(Tier(1, {{kBunOnly, 3}}, goal));
        TaskData& tasks = rig.k.save.GiftData.taskData.emplace();
        tasks.eventTask = c.eventTask;
        tasks.boostTask = 0;
        tasks.resTask = 0;
        // With two slots claimed, slot 2 is the first unclaimed one, which is how the last row
        // reaches the restaurant task.
        for (int i = 0; i < c.claimed; ++i) (*tasks.rewardChecks)[static_cast<size_t>(i)] = true;
        rig.Load(false);
        rig.StartTier();
        ASSERT_TRUE(RunUntil(
            rig, [&] { return !rig.Waiting().empty(); }, 10));
        Character* customer = rig.Waiting().front();
        // The expected number comes from the order itself. With three buns a per-dish row expects
        // 3, a per-customer row expects 1, and a row that does not count expects 0.
        const int dishes = static_cast<int>(CustomerRig::Wants(*customer).size());
        ASSERT_GE(dishes, 1);
        for (int i = 0; i < dishes; ++i) rig.Serve("BunOnly");
        rig.Serve("BunOnly", /*automatic=*/true);  // nobody wants it any more: counts nothing
        rig.h.Step();
        const int expected = !c.counts ? 0 : c.perDish ? dishes : 1;
        EXPECT_EQ(tasks.Progress(c.slot), expected);
        for (int other = 0; other < 3; ++other) {
            if (other == c.slot) continue;
            EXPECT_EQ(tasks.Progress(other), 0) << "slot " << other;
        }
    }
}

TEST(CustomerTier, ServingTheGoldPackCreatesItsRecordAndKeepsOneThatExists) {
    struct Case {
        const char* name;
        bool recordBefore;
    };
    for (const Case c : {Case{"no record yet", false}, Case{"an unshown record", true}}) {
        SCOPED_TRACE(c.name);
        CustomerRig rig(Tier(1, {{kBunOnly, 1}}), {.currentLevel = 6});
        // The count of 2 marks the old record: if serving replaced the record, it would read 0
        // afterwards.
        if (c.recordBefore) rig.k.save.GiftData.surpriseGoldData.emplace().watchedAdCount = 2;
        rig.Load(false);
        ASSERT_EQ(rig.mgr->customerFoods.size(), 1u);
        // A pack travels in the same list of numbers as the dishes, and the list is ready after
        // Load, before the tier starts. The customer later sets the pack apart, which is why it
        // holds one food and not two.
        EXPECT_EQ(rig.mgr->customerFoods[0], (std::vector<int>{kBunOnly, Character::kGoldPack}));
        rig.StartTier();
        ASSERT_TRUE(RunUntil(
            rig, [&] { return !rig.Waiting().empty(); }, 10));
        Character* who = rig.Waiting().front();
        EXPECT_TRUE(who->hasGoldPack);
        EXPECT_EQ(who->_customerFoods.size(), 1u);  // a pack is no box
        rig.Serve("BunOnly");
        ASSERT_TRUE(rig.k.save.GiftData.surpriseGoldData);
        EXPECT_EQ(rig.k.save.GiftData.surpriseGoldData->watchedAdCount, c.recordBefore ? 2 : 0);
        EXPECT_FALSE(who->hasGoldPack);
    }
}

TEST(CustomerTier, TheBubbleShowsPackIconsComboMarksAndTheRedMask) {
    CustomerRig rig(Tier(1, {{kBunOnly, 1}, {kCoffeeCup, 1}}), {.currentLevel = 6});
    rig.k.save.GiftData.surpriseSilverData.emplace();
    rig.Load(false);
    ASSERT_EQ(rig.mgr->customerFoods.size(), 1u);
    ASSERT_EQ(rig.mgr->customerFoods[0].size(), 3u);  // two dishes and one pack: no room for the second
    rig.StartTier();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !rig.Waiting().empty(); }, 10));
    Character* who = rig.Waiting().front();
    engine::GameObject* bubble = who->need.Get();
    engine::GameObject* packs = bubble->Find("PackParent");
    ASSERT_EQ(packs->childCount(), 1u);
    EXPECT_EQ(packs->GetChild(0)->name(), "GoldPack(Clone)");
    EXPECT_EQ(bubble->Find("Content")->childCount(), 2u);
    EXPECT_FALSE(bubble->Find("RedMask")->activeSelf());

    struct Step {
        int combo;
        bool shown;
        const char* clip;
    };
    engine::GameObject* combo = bubble->Find("Combo");
    for (const Step s :
         {Step{1, false, ""}, Step{2, false, ""}, Step{3, true, "combo3"}, Step{5, true, "combo5"}}) {
        SCOPED_TRACE(s.combo);
        // Hidden again before each call, so that activeSelf shows what this call did and not what
        // the step before left behind.
        combo->SetActive(false);
        who->OnShowCombo(s.combo);
        EXPECT_EQ(combo->activeSelf(), s.shown);
        if (s.shown) {
            auto* a = combo->GetComponent<engine::SkeletonGraphic>();
            ASSERT_TRUE(a->GetCurrent(0));
            EXPECT_EQ(a->GetCurrent(0)->Name(), s.clip);
        }
    }
    // The served dish hands back the combo count through the bus.
    rig.bus.combo = 3;
    combo->SetActive(false);
    // The bun is one of two dishes, so the customer stays with its coffee still open and the
    // bubble can be tested further.
    rig.Serve("BunOnly");
    EXPECT_EQ(rig.bus.comboCalls, 1);
    EXPECT_TRUE(combo->activeSelf());

    // Low enough for the angry look, yet with enough patience left to last the three frames that
    // follow.
    who->currTime = who->WaitTime * 0.05f;
    rig.h.Step(3);
    EXPECT_EQ(who->CurrentState(), StateID::WaitAngry_State);
    EXPECT_TRUE(bubble->Find("RedMask")->activeSelf());
    EXPECT_EQ(who->fill->sprite, who->red_f);
}

TEST(CustomerTier, GuidedFirstTiersWaitForTheTutorialToBringTheirCustomers) {
    struct Case {
        const char* name;
        int progress;
        int part;
        bool guideDone;
        bool spawns;
    };
    const Case cases[] = {
        {"first level, guide not done", 0, 0, false, false},
        {"first level, guide done", 0, 0, true, true},
        {"guided level, another tier", 1, 1, false, true},
        {"level without a guide", 3, 0, false, true},
        {"seventh guide", 7, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerRig rig(Tier(2, {{kBunOnly, 2}}), {.progressLevel = c.progress, .part = c.part});
        auto& t = rig.k.save.TimeData;
        // All three flags get the same value, so a row does not depend on which of them its level
        // reads.
        t.GameGuide1 = t.GameGuide2 = t.GameGuide7 = c.guideDone;
        rig.Load(false);
        rig.StartTier();
        // Read straight after StartTier, with no frame between. The third row shows that a guide
        // holds back its own first tier and leaves the level's next tier to spawn as usual.
        EXPECT_EQ(rig.mgr->IsSpawning(), c.spawns);
    }
}

TEST(CustomerTier, ATutorialCustomerIsPlacedAtOnceAndHeldUntilReleased) {
    CustomerRig rig(Tier(2, {{kBunOnly, 2}}), {.progressLevel = 0, .part = 0});
    rig.k.save.TimeData.GameGuide1 = false;
    rig.Load(false);
    rig.StartTier();
    Character* placed = nullptr;
    bool called = false;
    // The customer stands at its place as soon as this returns, but the callback comes some frames
    // later. That is why the position is checked before the wait and the pointer after it.
    rig.mgr->PreGetCharacter([&](Character* c) {
        called = true;
        placed = c;
    });
    ASSERT_EQ(rig.Customers().size(), 1u);
    Character* who = rig.Customers()[0];
    EXPECT_FLOAT_EQ(who->rectTransform()->anchoredPosition.x, who->TargetPos->posX);
    EXPECT_EQ(rig.mgr->customerCount, 1);
    ASSERT_TRUE(RunUntil(
        rig, [&] { return called; }, 1));
    EXPECT_EQ(placed, who);
    EXPECT_EQ(who->CurrentState(), StateID::WaitHappy_State);
    // This hold belongs to the one customer and is not the kitchen's pause. Patience stays still
    // until the tutorial clears the flag.
    EXPECT_TRUE(who->isPause);
    const float t = who->currTime;
    rig.h.StepSeconds(2);
    EXPECT_FLOAT_EQ(who->currTime, t);
    // The tutorial then starts the spawning itself; its second customer walks faster.
    who->isPause = false;
    rig.mgr->StartSpawning();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return rig.Customers().size() == 2; }, 3));
    for (Character* c : rig.Customers()) {
        if (c != who) {
            EXPECT_FLOAT_EQ(c->MoveSpeed, 300);
        }
    }
    EXPECT_FLOAT_EQ(who->MoveSpeed, 260);
    // No place or look left: the tutorial is told at once.
    rig.mgr->characterAnims.clear();
    // With an empty pool the callback runs inside the call and passes null, so a tutorial has to
    // handle a missing customer.
    bool none = false;
    rig.mgr->PreGetCharacter([&](Character* c) { none = c == nullptr; });
    EXPECT_TRUE(none);
}

TEST(CustomerTier, SentAwayAtTheEndCustomersPayWhatTheyGotAndLeaveCalm) {
    CustomerRig rig(Tier(1, {{kBunOnly, 2}}));
    rig.Load(false);
    rig.StartTier();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return !rig.Waiting().empty(); }, 10));
    Character* who = rig.Waiting().front();
    rig.Serve("BunOnly");
    // Low patience would normally send the customer off in a temper. The event refills it, so the
    // walk out uses "walking" and not the "walking2" of a customer who gave up.
    who->currTime = who->WaitTime * 0.2f;
    rig.h.Step(2);
    EventMgr::TriggerEvent(EventType::GAMEOVER_LEAVE_ALL_CUSTOMERS);
    EXPECT_EQ(who->CurrentState(), StateID::WalkOut_State);
    EXPECT_FLOAT_EQ(who->Fill(), 1);
    // Just over the second that coins take to arrive; the one bun served pays 5.
    rig.h.StepSeconds(1.1);
    EXPECT_EQ(rig.bus.coins, 5);
    EXPECT_EQ(who->anim->GetCurrent(0)->Name(), "walking");
    EXPECT_EQ(rig.bus.leaves, 0);
}

TEST(CustomerTier, CakeAndCandyHoldAndRefillPatience) {
    CustomerRig rig(Tier(2, {{kBunOnly, 2}}));
    rig.Load(false);
    rig.StartTier();
    ASSERT_TRUE(RunUntil(
        rig, [&] { return rig.Waiting().size() == 2; }, 20));
    Character* a = rig.Waiting()[0];
    Character* b = rig.Waiting()[1];
    // The two levels differ so that the candy has a clear target, and both lie below full so that
    // the cake's refill can be seen on each.
    a->currTime = a->WaitTime * 0.2f;
    b->currTime = b->WaitTime * 0.6f;
    rig.h.Step();
    EXPECT_EQ(rig.mgr->UseCandy(), a);  // the most impatient
    ASSERT_TRUE(rig.mgr->UseCake());
    EXPECT_FALSE(rig.mgr->UseCake());  // not twice within a second
    EXPECT_EQ(rig.mgr->UseCandy(), nullptr);
    // The refill is not checked on the frame of use; half a second is allowed for it. The five
    // seconds after that would drain patience visibly if the cake did not hold it.
    rig.h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(a->Fill(), 1);
    rig.h.StepSeconds(5);
    EXPECT_FLOAT_EQ(a->Fill(), 1);  // held for as long as it stays
    EXPECT_FLOAT_EQ(b->Fill(), 1);
    EXPECT_EQ(rig.mgr->UseCandy(), nullptr);  // everybody is under the cake
}
