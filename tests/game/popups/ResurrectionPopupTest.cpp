/*
 * Checks the popup that offers to carry on a lost tier: what it offers for a kind of loss, how the
 * chance is paid for (an owned boost, diamonds or an advertisement) and where refusing leads. The
 * tests set the tier, the stock and the run's advertisement flag first, then open the popup, tap,
 * step the clock and read the recorded events, the save and the popups present. A granted chance
 * shows as ADD_TIME together with RESUME, while giving up raises no RESUME.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/popups/LosePopupsRig.h"
#include "ui/offers/BoosterPackPopup.h"
#include "ui/popups/ResurrectionPopup.h"

namespace {

using losetest::LoseRig;

class ResurrectionPopupTest : public LoseRig {
protected:
    // Opens the popup as the level screen does and lets its opening play out.
    ResurrectionPopup* Open(LoseType type, int reached = 4) {
        engine::GameObject* go = Util::CreatePopup("ResurrectionPopup", canvas);
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        auto* p = go->GetComponent<ResurrectionPopup>();
        // Given before a frame is stepped, so the opening already plays with the right kind of
        // loss. The tests here leave reached at its default of 4.
        p->SetLoseType(type, reached);
        rig.harness().StepSeconds(1.0);
        return p;
    }
    static std::string Label(engine::Component* c, const char* child) {
        engine::GameObject* go = c ? c->gameObject()->Find(child) : nullptr;
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    bool TapOk(ResurrectionPopup* p) { return Tap(p->btn_Ok->gameObject()); }
};

TEST_F(ResurrectionPopupTest, EachKindSaysWhatItGives) {
    // One row is a kind of loss, the tier target that goes with it and the texts expected for it,
    // compared with their colour tags.
    struct Case {
        LoseType type;
        LevelTarget limit;
        const char* title;
        const char* use;
        const char* ad;
        const char* info;
    };
    // The three MoreChance rows differ only in the target that is set, and that target picks the
    // title: discardCount, leaveCount or overCookedCount. Their other texts are the same.
    const Case cases[] = {
        {LoseType::MoreTime,
         {.coin = 50, .timeLimit = 60},
         "Need more time!",
         "<color=#FCFF00>+30s</color>",
         "Free <color=#FCFF00>+30s</color>",
         "Add 30 seconds?"},
        {LoseType::MoreCustomer,
         {.coin = 50},
         "Need more customers!",
         "<color=#FCFF00>+3</color> customers",
         "<color=#FCFF00>+3</color> customer",
         "Add 3 customer?"},
        {LoseType::MoreChance,
         {.coin = 50, .discardCount = 1},
         "You threw something!",
         "Retry Chance",
         "<color=#FCFF00>Free</color> Retry Chance",
         "Continue Cooking!"},
        {LoseType::MoreChance,
         {.coin = 50, .leaveCount = 1},
         "You lost a customer!",
         "Retry Chance",
         "<color=#FCFF00>Free</color> Retry Chance",
         "Continue Cooking!"},
        {LoseType::MoreChance,
         {.coin = 50, .overCookedCount = 1},
         "Second Chance!",
         "Retry Chance",
         "<color=#FCFF00>Free</color> Retry Chance",
         "Continue Cooking!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SetTier(c.limit);
        ResurrectionPopup* p = Open(c.type);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text_Title->text, c.title);
        EXPECT_EQ(Label(p->tog_Use.Get(), "Text"), c.use);
        EXPECT_EQ(Label(p->tog_Ad.Get(), "Text"), c.ad);
        EXPECT_EQ(p->text_Info->text, c.info);
        EXPECT_TRUE(p->tog_Ad->isOn()) << "the free advertisement is the first choice";
        EXPECT_FALSE(p->tog_Use->isOn());
        // Removed and stepped once so the next round starts without the old popup.
        engine::Destroy(p->gameObject());
        rig.Step();
    }
}

TEST_F(ResurrectionPopupTest, OwnedCountOrPriceShows) {
    SetTier({.coin = 50, .timeLimit = 60});
    for (int owned : {0, 2}) {
        // Set before opening, because the labels are read straight after. With 0 owned the price
        // shows, with 2 the count; the two are not shown together.
        boosts().moreTimeCount = owned;
        ResurrectionPopup* p = Open(LoseType::MoreTime);
        engine::GameObject* use = p->tog_Use->gameObject();
        EXPECT_EQ(use->Find("Text_Count")->activeSelf(), owned > 0);
        EXPECT_EQ(use->Find("Cost")->activeSelf(), owned == 0);
        if (owned) {
            EXPECT_EQ(Label(p->tog_Use.Get(), "Text_Count"), "2");
        }
        engine::Destroy(p->gameObject());
        rig.Step();
    }
}

TEST_F(ResurrectionPopupTest, ASecondLossInTheRunOffersOnlyThePaidChoice) {
    SetTier({.coin = 50, .timeLimit = 60});
    // Marks the advertisement of this run as used without playing one. Later tests use the same
    // call to make OK act on the paid choice.
    logic().ShowResurrectionAd();
    ResurrectionPopup* p = Open(LoseType::MoreTime);
    EXPECT_FALSE(p->tog_Ad->gameObject()->activeSelf());
    EXPECT_TRUE(p->tog_Use->isOn());
    // With the advertisement toggle hidden, the remaining one takes a position of its own.
    EXPECT_EQ(p->tog_Use->rectTransform()->anchoredPosition, (engine::Vector2{0, 11.5f}));
    EXPECT_EQ(p->text_Info->text, "Add 30 seconds?");
}

TEST_F(ResurrectionPopupTest, PayingWithABoostOrDiamonds) {
    // Stock and diamonds before and after the payment; analytics says whether a boost_use report
    // is expected, which is so only when a boost was spent.
    struct Case {
        const char* name;
        int owned;
        int diamonds;
        int ownedAfter;
        int diamondsAfter;
        bool analytics;
    };
    // Two boosts become one and no diamonds are needed. Having exactly the price is enough and
    // leaves 0. With 1 boost and 100 diamonds the boost goes first, leaving 0 and 100.
    const Case cases[] = {
        {"owned boost", 2, 0, 1, 0, true},
        {"exactly the price", 0, ResurrectionPopup::kDiamondPrice, 0, 0, false},
        {"boost before diamonds", 1, 100, 0, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events and analytics pile up over the rounds, so both are emptied to keep the counts
        // below per payment.
        events.clear();
        rig.analytics.Clear();
        SetTier({.coin = 50, .timeLimit = 60});
        boosts().moreTimeCount = c.owned;
        save().AccountData.diamonds = c.diamonds;
        logic().ShowResurrectionAd();
        ResurrectionPopup* p = Open(LoseType::MoreTime);
        ASSERT_TRUE(TapOk(p));
        // Stops short of the 0.3 s delay: a boost has granted its time by now, diamonds have not.
        // The next step brings the total to 1.0 s, when both have.
        rig.harness().StepSeconds(0.2);
        EXPECT_EQ(Count("ADD_TIME 30"), c.owned > 0 ? 1u : 0u) << "diamonds wait 0.3 s for the top bar";
        rig.harness().StepSeconds(0.8);
        EXPECT_EQ(Count("ADD_TIME 30"), 1u);
        EXPECT_EQ(Count("RESUME"), 1u);
        EXPECT_EQ(Count("TOP_HIDE_ALL"), 1u);
        // Only a diamond payment changes the balance in the top bar, so only that one asks for a
        // refresh.
        EXPECT_EQ(Count("REFRESH_ACCOUNT"), c.owned > 0 ? 0u : 1u);
        EXPECT_EQ(Popup("ResurrectionPopup"), nullptr) << "closed";
        // Read back through FromFiles and not from save(), so the check covers what was stored and
        // not just the values in memory.
        EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.boostData->moreTimeCount; }),
                  c.ownedAfter);
        EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.diamonds; }), c.diamondsAfter);
        bool reported = false;
        // With a start position of 0, rfind matches only at the beginning of the entry, so this is
        // a prefix test.
        for (const auto& e : rig.Umeng()) reported |= e.rfind("boost_use", 0) == 0;
        EXPECT_EQ(reported, c.analytics);
    }
}

TEST_F(ResurrectionPopupTest, TooFewDiamondsOpensTheDiamondOfferAndComesBack) {
    SetTier({.coin = 50, .timeLimit = 60});
    boosts().moreTimeCount = 0;
    // One diamond short. Together with the row for exactly the price above, this pins the limit
    // from both sides.
    save().AccountData.diamonds = ResurrectionPopup::kDiamondPrice - 1;
    logic().ShowResurrectionAd();
    ResurrectionPopup* p = Open(LoseType::MoreTime);
    ASSERT_TRUE(TapOk(p));
    rig.Step();
    engine::GameObject* shop = Popup("BuyDiamondPopup");
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(events.empty() || Count("ADD_TIME 30") == 0);
    // Lets the diamond offer finish opening before it is closed.
    rig.harness().StepSeconds(1.0);
    shop->GetComponent<PopupBase>()->ChainClose();
    rig.harness().StepSeconds(1.0);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_TRUE(p->tog_Use->isOn()) << "the same choice";
    EXPECT_FALSE(p->tog_Ad->gameObject()->activeSelf());
    // Neither the failed attempt nor the return may cost anything.
    EXPECT_EQ(save().AccountData.diamonds, ResurrectionPopup::kDiamondPrice - 1);
    // Diamonds bought meanwhile: the same OK now buys the chance.
    save().AccountData.diamonds = 100;
    // The tap goes to the same popup object, which was hidden and not rebuilt.
    ASSERT_TRUE(TapOk(p));
    rig.harness().StepSeconds(1.0);
    EXPECT_EQ(Count("ADD_TIME 30"), 1u);
    EXPECT_EQ(save().AccountData.diamonds, 100 - ResurrectionPopup::kDiamondPrice);
}

TEST_F(ResurrectionPopupTest, WithoutTheDiamondOfferThePopupStays) {
    // Without its template the diamond offer cannot be created. Had the popup hidden itself or
    // left its mask up before finding that out, the player would have nothing left to tap.
    RemoveTemplate("BuyDiamondPopup");
    SetTier({.coin = 50, .timeLimit = 60});
    boosts().moreTimeCount = 0;
    save().AccountData.diamonds = 0;
    logic().ShowResurrectionAd();
    ResurrectionPopup* p = Open(LoseType::MoreTime);
    ASSERT_TRUE(TapOk(p));
    rig.Step();
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_FALSE(p->mask->activeSelf()) << "still usable";
}

TEST_F(ResurrectionPopupTest, OneAdvertisementRewardGivesOneChance) {
    rig.ReadyAdvertisement();
    SetTier({.coin = 50, .timeLimit = 60});
    ResurrectionPopup* p = Open(LoseType::MoreTime);
    ASSERT_TRUE(TapOk(p));
    rig.Step();
    // Earning comes before closing, and the popup hands over the chance only for an earned reward.
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    // Taps while the reward is handed over and the popup closes.
    for (int i = 0; i < 5; ++i) {
        // Whether these taps land is left open; what matters is that they bring no second ADD_TIME
        // or RESUME.
        TapOk(p);
        rig.Step();
    }
    rig.harness().StepSeconds(1.0);
    EXPECT_EQ(Count("ADD_TIME 30"), 1u);
    EXPECT_EQ(Count("RESUME"), 1u);
    EXPECT_TRUE(logic().IsShowedAd);
    // This test does not set the stock, so 3 is the number the rig starts with.
    EXPECT_EQ(boosts().moreTimeCount, 3) << "the advertisement costs no boost";
    EXPECT_EQ(Popup("ResurrectionPopup"), nullptr);
    bool reported = false;
    for (const auto& e : rig.Umeng()) reported |= e.find("ad_fail_time") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(ResurrectionPopupTest, AnAdvertisementClosedEarlyLeavesTheChoice) {
    rig.ReadyAdvertisement();
    SetTier({.coin = 50, .timeLimit = 60});
    ResurrectionPopup* p = Open(LoseType::MoreTime);
    ASSERT_TRUE(TapOk(p));
    rig.Step();
    // No reward was earned, so the popup must stay open, grant nothing and lift its mask for
    // another try.
    rig.ads.Close(0);
    rig.Step(2);
    EXPECT_TRUE(events.empty() || Count("ADD_TIME 30") == 0);
    EXPECT_FALSE(p->mask->activeSelf());
    EXPECT_NE(Popup("ResurrectionPopup"), nullptr);
}

TEST_F(ResurrectionPopupTest, GivingUpLeadsToTheDefeatOrTheBoosterPack) {
    // The level counts from 0; keyBought puts the key of this level and tier into the list of
    // packs taken, and next names the popup expected after giving up.
    struct Case {
        const char* name;
        int level;
        bool keyBought;
        const char* next;
    };
    // Level 6 goes straight to the defeat. Level 7 gets the pack first, unless "7-1" is already
    // recorded, and then it also goes to the defeat.
    const Case cases[] = {
        {"below the pack's level", 6, false, "LosePopup"},
        {"from the pack's level", 7, false, "BoosterPackPopup"},
        {"pack taken for this level and tier", 7, true, "LosePopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        SetLevel(c.level, 1);
        auto& bought = save().GiftData.boughtBoostPackLevels;
        // Empties the optional itself and not just its list, so the has_value check below shows
        // that giving up fills it in even where no pack was taken.
        bought.reset();
        if (c.keyBought) bought = std::vector<std::string>{std::to_string(c.level) + "-1"};
        SetTier({.coin = 50, .timeLimit = 60});
        ResurrectionPopup* p = Open(LoseType::MoreTime);
        ASSERT_TRUE(Tap(p->btn_Close->gameObject()));
        // A short wait is enough: the popup is gone and its successor is there without a second
        // tap.
        rig.harness().StepSeconds(0.1);
        EXPECT_EQ(Popup("ResurrectionPopup"), nullptr);
        ASSERT_NE(Popup(c.next), nullptr);
        // Only the pack carries this component, so the key is checked in that round alone.
        if (auto* pack = Popup(c.next)->GetComponent<BoosterPackPopup>()) {
            EXPECT_EQ(pack->key, std::to_string(c.level) + "-1") << "the key the pack records when taken";
        }
        EXPECT_EQ(Count("TOP_HIDE_ALL"), 1u);
        EXPECT_EQ(Count("RESUME"), 0u) << "the tier stays paused";
        EXPECT_TRUE(save().GiftData.boughtBoostPackLevels.has_value());
        // Either popup may be open depending on the row; it is removed so the next round cannot
        // find it by name.
        for (const char* name : {"LosePopup", "BoosterPackPopup"})
            if (engine::GameObject* go = Popup(name)) engine::Destroy(go);
        rig.Step();
    }
    // Reads the level set by the last row, 7, with tier part 1.
    EXPECT_EQ(ResurrectionPopup::PackKey(), "7-1") << "level and tiers done, both from 0";
}

TEST_F(ResurrectionPopupTest, TheJuicyOfferGrantsAndComesBack) {
    SetTier({.coin = 50, .timeLimit = 60});
    // Starts from fresh offer data, so the flags set below are the only ones taken.
    save().GiftData.juicyFruitData.emplace();
    JuicyFruitData& juicy = *save().GiftData.juicyFruitData;
    // Marks offers 1 to 4 as taken. With isLastRewarded set as well, the random pick has a single
    // candidate and the test can expect index 0.
    for (int i = 1; i < 5; ++i) (*juicy.rewardList)[static_cast<size_t>(i)] = true;
    juicy.isLastRewarded = true;  // only offer 0 is left
    save().AccountData.diamonds = 0;
    ResurrectionPopup* p = Open(LoseType::MoreTime);
    EXPECT_TRUE(p->juicyBar->activeSelf());
    EXPECT_EQ(p->randomGoodsIndex, 0);
    ASSERT_TRUE(Tap(p->btn_BuyJuicy->gameObject()));
    rig.Step();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    engine::GameObject* reward = Popup("RewardPopup");
    ASSERT_NE(reward, nullptr);
    // From 0 to 800 before the claim is tapped: the goods are granted when the reward popup is set
    // up, not when it is claimed.
    EXPECT_EQ(save().AccountData.diamonds, 800);
    EXPECT_TRUE(save().GiftData.isBought);
    // The reward popup masks its buttons for a little over a second while it opens; a tap before
    // that would miss.
    rig.harness().StepSeconds(1.5);
    ASSERT_TRUE(Tap(reward->FindDeep("btn_Claim")));
    // Covers the closing of the reward popup and the return of this one, which then finds no offer
    // left and hides the bar.
    rig.harness().StepSeconds(2.0);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_FALSE(p->juicyBar->activeSelf()) << "every offer taken";
    EXPECT_TRUE(rig.FromFiles([](SaveManager& s) { return s.GiftData.juicyFruitData->IsAllRewarded(); }));
}

}  // namespace
