/*
 * Checks how AdmobSDK and its SDKApiToolClass front manage ad slots, receivers and the cool-down.
 * The tests play the ad service's part by finishing or failing a load, earning a reward or
 * closing, and then step a frame, because answers reach the game only through the frame update.
 * Units are numbered in order of creation, so a replacement slot appears behind the first four.
 * Receivers write what they hear into a list owned by the test, which shows both the order and the
 * number of callbacks.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/services/ServicesRig.h"
#include "services/AdmobSDK.h"
#include "services/SDKApiToolClass.h"
#include "services/iCabkll.h"

namespace {

using Calls = std::vector<std::string>;

// Being a component, it dies with its game object, which lets a test remove the receiver while an
// advertisement is still open.
class Receiver final : public engine::Component, public iCabkll {
public:
    // Not owned. It has to be set before a result arrives, which NewReceiver does, and the list
    // must outlive the receiver.
    Calls* calls = nullptr;
    const char* TypeName() const override { return "Receiver"; }
    void onCloseCallBack() override { calls->push_back("close"); }
    void onCompleteCallBack() override { calls->push_back("complete"); }
};

// The rig with the advertising service ready: unit 0 is the rewarded slot, 1..3 the interstitials.
struct AdsRig : ServicesRig {
    AdsRig() {
        SDKApiToolClass::getInstance().initAdSDK();
        ads.FinishInitialize();
        Step();
    }
    AdmobSDK& admob = AdmobSDK::getInstance();
    Receiver* NewReceiver(Calls& calls) {
        auto* r = engine::GameObject::Create("Popup")->AddComponent<Receiver>();
        r->calls = &calls;
        return r;
    }
    // Finishes the first rewarded load; the step is what makes the slot count as loaded in
    // AdmobSDK.
    void LoadRewarded() {
        ads.FinishLoad(0);
        Step();
    }
};

TEST(Ads, SlotsAreMadeOnceTheServiceIsReadyWithoutAssumingConsent) {
    ServicesRig rig;
    SDKApiToolClass::getInstance().initAdSDK();
    // Two frames without an answer from the service, to show that waiting alone creates no slots.
    rig.Step(2);
    EXPECT_EQ(rig.ads.unitCount(), 0u) << "no slot before the service is ready";
    rig.ads.FinishInitialize();
    rig.Step();
    ASSERT_EQ(rig.ads.unitCount(), 4u);
    EXPECT_EQ(rig.ads.unit(0).kind, platform::AdKind::Rewarded);
    EXPECT_EQ(rig.ads.unit(0).unitId, "rw");
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(rig.ads.unit(i).kind, platform::AdKind::Interstitial);
        EXPECT_EQ(rig.ads.unit(i).unitId, "it");
        EXPECT_EQ(rig.ads.unit(i).loads, 1);
    }
    EXPECT_FALSE(rig.ads.personalizedAds());
    EXPECT_TRUE(AdmobSDK::getInstance().isRewardAdloading());
}

// Which interstitial slot shows, and which are asked to load again, by what is loaded.
TEST(Ads, InterstitialShowsTheFirstLoadedSlotAndReloadsTheOnesBefore) {
    // reloads counts the loads asked for by the show call, on top of the one each slot made when
    // it was created.
    struct Case {
        std::array<bool, 3> loaded;
        int shown;  // -1: none
        std::array<int, 3> reloads;
    };
    // Slots are tried in order. With {false, true, true}, slot 0 is asked to load again, slot 1
    // shows and slot 2 is never reached, so the load counts end as 2, 1, 1.
    const Case cases[] = {
        {{false, false, true}, 2, {1, 1, 0}},
        {{true, false, false}, 0, {0, 0, 0}},
        {{false, true, true}, 1, {1, 0, 0}},
        {{false, false, false}, -1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that the show and load counts start afresh.
        AdsRig rig;
        for (size_t i = 0; i < 3; ++i) {
            // Interstitial slot i is unit i + 1, because unit 0 is the rewarded slot.
            if (c.loaded[i])
                rig.ads.FinishLoad(i + 1);
            else
                rig.ads.FailLoad(i + 1);
        }
        rig.Step();
        rig.admob.showInterstitial();
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE("slot " + std::to_string(i) + " of case shown=" + std::to_string(c.shown));
            EXPECT_EQ(rig.ads.unit(i + 1).shows, static_cast<int>(i) == c.shown ? 1 : 0);
            EXPECT_EQ(rig.ads.unit(i + 1).loads, 1 + c.reloads[i]);
        }
    }
}

TEST(Ads, InterstitialWithRemoveAdsStillCountsButShowsNothing) {
    AdsRig rig;
    rig.ads.FinishLoad(1);
    rig.Step();
    rig.save().GiftData.isRemoveAd = true;
    // The flag is static and may still be set from an earlier test, so it is cleared before the
    // call that should set it.
    SDKApiToolClass::isShowedAd = false;
    SDKApiToolClass::getInstance().showInterstitial();
    EXPECT_TRUE(SDKApiToolClass::isShowedAd);
    EXPECT_EQ(rig.Umeng(), (Calls{"ad_insert_impression"}));
    EXPECT_EQ(rig.save().GiftData.showInstisteralTimes, 1);
    EXPECT_EQ(rig.ads.unit(1).shows, 0);

    // The slot loaded at the start is still usable, so the suppressed call did not consume it; the
    // counter goes from 1 to 2.
    rig.save().GiftData.isRemoveAd = false;
    SDKApiToolClass::getInstance().showInterstitial();
    EXPECT_EQ(rig.ads.unit(1).shows, 1);
    EXPECT_EQ(rig.save().GiftData.showInstisteralTimes, 2);
}

TEST(Ads, RewardAndCloseInOneFrameReachTheReceiverRewardFirst) {
    AdsRig rig;
    rig.LoadRewarded();
    Calls calls;
    SDKApiToolClass::getInstance().showRewardedAds(rig.NewReceiver(calls));
    EXPECT_TRUE(SDKApiToolClass::isShowedAd);
    EXPECT_EQ(rig.Umeng(), (Calls{"ad_reward_impression"}));
    // Both answers arrive before the next frame, so the order seen by the receiver comes from how
    // the update hands them out.
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    EXPECT_TRUE(calls.empty()) << "results come through the frame update";
    rig.Step();
    EXPECT_EQ(calls, (Calls{"complete", "close"}));
    // More frames must not deliver the same results a second time.
    rig.Step(3);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(rig.device.calls, (Calls{"ShowAdIfAvailable 1 0", "ShowAdIfAvailable 0 0"}));
}

TEST(Ads, ClosedEarlyOrFailedToShowIsOnlyAClose) {
    for (bool failShow : {false, true}) {
        AdsRig rig;
        rig.LoadRewarded();
        Calls calls;
        // Makes the show itself fail, so in that round the receiver gets its close without the
        // test calling Close.
        rig.ads.failNextShow = failShow;
        rig.admob.showRewardedAds(rig.NewReceiver(calls));
        if (!failShow) rig.ads.Close(0);
        rig.Step(2);
        EXPECT_EQ(calls, (Calls{"close"})) << (failShow ? "failed show" : "closed early");
        // The closed slot is replaced by a fresh one that loads.
        EXPECT_FALSE(rig.ads.unitAlive(0));
        EXPECT_TRUE(rig.admob.isRewardAdloading());
    }
}

TEST(Ads, ReceiverDestroyedBeforeTheResultIsNeverCalled) {
    AdsRig rig;
    rig.LoadRewarded();
    Calls calls;
    Receiver* r = rig.NewReceiver(calls);
    rig.admob.showRewardedAds(r);
    // Destruction is carried out in the step below, so the receiver is already gone when the
    // reward and the close arrive.
    engine::Destroy(r->gameObject());
    rig.Step();
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    rig.Step(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(rig.admob.receiver(), nullptr);
}

TEST(Ads, SharedReceiverIsHeldWeaklyToo) {
    AdsRig rig;
    rig.LoadRewarded();
    Calls calls;
    // Not a component, so its lifetime depends on shared ownership alone.
    struct Plain : iCabkll {
        Calls* calls;
        void onCloseCallBack() override { calls->push_back("close"); }
        void onCompleteCallBack() override { calls->push_back("complete"); }
    };
    auto plain = std::make_shared<Plain>();
    plain->calls = &calls;
    rig.admob.showRewardedAds(std::shared_ptr<iCabkll>(plain));
    // Drops the last strong reference, as the temporary passed to the call above has already gone.
    // If AdmobSDK held a strong one, the close would still be recorded.
    plain.reset();
    rig.ads.Close(0);
    rig.Step(2);
    EXPECT_TRUE(calls.empty());
}

TEST(Ads, NoLoadedSlotShowsNothingAndKeepsTheReceiverUncalled) {
    AdsRig rig;
    Calls calls;
    rig.admob.showRewardedAds(rig.NewReceiver(calls));
    rig.Step(3);
    EXPECT_EQ(rig.ads.unit(0).shows, 0);
    EXPECT_TRUE(calls.empty());
    // Before a first show the remaining time is a huge negative number, so a missed show must
    // leave it there and not near 30.
    EXPECT_LT(rig.admob.Seconds(), -1e6f) << "nothing shown, no cool-down";
}

TEST(Ads, IsRewardedAdsAsksForALoadOnlyWhenNoneRuns) {
    AdsRig rig;
    EXPECT_FALSE(rig.admob.isRewardedAds()) << "loading";
    EXPECT_EQ(rig.ads.unitCount(), 4u) << "no second load while one runs";
    EXPECT_EQ(rig.ads.unit(0).loads, 1);

    rig.ads.FailLoad(0);
    rig.Step();
    EXPECT_FALSE(rig.admob.isRewardAdloading());
    // The query has a side effect: with the only load failed, it answers false and also starts a
    // new slot.
    EXPECT_FALSE(rig.admob.isRewardedAds()) << "failed: a fresh slot is asked for";
    // The new slot is unit 4, behind the first four; the failed one keeps number 0.
    ASSERT_EQ(rig.ads.unitCount(), 5u);
    EXPECT_EQ(rig.ads.unit(4).kind, platform::AdKind::Rewarded);
    EXPECT_TRUE(rig.admob.isRewardAdloading());
    rig.ads.FinishLoad(4);
    rig.Step();
    EXPECT_TRUE(rig.admob.isRewardedAds());
}

TEST(Ads, CoolDownCountsThirtySecondsOnTheFrameClock) {
    AdsRig rig;
    EXPECT_LT(rig.admob.Seconds(), -1e6f) << "no advertisement shown yet";
    rig.LoadRewarded();
    Calls calls;
    rig.admob.showRewardedAds(rig.NewReceiver(calls));
    // No frame has passed since the show, so the full 30 s remain.
    EXPECT_FLOAT_EQ(rig.admob.Seconds(), 30.0f);
    // The game's time scale (0 under a login screen or a pause) does not stop it.
    engine::Time::SetTimeScale(0);
    rig.harness().StepSeconds(10);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(rig.admob.Seconds(), 20.0f, 0.02f);
    // 10 + 20.5 = 30.5 s since the show. The value runs on below zero and does not stop there.
    rig.harness().StepSeconds(20.5);
    EXPECT_LT(rig.admob.Seconds(), 0.0f);
}

TEST(Ads, ServicesReplacedDropSlotsAndLateAnswers) {
    AdsRig rig;
    rig.ads.FinishLoad(0);
    // The first service is now null. No frame has run since FinishLoad, so the answer for unit 0
    // is still waiting when its service disappears.
    PlatformServices::Instance().Install({nullptr, &rig.analytics, nullptr, nullptr, nullptr});
    rig.Step(2);
    EXPECT_TRUE(rig.admob.rewardedAds.empty());
    EXPECT_FALSE(rig.admob.isRewardedAds()) << "no service: nothing to load";
}

}  // namespace
