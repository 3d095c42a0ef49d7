#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Time.h"
#include "game/customers/CustomerTestUtil.h"
#include "level/kitchen/DropClickEvent.h"
#include "level/kitchen/MechineBase.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/Selection.h"

using namespace customertest;

namespace {

// Every listener count on the bus, to compare before and after a tier.
std::vector<size_t> Listeners() {
    std::vector<size_t> out;
    for (int e = 0; e < kEventTypeCount; ++e)
        out.push_back(EventMgr::ListenerCount(static_cast<EventType>(e)));
    return out;
}

LevelPart RandomTier(engine::Random& r) {
    LevelPart p;
    const bool counted = r.Range(0, 2) > 0;
    p.customerCount = counted ? r.Range(1, 4) : 0;
    p.winTarget.timeLimit = counted ? 0 : r.Range(5, 30);
    switch (r.Range(0, 2)) {
        case 0:
            p.winTarget.coin = r.Range(0, 40);
            break;
        case 1:
            p.winTarget.dishCount = r.Range(1, 6);
            break;
        default:
            p.winTarget.likesCount = r.Range(1, 3);
            break;
    }
    const int kinds = r.Range(1, 4);
    for (int i = 0; i < kinds; ++i) p.dishes.emplace_back(r.Range(0, 3), r.Range(1, 4));
    return p;
}

// Taps anything tappable: selections, machines, plates, throw-away taps; and now and then what
// the level screen would do (pause, more customers, refills, cake and candy).
void RandomPlayer(CustomerRig& rig, engine::Random& r, bool& paused) {
    engine::GameObject* table = rig.k.root;
    switch (r.Range(0, 12)) {
        case 0: {
            auto s = table->GetComponentsInChildren<Selection>();
            if (!s.empty()) s[static_cast<size_t>(r.Range(0, static_cast<int>(s.size()) - 1))]->OnClick();
            break;
        }
        case 1:
        case 2: {
            auto m = table->GetComponentsInChildren<MechineBase>();
            if (!m.empty()) m[static_cast<size_t>(r.Range(0, static_cast<int>(m.size()) - 1))]->OnClick();
            break;
        }
        case 3:
        case 4:
        case 5: {
            auto p = table->GetComponentsInChildren<PlateMechine>();
            if (!p.empty()) p[static_cast<size_t>(r.Range(0, static_cast<int>(p.size()) - 1))]->OnClick();
            break;
        }
        case 6: {
            auto d = table->GetComponentsInChildren<DropClickEvent>();
            if (!d.empty()) d[static_cast<size_t>(r.Range(0, static_cast<int>(d.size()) - 1))]->OnClick();
            break;
        }
        case 7:
            if (r.Range(0, 20) == 0) {
                paused = !paused;
                kitchentest::Pause(paused);
            }
            break;
        case 8:
            if (r.Range(0, 60) == 0) EventMgr::TriggerEvent<int>(EventType::ADD_CUSTOMER, 3);
            break;
        case 9:
            if (r.Range(0, 30) == 0) EventMgr::TriggerEvent(EventType::FILL_ALL_CUSTOMER_PROGRESS);
            break;
        case 10:
            if (r.Range(0, 30) == 0) rig.mgr->UseCake();
            if (Character* c = rig.mgr->UseCandy(); c && r.Range(0, 10) == 0) c->FillProgress();
            break;
        default:
            if (Character* c = rig.mgr->GetMinWaitCharacher(); c && c->GetMostNeedFood())
                rig.Serve(c->GetMostNeedFood()->foodName);
            break;
    }
}

}  // namespace

TEST(CustomerSimulation, TwoHundredSeededTiersEndWithoutHangsOrLeftoverListeners) {
    CustomerRig rig(Tier(1, {{kBunOnly, 1}}));
    engine::Random r(20261226);
    // Game time runs twenty times faster; every timer of the level is on game time.
    engine::Time::SetTimeScale(20);
    const auto baseline = Listeners();
    int counted = 0, ended = 0;
    for (int tier = 0; tier < 200; ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        LevelPart p = RandomTier(r);
        const bool isCounted = p.customerCount > 0;
        rig.k.ctx.LevelConfig = p;
        rig.k.ctx.LevelIndex = r.Range(0, 14);
        rig.k.ctx.Index = {0, 0, r.Range(15, 25), r.Range(0, 2)};
        rig.game->progressLevel = r.Range(4, 20);
        // Now and then a gold pack again (serving it saves the records, which takes a while).
        if (tier % 20 == 0) rig.k.save.GiftData.surpriseGoldData.reset();
        const int oversBefore = rig.bus.overs;
        rig.Load();
        rig.StartTier();
        bool paused = false;
        // Counted tiers end by themselves (customers leave once their patience is gone); timed
        // ones run until their countdown.
        const int limit = isCounted ? 30 * 60 : (p.winTarget.timeLimit * 60) / 20;
        int frames = 0;
        for (; frames < limit; ++frames) {
            if (r.Range(0, 1) == 0) RandomPlayer(rig, r, paused);
            rig.h.Step();
            if (isCounted && rig.bus.overs > oversBefore && !paused) break;
        }
        if (isCounted) {
            ++counted;
            if (rig.bus.overs > oversBefore) ++ended;
        }
        // The level screen's end: pause, send everybody away, leave the scene.
        kitchentest::Pause(false);
        EventMgr::TriggerEvent(EventType::GAMEOVER_LEAVE_ALL_CUSTOMERS);
        kitchentest::Pause(true);
        rig.h.StepSeconds(0.5);
        engine::Ref<engine::GameObject> level(rig.level), table(rig.k.root);
        rig.mgr = nullptr;
        rig.table = nullptr;
        engine::Destroy(rig.level);
        engine::Destroy(rig.k.root);
        rig.h.Step(2);
        EXPECT_FALSE(level);
        EXPECT_FALSE(table);
        kitchentest::Pause(false);
        ASSERT_EQ(Listeners(), baseline);
        if (HasFatalFailure()) return;
    }
    // Most counted tiers are decided before the time is up, which shows nothing hangs.
    EXPECT_GT(ended, counted * 9 / 10);
    // The player did serve, and patience did run out.
    EXPECT_GT(rig.bus.dishes, 100);
    EXPECT_GT(rig.bus.leaves, 10);
}
