/*
 * Plays the host's start, pause, resume and quit against scripted services and checks what
 * follows: app-open advertisements shown or replaced, and records stamped, saved and uploaded.
 * Each test builds a fresh rig, moves the clock and the paused state by hand, and calls Step so
 * that pending results arrive before it checks them. Uploads are read from the cloud double, saves
 * from the record files on disk.
 */
#include <gtest/gtest.h>

#include "MyFramework/RecordFileStore.h"
#include "game/services/ServicesRig.h"
#include "services/AppOpenAdManager.h"
#include "services/ApplicationLifecycle.h"
#include "services/FBManager.h"
#include "services/FirebaseManager.h"
#include "services/SDKApiToolClass.h"

namespace {

using Calls = std::vector<std::string>;

// The rig with the host's handling attached; the app-open request of the host's start is unit 0.
struct LifecycleRig : ServicesRig {
    // Unit 0 has been requested by the time this returns, so a test can finish or fail its load at
    // once.
    LifecycleRig() : ServicesRig(Options{.lifecycle = true}) { Step(); }
    AppOpenAdManager& appOpen = AppOpenAdManager::Instance();
    void Background() { harness().runtime().SetApplicationPaused(true); }
    void Foreground() { harness().runtime().SetApplicationPaused(false); }
    // Logged in with the cloud ready, as after the start screen's login.
    void LogIn() {
        // Firebase and the login manager are brought up before the login, and the two frames let
        // the results arrive. The login's own result is ignored; only the logged-in state matters
        // here.
        FirebaseManager::initFirebase();
        FBManager::Create();
        login.Login([](const platform::LoginResult&) {});
        Step(2);
    }
};

TEST(AppOpen, HostStartAsksForTheAppOpenUnit) {
    LifecycleRig rig;
    ASSERT_GE(rig.ads.unitCount(), 1u);
    EXPECT_EQ(rig.ads.unit(0).kind, platform::AdKind::AppOpen);
    EXPECT_EQ(rig.ads.unit(0).unitId, "ao");
    EXPECT_EQ(rig.ads.unit(0).loads, 1);
}

// Returning to the foreground: the 4-hour age limit and the skip after the game's own ad.
TEST(AppOpen, ResumeShowsAFreshAdUnlessTheGamesOwnAdCausedThePause) {
    struct Case {
        double ageHours;
        bool gameShowedAd;
        bool shows;
    };
    // 3.99 hours (14364 s) still shows, exactly 4.0 (14400 s) does not, so the limit itself counts
    // as too old. The last case is young enough, which leaves the flag as its only reason not to
    // show.
    const Case cases[] = {
        {0, false, true}, {3.99, false, true}, {4.0, false, false}, {30, false, false}, {1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.ageHours) + (c.gameShowedAd ? ", own ad" : ""));
        LifecycleRig rig;
        rig.ads.FinishLoad(0);
        rig.Step();
        ASSERT_TRUE(rig.appOpen.ad);
        rig.harness().clock().AdvanceSeconds(c.ageHours * 3600);
        SDKApiToolClass::isShowedAd = c.gameShowedAd;
        rig.Background();
        rig.Foreground();
        EXPECT_EQ(rig.ads.unit(0).shows, c.shows ? 1 : 0);
        EXPECT_FALSE(SDKApiToolClass::isShowedAd) << "the flag is spent by one return";
        // A stale advertisement stays in place; nothing new is asked for.
        EXPECT_TRUE(rig.appOpen.ad);
        EXPECT_EQ(rig.ads.unitCount(), 1u);
        // The advertisement is still one hour old and was not used up by the skipped return, so
        // the second return shows that same unit.
        if (c.gameShowedAd) {
            rig.Background();
            rig.Foreground();
            EXPECT_EQ(rig.ads.unit(0).shows, 1) << "the next return shows one again";
        }
    }
}

TEST(AppOpen, DismissedOrFailedAdIsReplacedByANewRequest) {
    // Both ways out must end alike: the used advertisement dropped and unit 1 requested exactly
    // once. The log lines tell which way was taken.
    for (bool fail : {false, true}) {
        LifecycleRig rig;
        rig.ads.FinishLoad(0);
        rig.Step();
        rig.ads.failNextShow = fail;
        rig.appOpen.ShowAdIfAvailable();
        rig.Step();
        // Only a successful show has a showing state to check and a close to wait for; a failed
        // one has already been replaced by now.
        if (!fail) {
            EXPECT_TRUE(rig.appOpen.isShowingAd);
            rig.appOpen.ShowAdIfAvailable();
            EXPECT_EQ(rig.ads.unit(0).shows, 1) << "not twice while showing";
            rig.ads.Close(0);
            rig.Step();
        }
        EXPECT_FALSE(rig.appOpen.isShowingAd);
        EXPECT_FALSE(rig.appOpen.ad);
        ASSERT_EQ(rig.ads.unitCount(), 2u);
        EXPECT_EQ(rig.ads.unit(1).kind, platform::AdKind::AppOpen);
        EXPECT_EQ(rig.ads.unit(1).loads, 1);
        EXPECT_EQ(rig.log.Contains("Closed app open ad"), !fail);
        EXPECT_EQ(rig.log.Contains("Failed to present the ad"), fail);
    }
}

TEST(AppOpen, FailedLoadIsNotRetried) {
    LifecycleRig rig;
    rig.ads.FailLoad(0, "no fill");
    // Several frames give a retry time to appear, either as a second unit or as a second load of
    // unit 0.
    rig.Step(3);
    EXPECT_FALSE(rig.appOpen.ad);
    EXPECT_EQ(rig.ads.unitCount(), 1u);
    EXPECT_EQ(rig.ads.unit(0).loads, 1);
    EXPECT_TRUE(rig.log.Contains("Failed to load the ad. (reason: no fill)"));
}

TEST(Lifecycle, PauseStampsSavesThenUploadsTheStampedRecords) {
    LifecycleRig rig;
    rig.LogIn();
    // Moves the clock so that the new stamp cannot be mistaken for one made at login.
    rig.harness().clock().AdvanceSeconds(3600);
    const engine::DateTime now = rig.harness().clock().Now();
    rig.Background();
    EXPECT_EQ(rig.save().TimeData.lastGameTime, now);
    auto onDisk = RecordFileStore::LoadInfo<TimeData>("TimeData");
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->lastGameTime, now) << "saved after the stamp";
    // The four requests are issued inside the pause call, so they are checked before any further
    // frame; the cloud's contents are read only after a step.
    EXPECT_EQ(rig.cloud.calls, (Calls{"PUT users/test-user/gameData", "PUT users/test-user/accountData",
                                      "PUT users/test-user/giftData", "PUT users/test-user/timeData"}));
    rig.Step();
    auto cloudTime = rig.cloud.tree["users"]["test-user"]["timeData"]["lastGameTime"];
    EXPECT_EQ(cloudTime, "2026-06-01T11:00:00.0000000") << "uploaded after the stamp";
}

TEST(Lifecycle, PauseWithoutLoginOrCloudUploadsNothing) {
    for (bool loggedIn : {false, true}) {
        // Each round leaves out one condition: first a cloud without a login, then a login without
        // a cloud.
        ServicesRig rig(ServicesRig::Options{.withCloud = loggedIn ? false : true, .lifecycle = true});
        FirebaseManager::initFirebase();
        FBManager::Create();
        if (loggedIn) rig.login.Login([](const platform::LoginResult&) {});
        rig.Step(2);
        rig.harness().runtime().SetApplicationPaused(true);
        rig.Step();
        EXPECT_TRUE(rig.cloud.calls.empty());
        EXPECT_TRUE(RecordFileStore::LoadInfo<TimeData>("TimeData")) << "the records are still saved";
    }
}

TEST(Lifecycle, QuitStampsAndSavesWithoutUploading) {
    LifecycleRig rig;
    rig.LogIn();
    rig.harness().clock().AdvanceSeconds(90);
    const engine::DateTime now = rig.harness().clock().Now();
    rig.harness().runtime().Quit();
    // Gives an upload started by the quit a frame in which to show up.
    rig.Step();
    EXPECT_EQ(rig.save().TimeData.lastGameTime, now);
    auto onDisk = RecordFileStore::LoadInfo<TimeData>("TimeData");
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->lastGameTime, now);
    EXPECT_TRUE(rig.cloud.calls.empty());
}

TEST(Lifecycle, ResumeAfterTheInfiniteEnergyRanOutEndsItAndSaves) {
    LifecycleRig rig;
    rig.save().AddInfiEnergy(1);
    ASSERT_TRUE(rig.save().IsEnergyTimerRunning());
    rig.Background();
    rig.harness().clock().AdvanceSeconds(120);
    rig.Foreground();
    EXPECT_EQ(rig.save().AccountData.boostData->infiniteEnergy, 0);
    EXPECT_FALSE(rig.save().IsEnergyTimerRunning());
    // The pause saved while the infinite energy was still running, so a zero read from disk must
    // come from a second save made on the resume.
    auto account = RecordFileStore::LoadInfo<AccountData>("AccountData");
    auto time = RecordFileStore::LoadInfo<TimeData>("TimeData");
    ASSERT_TRUE(account && time);
    EXPECT_EQ(account->boostData->infiniteEnergy, 0);
    EXPECT_EQ(time->infiEnergyStartTime, engine::DateTime{});
}

}  // namespace
