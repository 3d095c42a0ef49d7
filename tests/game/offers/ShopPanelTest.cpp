/*
 * Drives the shop screen through its handlers and compares the save, the visible parts and the
 * top-bar events with what is expected. The shop builds its bars from the save and the game's
 * level as it opens, so a test prepares both first and opens a new shop for each state. Purchases,
 * the diamond offer and the free-diamond popup share one path: the shop is deactivated, another
 * popup takes over, and its completion activates the shop again. Frames and the fake clock move
 * separately, so the countdown test advances both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/offers/OfferRig.h"
#include "state/GameContext.h"
#include "ui/offers/BuyDiamondPopup.h"
#include "ui/offers/Offers.h"
#include "ui/offers/ShopPanel.h"

namespace {

class ShopPanelTest : public OfferRig {
protected:
    // Steps a single frame, so the opening animation has only just begun when the shop is
    // returned. With no completion given, the shop brings back the default top bars when it
    // closes.
    ShopPanel* OpenShop(std::function<void()> complete = nullptr) {
        ShopPanel* shop = ShopPanel::Open(canvas, std::move(complete));
        EXPECT_NE(shop, nullptr);
        rig.Step();
        return shop;
    }
    // Gives null for a missing bar, child or Text component.
    static engine::Text* TextAt(engine::GameObject* bar, const char* path) {
        engine::GameObject* go = bar ? bar->Find(path) : nullptr;
        return go ? go->GetComponent<engine::Text>() : nullptr;
    }
    // Reads the width actually set on the scroll content, as against the static
    // ShopPanel::ContentWidth, which works it out from the conditions. BarsAndListWidth holds both
    // against the same number.
    float ContentWidth(ShopPanel* shop) {
        return shop->bundleScroll->GetComponent<engine::ScrollRect>()->content->sizeDelta.x;
    }
    engine::FakeClock& clock() { return rig.harness().clock(); }
    // The running game at another progress level.
    GameContext Game(int progressLevel) {
        return GameContext{.logic = gm().GameLogic(),
                           .save = &save(),
                           .values = &values(),
                           .progressLevel = progressLevel,
                           .clock = &clock()};
    }
};

TEST_F(ShopPanelTest, OffersGrantInOrderAndSetTheirFlags) {
    using R = RewardType;
    const RewardTable big2{{R::Diamond, 550},   {R::MoreTime, 2},    {R::MoreCustomer, 2},
                           {R::ExtraChance, 2}, {R::DoublePrice, 2}, {R::UltraCooker, 2},
                           {R::InstantCook, 2}, {R::Cake, 2},        {R::AutoFeed, 2}};
    struct Case {
        ShopPanel::Offer offer;
        RewardTable grants;
    };
    const Case cases[] = {
        {ShopPanel::Offer::Diamonds50, {{R::Diamond, 50}}},
        {ShopPanel::Offer::Diamonds320, {{R::Diamond, 320}}},
        {ShopPanel::Offer::Diamonds680, {{R::Diamond, 680}, {R::InifLife, 30}}},
        {ShopPanel::Offer::Diamonds1800, {{R::Diamond, 1800}, {R::InifLife, 60}}},
        {ShopPanel::Offer::Diamonds3800, {{R::Diamond, 3800}, {R::InifLife, 60}}},
        {ShopPanel::Offer::Diamonds7800, {{R::Diamond, 7800}, {R::InifLife, 60}}},
        {ShopPanel::Offer::RemoveAds, {{R::Diamond, 150}}},
        {ShopPanel::Offer::IceCokePack,
         {{R::Diamond, 50}, {R::MoreTime, 1}, {R::DoublePrice, 1}, {R::InstantCook, 1}, {R::Cake, 1}}},
        {ShopPanel::Offer::FrenchFriesPack,
         {{R::Diamond, 150},
          {R::MoreCustomer, 1},
          {R::DoublePrice, 1},
          {R::ExtraChance, 1},
          {R::UltraCooker, 1},
          {R::AutoFeed, 1},
          {R::Cake, 1}}},
        {ShopPanel::Offer::SweetSundaePack, big2},
        {ShopPanel::Offer::JuicySteakPack,
         {{R::Diamond, 1200},
          {R::MoreTime, 6},
          {R::MoreCustomer, 6},
          {R::ExtraChance, 6},
          {R::DoublePrice, 6},
          {R::UltraCooker, 6},
          {R::InstantCook, 6},
          {R::Cake, 6},
          {R::AutoFeed, 6}}},
    };
    ShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    rig.harness().StepSeconds(1.0);
    for (const Case& c : cases) {
        const int i = static_cast<int>(c.offer);
        SCOPED_TRACE(i);
        EXPECT_EQ(ShopPanel::Grants(c.offer), c.grants);
        // Reset for each case, so the true expected below comes from this purchase and not from an
        // earlier one.
        save().GiftData.isBought = false;
        const int diamonds = save().AccountData.diamonds;
        const int steaks = boosts().autoFeedCount;
        // Drops the event sent when the shop opened and those of earlier cases. The one
        // TOP_SHOW_SHOP counted after Claim then belongs to the shop's return.
        events.clear();
        shop->OnOfferClick(i);
        shop->OnOfferClick(i);  // a double tap takes it once
        rig.Step();
        EXPECT_FALSE(shop->gameObject()->activeSelf());
        ASSERT_EQ(Rewards().size(), 1u);
        EXPECT_EQ(Reward()->rewardDic, c.grants);
        // The amounts are in the save while the reward popup is still up, before Claim.
        // SweetSundaePack adds 550 diamonds and 2 to autoFeedCount; an offer without AutoFeed in
        // its table leaves that count as it was.
        EXPECT_EQ(save().AccountData.diamonds, diamonds + c.grants.Get(R::Diamond));
        EXPECT_EQ(boosts().autoFeedCount, steaks + c.grants.Get(R::AutoFeed));
        EXPECT_TRUE(save().GiftData.isBought);
        // The loop resets isBought but not isRemoveAd, so this flag stays as earlier cases left
        // it. The check therefore depends on the order of the cases: the diamond offers run before
        // RemoveAds, the packs after it.
        EXPECT_EQ(save().GiftData.isRemoveAd, c.offer == ShopPanel::Offer::RemoveAds || i > 6);
        Claim();
        EXPECT_TRUE(shop->gameObject()->activeSelf());
        EXPECT_EQ(Count("TOP_SHOW_SHOP"), 1) << "shown again";
        if (c.offer == ShopPanel::Offer::RemoveAds) {
            EXPECT_FALSE(shop->removeadBar->activeSelf());
        }
    }
}

TEST_F(ShopPanelTest, BarsAndListWidth) {
    struct Case {
        int level;
        bool surprise, surpriseRewarded, adsRemoved;
        bool gold, free, removeAd;
        float width;
    };
    // The list is 836 wide without an extra bar and 1108 with one. The last row has two bars and
    // is still 1108, so the 272 are added once and not for each bar. The free-diamond bar is there
    // at level 11 and not at 10, but gives way to a gold bar that is not rewarded yet, as the
    // fourth row shows.
    const Case cases[] = {
        {10, false, false, true, false, false, false, 836},
        {11, false, false, true, false, true, false, 1108},
        {10, false, false, false, false, false, true, 1108},
        {11, true, false, true, true, false, false, 1108},
        {5, true, false, true, true, false, false, 1108},
        {5, true, true, true, false, false, false, 836},
        {12, true, true, false, false, true, true, 1108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.surprise ? " gold" : "") + (c.adsRemoved ? " no ads" : ""));
        // A named local, so the override lasts through the opening and the checks of this pass.
        GameContext::Override level(Game(c.level));
        save().GiftData.isRemoveAd = c.adsRemoved;
        save().GiftData.surpriseGoldData.reset();
        if (c.surprise) {
            save().GiftData.surpriseGoldData.emplace();
            save().GiftData.surpriseGoldData->isRewarded = c.surpriseRewarded;
        }
        // Tests the formula apart from the built list. The gold bar counts only when the record
        // exists and is not rewarded.
        EXPECT_EQ(ShopPanel::ContentWidth(c.surprise && !c.surpriseRewarded, c.level, c.adsRemoved), c.width);
        ShopPanel* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->surpriseGoldBar->activeSelf(), c.gold);
        EXPECT_EQ(shop->freeDiamondBar->activeSelf(), c.free);
        EXPECT_EQ(shop->removeadBar->activeSelf(), c.removeAd);
        EXPECT_EQ(ContentWidth(shop), c.width);
        EXPECT_EQ(shop->bundleScroll->GetComponent<engine::ScrollRect>()->content->sizeDelta.y, 620);
        // The next case needs a shop built from its own save; the step lets the old one go first.
        engine::Destroy(shop->gameObject());
        rig.Step();
    }
}

TEST_F(ShopPanelTest, SurpriseGoldCountdown) {
    save().GiftData.surpriseGoldData.emplace();
    // Refers into the record, so the test can move startTime for the shops it opens later. The
    // record must not be emplaced again in the meantime.
    SurpriseGoldData& gold = *save().GiftData.surpriseGoldData;

    // Exactly no time left: claim, no timer.
    gold.startTime = clock().Now().AddSeconds(-10 * 3600.0);
    ShopPanel* shop = OpenShop();
    engine::Text* timer = TextAt(shop->surpriseGoldBar.Get(), "Text_Timer");
    engine::Text* speed = TextAt(shop->surpriseGoldBar.Get(), "Btn_Open/Speed");
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_EQ(speed->text, "Claim");
    engine::Destroy(shop->gameObject());
    rig.Step();

    // One second left: shown in the countdown format, then Claim.
    gold.startTime = clock().Now().AddSeconds(-10 * 3600.0 + 1);
    shop = OpenShop();
    // Looked up again, because the earlier pointers belong to the destroyed shop.
    timer = TextAt(shop->surpriseGoldBar.Get(), "Text_Timer");
    speed = TextAt(shop->surpriseGoldBar.Get(), "Btn_Open/Speed");
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    EXPECT_EQ(timer->text, "00:00:01");
    EXPECT_EQ(speed->text, "Speed up");
    // The clock uses up the last second and the frames let the panel notice it. The change to
    // Claim has to happen in the open shop, without opening it again.
    clock().AdvanceSeconds(1);
    rig.Step(3);
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_EQ(speed->text, "Claim");
    engine::Destroy(shop->gameObject());
    rig.Step();

    // Hidden, it stops; shown again, it starts over from the record.
    gold.startTime = clock().Now();
    shop = OpenShop();
    timer = TextAt(shop->surpriseGoldBar.Get(), "Text_Timer");
    EXPECT_EQ(timer->text, "10:00:00");
    shop->OnLessDiamond();  // hides the shop behind the diamond offer
    rig.Step();
    ASSERT_FALSE(shop->gameObject()->activeSelf());
    clock().AdvanceSeconds(3661);
    rig.Step(3);
    EXPECT_EQ(timer->text, "10:00:00") << "no countdown while hidden";
    auto* offer = canvas->GetComponentInChildren<BuyDiamondPopup>();
    ASSERT_NE(offer, nullptr);
    rig.harness().StepSeconds(1.5);
    offer->OnCloseClick();
    rig.Step(2);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    // 36000 - 3661 = 32339 s, which is 8 h 58 min 59 s. The time spent hidden counts, since the
    // rest is worked out from startTime and not from the last text. The 1.5 s of frames do not
    // count, as they leave this clock alone.
    EXPECT_EQ(timer->text, "08:58:59");
}

TEST_F(ShopPanelTest, CountdownFormat) {
    EXPECT_EQ(ShopPanel::FormatCountdown(0), "00:00:00");
    EXPECT_EQ(ShopPanel::FormatCountdown(59), "00:00:59");
    // 108061 s are 30 full hours and 61 s more, which make one minute and one second.
    EXPECT_EQ(ShopPanel::FormatCountdown(3600 * 30 + 61), "30:01:01") << "hours not capped at 24";
}

TEST_F(ShopPanelTest, TabsMarksAndTheMoreList) {
    ShopPanel* shop = OpenShop();
    ASSERT_TRUE(shop->tog_Select->isOn());
    // Names the active parts in the fixed order of this list, so one string comparison catches a
    // part wrongly left on as well as a missing one.
    auto shown = [&] {
        std::string s;
        for (auto [name, go] :
             {std::pair{"iconBundle", shop->icon_Bundle.Get()}, std::pair{"boosts", shop->boosts.Get()},
              std::pair{"iconBoosts", shop->icon_Boosts.Get()}, std::pair{"bundle", shop->bundle.Get()},
              std::pair{"view", shop->bundleView.Get()}, std::pair{"scroll", shop->bundleScroll.Get()},
              std::pair{"boostsView", shop->boostsView.Get()}})
            if (go->activeSelf()) s += std::string(s.empty() ? "" : " ") + name;
        return s;
    };
    EXPECT_EQ(shown(), "iconBundle boosts view");
    // The handler is given the value directly. True stands for the bundle side and false for the
    // boosts side; each state has the open tab's icon, the other tab's plain part and one view.
    shop->OnTogSelectValueChanged(false);
    EXPECT_EQ(shown(), "iconBoosts bundle boostsView");
    shop->OnTogSelectValueChanged(true);
    // The list takes the place of the first view. Coming back from the other tab must bring up the
    // list again, so the choice has to outlast a change of tabs.
    shop->OnMoreClick();
    EXPECT_EQ(shown(), "iconBundle boosts scroll");
    shop->OnTogSelectValueChanged(false);
    shop->OnTogSelectValueChanged(true);
    EXPECT_EQ(shown(), "iconBundle boosts scroll") << "the list stays for the shop's life";
}

TEST_F(ShopPanelTest, OpeningAnimation) {
    ShopPanel* shop = OpenShop();
    ASSERT_GE(shop->bundleAnimItems.size(), 2u);
    engine::RectTransform* first = shop->bundleAnimItems[0].Get();
    engine::RectTransform* second = shop->bundleAnimItems[1].Get();
    // After one frame the first item is still near half size, the second fully transparent and the
    // close button scaled to nothing.
    EXPECT_NEAR(first->localScale.x, 0.5f, 0.05f);
    EXPECT_NEAR(second->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 0, 1e-3);
    EXPECT_EQ(shop->btn_Close->rectTransform()->localScale.x, 0);
    // 0.12 s and the frame from OpenShop together stay below the second item's delay of 0.15 s, so
    // of the two only the first may have begun to fade in. The 1.2 s that follow go well past the
    // close button's 0.5 s.
    rig.harness().StepSeconds(0.12);
    EXPECT_GT(first->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 0.1f);
    EXPECT_NEAR(second->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 0, 1e-3) << "waits 0.15 s";
    EXPECT_EQ(shop->btn_Close->rectTransform()->localScale.x, 0) << "the close waits 0.5 s";
    rig.harness().StepSeconds(1.2);
    EXPECT_FLOAT_EQ(first->localScale.x, 1);
    EXPECT_FLOAT_EQ(shop->tog_Select->rectTransform()->localScale.x, 1);
    EXPECT_FLOAT_EQ(shop->btn_Close->rectTransform()->localScale.x, 1);
}

TEST_F(ShopPanelTest, CloseRunsTheCompletionOrRestoresTheTopBars) {
    int backs = 0;
    ShopPanel* shop = OpenShop([&] { ++backs; });
    EXPECT_EQ(Count("TOP_SHOW_SHOP"), 1);
    // Drops the event sent on opening, so the counts below show what closing sends.
    events.clear();
    shop->OnCloseClick();
    rig.Step();
    EXPECT_EQ(Find("ShopPanel(Clone)"), nullptr);
    EXPECT_EQ(backs, 1);
    // Completion and default bars exclude each other: with a completion the caller decides what
    // comes next, and without one the shop sends TOP_SHOW_DEFAULT itself.
    EXPECT_EQ(Count("TOP_SHOW_DEFAULT"), 0);

    shop = OpenShop();
    events.clear();
    shop->OnCloseClick();
    rig.Step();
    EXPECT_EQ(Count("TOP_SHOW_DEFAULT"), 1);
}

TEST_F(ShopPanelTest, SubPopupsHideTheShopUntilTheyComplete) {
    GameContext::Override level(Game(12));
    ShopPanel* shop = OpenShop();
    rig.harness().StepSeconds(1.0);
    shop->OnFreeDiamondClick();
    rig.Step();
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    engine::GameObject* free = Find("FreeDiamondPopup(Clone)");
    ASSERT_NE(free, nullptr);
    events.clear();
    // Calls the completion directly and not through the popup's own close, so the shop's return
    // rests on that call alone.
    free->GetComponent<PopupBase>()->onComplete();
    rig.Step();
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_EQ(Count("TOP_SHOW_SHOP"), 1);

    // A popup that is not there yet leaves the shop as it is.
    fwtest::LogCapture log(false);
    shop->OnSurpriseGoldClick();
    rig.Step();
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("SurpriseGoldPopup"));
}

TEST_F(ShopPanelTest, Screenshots) {
    if (!std::getenv("HOTPLATE_SCREENSHOT_DIR")) GTEST_SKIP() << "no screenshot folder";
    GameContext::Override level(Game(12));
    save().GiftData.surpriseGoldData.emplace();
    // 7954 s have passed of 36000, which leaves 28046 s: the timer in the pictures reads 07:47:26.
    save().GiftData.surpriseGoldData->startTime = clock().Now().AddSeconds(-2 * 3600.0 - 754);
    ShopPanel* shop = OpenShop();
    rig.harness().StepSeconds(1.5);
    Shot("shop-bundles.png");
    shop->OnMoreClick();
    rig.harness().StepSeconds(2.5);
    Shot("shop-more.png");
}

}  // namespace
