/*
 * Tests the rate popup and the return gift as popups built from their templates, and the queue
 * entry that decides whether the gift is due. The tests prepare the save, show a popup, call its
 * click handlers and check the save, the top-bar counters and the recorded device calls. For the
 * gift, the click pays and saves at once; a separate reward popup then has to be claimed before
 * the completion is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuRig.h"
#include "platform/device/RecordingDevice.h"
#include "services/PlatformServices.h"
#include "services/SDKApiConfig.h"
#include "state/save/RecordClock.h"
#include "ui/offers/QueueEntries.h"
#include "ui/offers/RatePopup.h"
#include "ui/offers/ReturnRewardPopup.h"
#include "ui/popups/RewardPopup.h"

namespace {

class Small : public ::testing::Test, public MenuRig {
public:
    engine::GameObject* Canvas() {
        if (!canvas) canvas = engine::GameObject::Create("Canvas");
        return canvas.Get();
    }
    template <class T>
    T* Show(const char* name) {
        engine::GameObject* go = Util::CreatePopup(name, Canvas());
        T* popup = go ? go->GetComponent<T>() : nullptr;
        harness.StepSeconds(1);
        return popup;
    }
    // Claims whatever reward popup is up, as the player's tap does.
    void ClaimReward() {
        harness.StepSeconds(1.5);
        // A missing popup or button is passed over without a failure. The caller notices it
        // through its own checks, such as `continued` staying false.
        if (auto* go = engine::GameObject::FindInScenes("Canvas/RewardPopup(Clone)"))
            if (auto* reward = go->GetComponent<RewardPopup>(); reward && reward->btn_Claim)
                reward->btn_Claim->onClick.Invoke();
        harness.StepSeconds(3);
    }
    engine::Ref<engine::GameObject> canvas;
};

TEST_F(Small, RateStoresTheChoiceOpensTheStoreAndGoesOn) {
    platform::RecordingDevice device;
    PlatformServices::Instance().Install({nullptr, nullptr, nullptr, nullptr, &device});
    // StoreLink is static and `device` a local, so the end of the test puts the link back and
    // resets the services while the device still exists.
    const std::string link = SDKApiConfig::StoreLink;
    SDKApiConfig::StoreLink = "https://store.example/hotplate";
    auto* rate = Show<RatePopup>("RatePopup");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(hidden, 1);
    int continued = 0;
    rate->SetComplete([&] { ++continued; });
    rate->OnRateClick();
    // The second click must have no effect: one store call and one completion are expected below.
    rate->OnRateClick();
    EXPECT_TRUE(save().SettingData.isRated);
    EXPECT_EQ(device.calls, std::vector<std::string>{"ToRating https://store.example/hotplate"});
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(defaults, 0);

    // Later: nothing stored; without a completion the bars come back.
    save().SettingData.isRated = false;
    auto* later = Show<RatePopup>("RatePopup");
    ASSERT_NE(later, nullptr);
    later->btn_Cancel->onClick.Invoke();
    EXPECT_FALSE(save().SettingData.isRated);
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(device.calls.size(), 1u);
    PlatformServices::Instance().Reset();
    SDKApiConfig::StoreLink = link;
}

TEST_F(Small, TheReturnGiftRotatesOverFiveReturns) {
    const RewardType first[] = {RewardType::InifLife, RewardType::InifLife, RewardType::InifLife,
                                RewardType::InifLife, RewardType::InifLife};
    // Five visits over four packages: visit % 4 gives 0, 1, 2, 3, 0, so the fifth return gets the
    // first package again. Packages 1 and 3 add 3 and 20 diamonds.
    const int diamonds[] = {0, 3, 0, 20, 0};
    for (int visit = 0; visit < 5; ++visit) {
        SCOPED_TRACE(visit);
        const int before = save().AccountData.diamonds;
        auto* gift = Show<ReturnRewardPopup>("ReturnRewardPopup");
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->rewardIcon->sprite, gift->rewardSps[static_cast<size_t>(visit % 4)]);
        EXPECT_EQ(ReturnRewardPopup::Package(visit % 4).begin()->first, first[visit]);
        bool continued = false;
        gift->SetComplete([&] { continued = true; });
        gift->OnClaimClick();
        const SaveManager disk = Reread();
        EXPECT_EQ(disk.TimeData.returnRewardIndex, (visit + 1) % 4);
        EXPECT_EQ(disk.TimeData.returnRewardTime, RecordClock::Today());
        EXPECT_EQ(disk.AccountData.diamonds, before + diamonds[visit]);
        ClaimReward();
        EXPECT_TRUE(continued);
        // Moves the date on, so a returnRewardTime left from the visit before would no longer
        // equal Today.
        harness.clock().AdvanceDays(4);
    }
}

TEST_F(Small, ASecondMapVisitInTheSameRunPaysNothing) {
    save().TimeData.lastGameTime = RecordClock::Now().AddDays(-5);
    bool daily = false, levelUp = false;
    QueueVisit visit{0, 0, daily, levelUp};
    ASSERT_TRUE(FindQueueEntry("ShowReturnReward")->check(visit));
    auto* gift = Show<ReturnRewardPopup>("ReturnRewardPopup");
    ASSERT_NE(gift, nullptr);
    gift->OnClaimClick();
    ClaimReward();
    // The test does not touch lastGameTime after setting it to five days ago, so it is the claim
    // that makes the same entry answer no.
    EXPECT_FALSE(FindQueueEntry("ShowReturnReward")->check(visit));
}

TEST_F(Small, APackagePastTheTableReadsAsTheFirst) {
    save().TimeData.returnRewardIndex = 7;
    auto* gift = Show<ReturnRewardPopup>("ReturnRewardPopup");
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(Logged("saved package 7"));
    EXPECT_EQ(gift->rewardIcon->sprite, gift->rewardSps[0]);
    gift->OnClaimClick();
    // 7 was read as 0, so the next index is 1. Counting on from the saved 7 would give 8 % 4 = 0.
    EXPECT_EQ(save().TimeData.returnRewardIndex, 1);
}

}  // namespace
