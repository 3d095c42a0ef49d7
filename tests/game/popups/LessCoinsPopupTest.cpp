/*
 * Opens the popup offered when coins fall short of a price and checks what each way out of it
 * costs. Each test sets a wallet, opens the popup through one fixture helper that hands it a price
 * and two counting actions, advances simulated time, then taps a button or calls its handler.
 * Wallet, counters and the popup's presence are read afterwards. The numbers in the cases pin the
 * split: one diamond stands in for 20 coins, and the number of diamonds is rounded up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/SmallPopupRig.h"
#include "services/AdLoading.h"
#include "ui/popups/LessCoinsPopup.h"

namespace {

// Both actions are plain counters, so a test can tell a paid upgrade from an advertisement grant,
// and one run from two.
class LessCoinsPopupTest : public popuptest::SmallPopupTest {
protected:
    int upgrades = 0;
    int grants = 0;

    // The popup over a wallet of `coins` on the selected map and `diamonds`, for `price`.
    LessCoinsPopup* Open(int coins, int diamonds, int price) {
        SetCoins(coins);
        account().diamonds = diamonds;
        // The call names the base class because this Open hides the base template of the same
        // name.
        auto* p = SmallPopupTest::Open<LessCoinsPopup>("LessCoinPopup", false);
        if (!p) return nullptr;
        p->SetTarget(
            price, [this] { ++upgrades; }, [this] { ++grants; });
        rig.Step();
        return p;
    }
};

TEST_F(LessCoinsPopupTest, SplitsThePriceAndUpgradePaysIt) {
    struct Case {
        int coins, price;
        int payCoins, payDiamonds;
    };
    // 50 coins against 73 lack 23, which takes 2 diamonds worth 40, so 33 coins are left to pay.
    // With 5 against 33 the 2 diamonds are worth more than the price, so the coin part stops at 0
    // instead of going negative.
    for (const Case& c : {Case{50, 73, 33, 2}, Case{5, 33, 0, 2}, Case{40, 60, 40, 1}, Case{19, 20, 0, 1},
                          Case{0, 200, 0, 10}}) {
        SCOPED_TRACE(std::to_string(c.coins) + "/" + std::to_string(c.price));
        // The cases share one fixture, so the counters start again for each.
        upgrades = grants = 0;
        LessCoinsPopup* p = Open(c.coins, 10, c.price);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->coinCount, c.payCoins);
        EXPECT_EQ(p->diamondCount, c.payDiamonds);
        EXPECT_EQ(p->text_LessCoins->text,
                  "<color=#E51422>" + std::to_string(c.coins) + "</color>/" + std::to_string(c.price));
        EXPECT_EQ(p->text_Coins->text, std::to_string(c.payCoins));
        EXPECT_EQ(p->text_Diamonds->text, std::to_string(c.payDiamonds));
        // The button starts at scale zero, so the tap waits until it has grown.
        rig.harness().StepSeconds(0.8);
        ASSERT_TRUE(input.Tap(p->btn_Upgrade->gameObject()));
        rig.Step();
        EXPECT_EQ(Coins(), c.coins - c.payCoins);
        EXPECT_EQ(account().diamonds, 10 - c.payDiamonds);
        EXPECT_EQ(upgrades, 1);
        EXPECT_EQ(grants, 0);
        EXPECT_FALSE(Exists("LessCoinPopup"));
    }
}

TEST_F(LessCoinsPopupTest, ButtonsPopInAfterTheOpening) {
    LessCoinsPopup* p = Open(50, 5, 73);
    ASSERT_NE(p, nullptr);
    engine::RectTransform* up = p->btn_Upgrade->rectTransform();
    engine::RectTransform* ad = p->btn_Ad->rectTransform();
    rig.harness().StepSeconds(0.15);
    EXPECT_FLOAT_EQ(up->localScale.x, 0);
    rig.harness().StepSeconds(0.1);  // 0.25 s: the upgrade button grows, the other waits
    EXPECT_GT(up->localScale.x, 0);
    EXPECT_FLOAT_EQ(ad->localScale.x, 0);
    rig.harness().StepSeconds(0.1);
    EXPECT_GT(ad->localScale.x, 0);
    rig.harness().StepSeconds(1.0);
    EXPECT_FLOAT_EQ(up->localScale.x, 1);
    EXPECT_FLOAT_EQ(ad->localScale.x, 1);
}

TEST_F(LessCoinsPopupTest, PaysNothingWhenTheWalletNoLongerCoversThePrice) {
    LessCoinsPopup* p = Open(50, 2, 73);
    ASSERT_NE(p, nullptr);
    account().diamonds = 1;  // spent elsewhere while the popup was open
    rig.harness().StepSeconds(0.8);
    // The click works the split out again: 23 missing coins need 2 diamonds but 1 is left, so the
    // popup closes with both balances untouched.
    p->OnUpgradeClick();
    rig.Step();
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(account().diamonds, 1) << "never below what the player holds";
    EXPECT_EQ(upgrades, 0);
    EXPECT_FALSE(Exists("LessCoinPopup"));
}

TEST_F(LessCoinsPopupTest, TakesTheSplitOfTheWalletAtUpgrade) {
    LessCoinsPopup* p = Open(50, 5, 73);
    ASSERT_NE(p, nullptr);
    SetCoins(70);  // an event paid out while it was open: 53 coins and 1 diamond now
    // Now 3 coins are missing, so 1 diamond worth 20 leaves 73 - 20 = 53 coins to pay, and 70 - 53
    // = 17 stay.
    p->OnUpgradeClick();
    EXPECT_EQ(Coins(), 17);
    EXPECT_EQ(account().diamonds, 5 - 1);
    EXPECT_EQ(upgrades, 1);
}

TEST_F(LessCoinsPopupTest, OutsideTheOpenersGuaranteeItLogsAndPaysNothing) {
    struct Case {
        int coins, diamonds, price;
    };
    // The first two wallets cover the price in coins, the third lacks 41 and so needs 3 diamonds
    // but holds 2, and a price of zero leaves nothing to split.
    for (const Case& c : {Case{80, 5, 73}, Case{73, 5, 73}, Case{10, 2, 51}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.coins) + "+" + std::to_string(c.diamonds) + "/" +
                     std::to_string(c.price));
        upgrades = 0;
        // Capturing starts before the popup opens, because the error is expected by the time Open
        // returns.
        fwtest::LogCapture log(false);
        LessCoinsPopup* p = Open(c.coins, c.diamonds, c.price);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(log.Contains("LessCoinPopup")) << "an error names the popup";
        EXPECT_EQ(p->diamondCount, 0);
        p->OnUpgradeClick();
        rig.Step();
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(account().diamonds, c.diamonds);
        EXPECT_EQ(upgrades, 0);
    }
}

TEST_F(LessCoinsPopupTest, AdvertisementRunsItsActionWithoutPaying) {
    rig.ReadyAdvertisement();
    LessCoinsPopup* p = Open(50, 5, 73);
    ASSERT_NE(p, nullptr);
    rig.harness().StepSeconds(0.8);
    ASSERT_TRUE(input.Tap(p->btn_Ad->gameObject()));
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    // The grant needs the reward to be earned before the close. The early-close test sends the
    // close alone and gets no grant.
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    rig.Step(3);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(upgrades, 0);
    EXPECT_FALSE(AdLoading::IsShowing());
    rig.harness().StepSeconds(0.05);
    EXPECT_FALSE(Exists("LessCoinPopup"));
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(account().diamonds, 5);
}

TEST_F(LessCoinsPopupTest, NoAdvertisementReadyShowsTheTipAndLeavesItOpen) {
    LessCoinsPopup* p = Open(50, 5, 73);
    ASSERT_NE(p, nullptr);
    rig.harness().StepSeconds(0.8);
    fwtest::LogCapture log(false);
    // No advertisement was made ready in the rig, so this click takes the path that shows the tip.
    p->OnAdClick();
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    EXPECT_TRUE(AdLoading::isShowTip);
    EXPECT_TRUE(log.Contains("未加载到激励视频"));
    rig.harness().StepSeconds(1.0);
    EXPECT_TRUE(Exists("LessCoinPopup"));
    // The counters only go up, so a zero sum means neither action ran.
    EXPECT_EQ(grants + upgrades, 0);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(account().diamonds, 5);
}

TEST_F(LessCoinsPopupTest, AdvertisementClosedEarlyPaysNothingAndLeavesItOpen) {
    rig.ReadyAdvertisement();
    LessCoinsPopup* p = Open(50, 5, 73);
    ASSERT_NE(p, nullptr);
    rig.harness().StepSeconds(0.8);
    p->OnAdClick();
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    rig.ads.Close(0);
    rig.Step(3);
    EXPECT_FALSE(AdLoading::IsShowing());
    EXPECT_TRUE(Exists("LessCoinPopup"));
    EXPECT_EQ(grants + upgrades, 0);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(account().diamonds, 5);
}

TEST_F(LessCoinsPopupTest, CloseRunsNeitherAction) {
    LessCoinsPopup* p = Open(50, 5, 73);
    ASSERT_NE(p, nullptr);
    rig.harness().StepSeconds(1.2);
    ASSERT_TRUE(input.Tap(p->btn_Close->gameObject()));
    rig.harness().StepSeconds(0.5);
    EXPECT_FALSE(Exists("LessCoinPopup"));
    EXPECT_EQ(upgrades + grants, 0);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(account().diamonds, 5);
}

}  // namespace
