/*
 * Checks the order and timing of what an advertisement unit reports while it loads, shows, pays a
 * reward and closes. A Harness steps the frames, so the seconds in these tests are stepped and not
 * waited for in the test code. The simulated network answers by its configured delays and hands a
 * session to a presenter, whereas the scripted network answers when the test tells it to. In both,
 * a request such as Load or Show returns first and its outcome arrives through the callbacks on a
 * later frame, so the tests step before they compare events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Time.h"
#include "engine/testing/Harness.h"
#include "platform/ads/AutoAdPresenter.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/ads/SimulatedAdNetwork.h"

using namespace platform;
using engine::testing::Harness;

namespace {

// Collects a unit's events as "event@frame", and fails the test if one arrives off the main thread.
struct EventLog {
    // Taken when the log is constructed, so the log has to be created on the thread that is meant
    // to receive the callbacks.
    std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> events;

    void Add(const std::string& e) {
        EXPECT_EQ(std::this_thread::get_id(), main) << e << " off the main thread";
        events.push_back(e);
    }
    // The callbacks hold a pointer to this log, so it must neither move nor die before the unit
    // using them. The tests declare the log ahead of the unit, which destroys the unit first.
    AdCallbacks Callbacks() {
        AdCallbacks cb;
        cb.loaded = [this] { Add("loaded"); };
        cb.loadFailed = [this](const std::string&) { Add("loadFailed"); };
        cb.opened = [this] { Add("opened"); };
        cb.showFailed = [this](const std::string&) { Add("showFailed"); };
        cb.closed = [this](bool shown) { Add(shown ? "closed" : "closed(not shown)"); };
        cb.rewardEarned = [this] { Add("reward"); };
        return cb;
    }
};

using Events = std::vector<std::string>;

// Short delays keep the tests to few frames. The step lengths below are chosen around these
// numbers, so changing one here means checking them all.
SimulatedAdConfig FastConfig() {
    SimulatedAdConfig c;
    c.initDelaySeconds = 0.1;
    c.loadDelaySeconds = 0.5;
    c.rewardedCountdownSeconds = 15;
    c.interstitialCountdownSeconds = 5;
    return c;
}

}  // namespace

TEST(AdsSimulated, LoadCompletesAfterTheDelayAndNotBefore) {
    Harness h;
    SimulatedAdNetwork net(h.runtime(), FastConfig());
    EventLog log;
    auto unit = net.CreateUnit(AdKind::Rewarded, "rewarded-1", log.Callbacks());
    unit->Load();
    EXPECT_TRUE(unit->IsLoading());
    unit->Load();  // a second request while loading starts nothing
    // 0.4 seconds is short of the 0.5 second load delay; the next step brings the total to 0.6 and
    // passes it.
    h.StepSeconds(0.4);
    EXPECT_FALSE(unit->IsLoaded());
    EXPECT_TRUE(log.events.empty());
    h.StepSeconds(0.2);
    EXPECT_TRUE(unit->IsLoaded());
    EXPECT_FALSE(unit->IsLoading());
    // One event for two Load calls: the second did not queue a load of its own.
    EXPECT_EQ(log.events, Events{"loaded"});
}

TEST(AdsSimulated, ShowSequencesByHowLongTheAdIsWatched) {
    struct Case {
        AdKind kind;
        double watchSeconds;
        Events expected;
    };
    // A reward needs both a rewarded unit and the full 15 seconds, so watching for 5 gives none.
    // The interstitial is watched for 10, past its countdown of 5, and still earns nothing.
    const Case cases[] = {
        {AdKind::Rewarded, 16, {"loaded", "opened", "reward", "closed"}},
        // Closed on the very frame the countdown ends: the reward still comes first.
        {AdKind::Rewarded, 15, {"loaded", "opened", "reward", "closed"}},
        {AdKind::Rewarded, 5, {"loaded", "opened", "closed"}},
        {AdKind::Interstitial, 10, {"loaded", "opened", "closed"}},
        {AdKind::AppOpen, 1, {"loaded", "opened", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(AdKindName(c.kind)) + " watched " + std::to_string(c.watchSeconds));
        Harness h;
        auto presenter = std::make_shared<AutoAdPresenter>(h.runtime(), c.watchSeconds);
        SimulatedAdNetwork net(h.runtime(), FastConfig(), presenter);
        EventLog log;
        auto unit = net.CreateUnit(c.kind, "unit", log.Callbacks());
        unit->Load();
        ASSERT_TRUE(h.StepUntil([&] { return unit->IsLoaded(); }));
        unit->Show();
        EXPECT_FALSE(unit->IsLoaded()) << "a shown advertisement is used up";
        // The extra second leaves frames for the opening and closing events to be delivered after
        // the watch time itself.
        h.StepSeconds(c.watchSeconds + 1);
        EXPECT_EQ(log.events, c.expected);
        EXPECT_EQ(presenter->presented(), 1);
    }
}

TEST(AdsSimulated, RewardComesWhenTheCountdownEnds) {
    Harness h;
    // Watching for 100 seconds outlasts the test, so the presenter does not close the session and
    // the test can do it by hand.
    auto presenter = std::make_shared<AutoAdPresenter>(h.runtime(), 100);
    SimulatedAdNetwork net(h.runtime(), FastConfig(), presenter);
    EventLog log;
    auto unit = net.CreateUnit(AdKind::Rewarded, "unit", log.Callbacks());
    unit->Load();
    ASSERT_TRUE(h.StepUntil([&] { return unit->IsLoaded(); }));
    unit->Show();
    // The session is presented on the frame after Show(), so there is none to fetch before this
    // step.
    h.Step();
    auto session = presenter->current();
    ASSERT_TRUE(session);
    // The tolerance covers the frame that may already have been taken off the 15 seconds.
    EXPECT_NEAR(session->secondsLeft(), 15.0, 0.05);
    // The game may stand still under the advertisement; the countdown runs on real time.
    engine::Time::SetTimeScale(0);
    h.StepSeconds(14.5);
    EXPECT_EQ(log.events, (Events{"loaded", "opened"}));
    EXPECT_FALSE(session->countdownDone());
    // 14.5 + 0.6 = 15.1 seconds, just past the countdown. The reward arrives while the
    // advertisement is still open.
    h.StepSeconds(0.6);
    EXPECT_TRUE(session->countdownDone());
    EXPECT_EQ(session->secondsLeft(), 0.0);
    EXPECT_EQ(log.events, (Events{"loaded", "opened", "reward"}));
    session->Close();
    session->Close();  // a second close says nothing more
    h.Step();
    EXPECT_EQ(log.events, (Events{"loaded", "opened", "reward", "closed"}));
}

namespace {
// Stands for a view that cannot take the session: returning false must turn the show into a
// failure.
struct RefusingPresenter : AdPresenter {
    bool Present(std::shared_ptr<AdSession>) override { return false; }
};
// Closes the session before Present has returned, so the network learns of the close before it
// knows that the view accepted.
struct ClosingAtOncePresenter : AdPresenter {
    bool Present(std::shared_ptr<AdSession> s) override {
        s->Close();
        return true;
    }
};
}  // namespace

TEST(AdsSimulated, FailureToShowCountsAsAClose) {
    // With load false, Show() is called on a unit that holds no advertisement.
    struct Case {
        const char* name;
        std::shared_ptr<AdPresenter> presenter;
        bool load;
        Events expected;
    };
    const Case cases[] = {
        {"nothing loaded",
         std::make_shared<ClosingAtOncePresenter>(),
         false,
         {"showFailed", "closed(not shown)"}},
        {"no view", nullptr, true, {"loaded", "showFailed", "closed(not shown)"}},
        {"view refuses",
         std::make_shared<RefusingPresenter>(),
         true,
         {"loaded", "showFailed", "closed(not shown)"}},
        // Not a failure: a view that closes inside Present still reports the opening first.
        {"view closes at once",
         std::make_shared<ClosingAtOncePresenter>(),
         true,
         {"loaded", "opened", "closed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        SimulatedAdNetwork net(h.runtime(), FastConfig(), c.presenter);
        EventLog log;
        auto unit = net.CreateUnit(AdKind::Rewarded, "unit", log.Callbacks());
        if (c.load) {
            unit->Load();
            ASSERT_TRUE(h.StepUntil([&] { return unit->IsLoaded(); }));
        }
        unit->Show();
        // Only the earlier "loaded" may be in the log at this point. Callers can thus finish their
        // own work after Show() before a handler runs.
        EXPECT_EQ(log.events.size(), c.load ? 1u : 0u) << "nothing is reported inside Show()";
        // 20 seconds exceeds the 15 second countdown, so a reward wrongly left running after the
        // failure or early close would show up in the log.
        h.StepSeconds(20);
        EXPECT_EQ(log.events, c.expected);
        // The unit is free to load again afterwards.
        unit->Load();
        EXPECT_TRUE(unit->IsLoading());
    }
}

TEST(AdsSimulated, NoFillFailsTheLoadAndAllowsAnother) {
    Harness h;
    auto config = FastConfig();
    config.noFill = true;
    SimulatedAdNetwork net(h.runtime(), config);
    EventLog log;
    auto unit = net.CreateUnit(AdKind::Interstitial, "inter", log.Callbacks());
    unit->Load();
    h.StepSeconds(1);
    EXPECT_EQ(log.events, Events{"loadFailed"});
    EXPECT_FALSE(unit->IsLoaded());
    EXPECT_FALSE(unit->IsLoading());
    // The failure must have cleared the loading state, or this request would be ignored like a
    // second Load during a running one.
    unit->Load();
    EXPECT_TRUE(unit->IsLoading());
}

TEST(AdsSimulated, UnitReplacedFromInsideItsOwnCloseHandler) {
    // The game's rewarded slot makes a fresh unit when the old one closes.
    Harness h;
    auto presenter = std::make_shared<AutoAdPresenter>(h.runtime(), 1);
    SimulatedAdNetwork net(h.runtime(), FastConfig(), presenter);
    std::unique_ptr<AdUnit> slot;
    int closes = 0, loads = 0;
    // A std::function held by reference lets the close handler call make again for the replacement
    // unit.
    std::function<void()> make = [&] {
        AdCallbacks cb;
        cb.loaded = [&] { ++loads; };
        cb.closed = [&](bool) {
            ++closes;
            make();  // destroys the unit whose handler this is
            // Runs after the old unit is gone, yet still uses what this handler captured. The
            // network therefore has to keep the handler alive until it returns, even when its unit
            // is destroyed meanwhile.
            slot->Load();
        };
        slot = net.CreateUnit(AdKind::Rewarded, "unit", std::move(cb));
    };
    make();
    slot->Load();
    ASSERT_TRUE(h.StepUntil([&] { return slot->IsLoaded(); }));
    slot->Show();
    // One second of watching and 0.5 of loading fit into these three. The second unit is loaded
    // but not shown, which gives two loads and one close.
    h.StepSeconds(3);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(slot->IsLoaded());
}

TEST(AdsSimulated, DestroyedUnitHearsNothing) {
    Harness h;
    SimulatedAdNetwork net(h.runtime(), FastConfig());
    EventLog log;
    auto unit = net.CreateUnit(AdKind::Rewarded, "unit", log.Callbacks());
    unit->Load();
    unit.reset();
    // Four times the load delay, so the load that was pending at the reset would have reported by
    // now.
    h.StepSeconds(2);
    EXPECT_TRUE(log.events.empty());
}

TEST(AdsSimulated, InitialisesLaterAndKeepsConsentOffByDefault) {
    Harness h;
    SimulatedAdNetwork net(h.runtime(), FastConfig());
    EXPECT_FALSE(net.personalizedAds());
    bool ready = false;
    // Being ready is reported after the 0.1 second delay, not from inside Initialize, so code
    // after the call can rely on running first.
    net.Initialize([&] { ready = true; });
    EXPECT_FALSE(ready);
    EXPECT_FALSE(net.IsInitialized());
    h.StepSeconds(0.2);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(net.IsInitialized());
    net.SetPersonalizedAds(true);
    EXPECT_TRUE(net.personalizedAds());
}

TEST(AdsScripted, AnswersComeOnTheNextFrameInTheOrderGiven) {
    Harness h;
    ScriptedAdNetwork net(h.runtime());
    EventLog log;
    auto unit = net.CreateUnit(AdKind::Rewarded, "r1", log.Callbacks());
    ASSERT_EQ(net.unitCount(), 1u);
    EXPECT_EQ(net.unit(0).unitId, "r1");
    unit->Load();
    unit->Load();
    // The network counts loads it accepted, so the repeated request does not show here.
    EXPECT_EQ(net.unit(0).loads, 1);
    net.FinishLoad(0);
    EXPECT_FALSE(unit->IsLoaded()) << "state changes when the answer is delivered";
    h.Step();
    EXPECT_TRUE(unit->IsLoaded());
    // The opening is queued here too, so the single step below delivers opened, reward and closed
    // together, in that order.
    unit->Show();
    // Reward and close both happen before the next frame: the reward is delivered first.
    net.EarnReward(0);
    net.Close(0);
    h.Step();
    EXPECT_EQ(log.events, (Events{"loaded", "opened", "reward", "closed"}));
    // Late answers for a closed advertisement are dropped.
    net.EarnReward(0);
    net.Close(0);
    h.Step();
    EXPECT_EQ(log.events.size(), 4u);
}

TEST(AdsScripted, ScriptedShowFailureCountsAsAClose) {
    Harness h;
    ScriptedAdNetwork net(h.runtime());
    // Loads are answered without a FinishLoad call, so one step is enough to have the unit loaded.
    net.autoLoad = true;
    EventLog log;
    auto unit = net.CreateUnit(AdKind::Interstitial, "i1", log.Callbacks());
    unit->Load();
    h.Step();
    // Has to be set before Show(), which is the call it applies to. The failed attempt still
    // counts as a show.
    net.failNextShow = true;
    unit->Show();
    h.Step();
    EXPECT_EQ(log.events, (Events{"loaded", "showFailed", "closed(not shown)"}));
    EXPECT_EQ(net.unit(0).shows, 1);
}

TEST(AdsScripted, InitialiseWaitsForTheScript) {
    Harness h;
    ScriptedAdNetwork net(h.runtime());
    bool ready = false;
    net.Initialize([&] { ready = true; });
    // Frames alone do not finish it: the callback waits for FinishInitialize and then for one more
    // step.
    h.Step(3);
    EXPECT_FALSE(ready);
    net.FinishInitialize();
    h.Step();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(net.IsInitialized());
    EXPECT_EQ(net.initializeCalls(), 1);
}
