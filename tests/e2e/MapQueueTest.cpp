#include <gtest/gtest.h>

#include <vector>

#include "MyFramework/Util.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/RecordClock.h"
#include "ui/offers/BankPopup.h"
#include "ui/popups/GuidePopup.h"

namespace {

// The map screen's queue on the real scenes, tapped through: the returning-player gift, then the
// piggy-bank tutorial, then the current restaurant's popup.
class MapQueue : public ::testing::Test, protected E2eRig {
protected:
    static engine::GameObject* Find(const char* path) { return engine::GameObject::FindInScenes(path); }
    bool Until(const char* path, double seconds = 10) {
        return StepUntil([path] { return Find(path) != nullptr; }, seconds);
    }
    // Taps the reward popup's claim once it has popped in, then lets its items fly.
    bool ClaimReward() {
        if (!Until("Canvas/RewardPopup(Clone)")) return false;
        harness.StepSeconds(1.5);
        if (!events.Tap("Canvas/RewardPopup(Clone)/Bar/btn_Claim")) return false;
        harness.StepSeconds(2.5);
        return true;
    }
};

TEST_F(MapQueue, TheReturnGiftThenTheBankTutorialThenTheRestaurant) {
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance().HasSaveManager(); }));
    auto& gm = GameManager::Instance();
    auto& save = gm.SaveManager();
    save.GameData.keyCount = 5;
    auto& diner = save.GetRestaurantData(0, 0);
    diner.currLevelIndex = 5;
    diner.levels = std::vector<int32_t>{3, 3, 3, 3, 3};
    save.TimeData.lastGameTime = RecordClock::Now().AddDays(-4);
    save.TimeData.lastDailyTime = RecordClock::Today();  // no daily visit: the bank teaches itself
    save.GiftData.bankData.emplace();
    save.GiftData.bankData->collectedDiamonds = 24;
    ASSERT_EQ(gm.GlobalValues().GetCurrentLevel(), 5);

    ASSERT_TRUE(StepUntilPlaySettles());
    harness.StepSeconds(1.0);
    ASSERT_TRUE(events.Tap(kPlay));
    ASSERT_TRUE(Until("Canvas/ReturnRewardPopup(Clone)", 20));
    harness.StepSeconds(1.2);
    Shot("return-gift");
    ASSERT_TRUE(events.Tap("Canvas/ReturnRewardPopup(Clone)/Bar/btn_Claim"));
    ASSERT_TRUE(ClaimReward());
    EXPECT_EQ(SaveManager(nullptr).TimeData.returnRewardIndex, 1);

    // The tutorial: the side button first (the overlay lets the tap through), then Free.
    ASSERT_TRUE(StepUntil([] { return GuidePopup::IsShowingGuide(); }));
    harness.StepSeconds(0.8);
    events.Tap("Canvas/MainPanel/ButtonScroll/Viewport/Content/btn_Bank");
    ASSERT_TRUE(Until("Canvas/BankPopup(Clone)"));
    ASSERT_TRUE(StepUntil([] { return GuidePopup::IsShowingGuide(); }));
    harness.StepSeconds(1.2);
    EXPECT_TRUE(save.TimeData.GuideBankPopup);
    Shot("bank-tutorial");
    events.Tap("Canvas/BankPopup(Clone)/Bar/btn_Buy");
    ASSERT_TRUE(ClaimReward());
    EXPECT_EQ(SaveManager(nullptr).GiftData.bankData->progressIndex, 1);

    // The queue's end: the current restaurant.
    ASSERT_TRUE(Until("Canvas/LevelPopup(Clone)"));
    harness.StepSeconds(1.5);
    ASSERT_TRUE(events.Tap("Canvas/LevelPopup(Clone)/Bar/btn_Close"));
    harness.StepSeconds(1.0);

    // The side button on a ready second stage, and the rating prompt, for their pictures.
    save.GiftData.bankData->collectedDiamonds = 75;
    ASSERT_TRUE(events.Tap("Canvas/MainPanel/ButtonScroll/Viewport/Content/btn_Bank"));
    harness.StepSeconds(1.2);
    ASSERT_NE(Find("Canvas/BankPopup(Clone)"), nullptr);
    Shot("bank-ready");
    ASSERT_TRUE(events.Tap("Canvas/BankPopup(Clone)/Bar/btn_Close"));
    harness.StepSeconds(1.0);
    ASSERT_NE(Util::CreatePopup("RatePopup", Util::CurrentCanvas()), nullptr);
    harness.StepSeconds(1.2);
    Shot("rate");
}

}  // namespace
