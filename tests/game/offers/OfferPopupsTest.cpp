/*
 * Plays the diamond, energy, boost and streak offers inside the offer rig. A test sets up the
 * save, opens a popup, calls its click handlers as taps, then checks the save, the recorded events
 * and what is left under the canvas. Purchases are checked in two stages: the grant is in the save
 * at once, while completions and level events wait for Claim(). Table rows share one rig, so they
 * set the values they depend on and clear away popups that would confuse the next row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MyFramework/MySlider.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/offers/OfferRig.h"
#include "services/AdLoading.h"
#include "ui/offers/BoosterPackPopup.h"
#include "ui/offers/BoostersSalesPopup.h"
#include "ui/offers/BuyDiamondPopup.h"
#include "ui/offers/BuyEnergyPopup.h"
#include "ui/offers/OfferComponents.h"
#include "ui/offers/Offers.h"
#include "ui/offers/ShopPanel.h"
#include "ui/offers/StreakCutPopup.h"

namespace {

using OfferPopupsTest = OfferRig;

// --- diamond offer -------------------------------------------------------------------------

TEST_F(OfferPopupsTest, DiamondOfferRotatesOncePerOpening) {
    // saved is the stored index, shown the entry the popup picks, and next the index it stores
    // while opening. With three entries, 2 shows the third and wraps to 0, while 7 and -3 both
    // show entry 0 and store 1.
    struct Case {
        int saved;
        int shown, next;
        const char* reward;
    };
    const Case cases[] = {
        {0, 0, 1, "250"},  {1, 1, 2, "2000"},
        {2, 2, 0, "1000"}, {7, 0, 1, "250"},  // an index no entry has reads as the first
        {-3, 0, 1, "250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        save().GiftData.diamondSaleIndex = c.saved;
        auto* p = Open<BuyDiamondPopup>("BuyDiamondPopup");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->currIndex, c.shown);
        EXPECT_EQ(p->text_Reward->text, c.reward);
        EXPECT_EQ(save().GiftData.diamondSaleIndex, c.next);
        // The popup is removed and a frame run before the next opening, so no two offers are open
        // together.
        engine::Destroy(p->gameObject());
        rig.Step();
    }
    // Four openings in a row from 0: 0, 1, 2, then 0 again.
    save().GiftData.diamondSaleIndex = 0;
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        auto* p = Open<BuyDiamondPopup>("BuyDiamondPopup");
        ASSERT_NE(p, nullptr);
        shown.push_back(p->currIndex);
        // The wrap happens during the third opening itself, not when the fourth reads the index.
        if (i == 2) {
            EXPECT_EQ(save().GiftData.diamondSaleIndex, 0);
        }
        engine::Destroy(p->gameObject());
        rig.Step();
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(OfferPopupsTest, DiamondOfferGrantsTheEntryShown) {
    // index picks the rotating entry sold by the first button. fixed taps the second button
    // instead: at index 1 that grants 500 diamonds and 30 minutes of life, not the 2000 diamonds
    // of the rotating entry.
    struct Case {
        int index;
        bool fixed;
        int diamonds, lifeMinutes;
    };
    const Case cases[] = {{0, false, 250, 0}, {1, false, 2000, 0}, {2, false, 1000, 0}, {1, true, 500, 30}};
    for (const Case& c : cases) {
        // Packs the row into one number for the failure message: 11 is index 1 with the fixed
        // offer, 20 is index 2 without it.
        SCOPED_TRACE(c.index * 10 + c.fixed);
        save().GiftData.diamondSaleIndex = c.index;
        save().GiftData.isBought = false;
        const int before = save().AccountData.diamonds;
        const int life = boosts().infiniteEnergy;
        int backs = 0;
        // Opened with no frame run, so the completion is set before the popup's first frame.
        auto* p = Open<BuyDiamondPopup>("BuyDiamondPopup", 0);
        ASSERT_NE(p, nullptr);
        p->SetComplete([&] { ++backs; });
        rig.Step();
        // Drops what opening the popup raised, so the count of TOP_HIDE_ALL below covers the
        // purchase alone.
        events.clear();
        // Two taps in one frame take the entry once.
        if (c.fixed) {
            p->OnBuy2Click();
            p->OnBuy2Click();
            // The other button is tapped as well: once one entry is taken, neither button may sell
            // again.
            p->OnBuy1Click();
        } else {
            p->OnBuy1Click();
            p->OnBuy1Click();
        }
        rig.Step(2);
        EXPECT_EQ(Find("BuyDiamondPopup(Clone)"), nullptr);
        EXPECT_EQ(Rewards().size(), 1u);
        EXPECT_EQ(save().AccountData.diamonds, before + c.diamonds);
        // For whole numbers this means at least life, so no purchase may shorten the infinite
        // energy. The next check wants a rise exactly in the row that grants minutes.
        EXPECT_GT(boosts().infiniteEnergy, life - 1);
        EXPECT_EQ(boosts().infiniteEnergy > life, c.lifeMinutes > 0);
        EXPECT_TRUE(save().GiftData.isBought);
        EXPECT_EQ(Count("TOP_HIDE_ALL"), 1);
        EXPECT_EQ(backs, 0) << "the opener comes back with the claim";
        Claim();
        EXPECT_EQ(backs, 1);
    }
}

TEST_F(OfferPopupsTest, DiamondOfferFliesOnlyOutsideALevel) {
    for (bool inLevel : {false, true}) {
        // Set before the popup opens, as the reward made by the purchase takes its
        // canShowTotalReward from being in a level or not.
        values().IsInGaming = inLevel;
        auto* p = Open<BuyDiamondPopup>("BuyDiamondPopup");
        ASSERT_NE(p, nullptr);
        p->OnBuy2Click();
        rig.Step();
        ASSERT_NE(Reward(), nullptr);
        EXPECT_EQ(Reward()->canShowTotalReward, !inLevel);
        // Claims the reward so that it is out of the way before the next round opens its own.
        Claim();
    }
}

TEST_F(OfferPopupsTest, DiamondOfferCloseHandsBackOrAnimates) {
    // There are two ways out. With a completion the popup is gone after one frame and the
    // completion has run once, despite the second tap. Without one it reports IsClosing first and
    // disappears within half a second.
    int backs = 0;
    auto* p = Open<BuyDiamondPopup>("BuyDiamondPopup", 0);
    p->SetComplete([&] { ++backs; });
    rig.harness().StepSeconds(1.5);
    events.clear();
    p->OnCloseClick();
    p->OnCloseClick();
    rig.Step();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(Find("BuyDiamondPopup(Clone)"), nullptr) << "destroyed at once";

    p = Open<BuyDiamondPopup>("BuyDiamondPopup");
    rig.harness().StepSeconds(1.5);
    events.clear();
    p->OnCloseClick();
    EXPECT_TRUE(p->IsClosing());
    rig.harness().StepSeconds(0.5);
    EXPECT_EQ(Find("BuyDiamondPopup(Clone)"), nullptr);
    EXPECT_TRUE(events.empty()) << "the top bars stay as they are";
}

TEST_F(OfferPopupsTest, DiamondOfferWithFewerThanThreeEntriesIsATemplateError) {
    namespace fs = std::filesystem;
    // Works in the rig's temporary copy of the assets, so the real template is not touched.
    const fs::path dir = stubs.root / "prefabs/popups";
    std::ifstream in(dir / "BuyDiamondPopup.json");
    std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = json.find("\"diamondSales\"");
    ASSERT_NE(at, std::string::npos);
    // Takes the first brackets after the key, which holds only while no entry of diamondSales
    // contains an array of its own.
    const auto open = json.find('[', at), close = json.find(']', at);
    fs::remove(dir / "Short.json");
    // Writes the template again with its list cut down to one entry. The unnamed stream closes at
    // the end of the statement, so the file is complete before LoadTemplate reads it.
    std::ofstream(dir / "Short.json")
        << json.substr(0, open) << R"([{"caption": "diamond_sale_0", "diamondReward": 1}])"
        << json.substr(close + 1);
    std::string error;
    EXPECT_EQ(db.LoadTemplate("prefabs/popups/Short", &error), nullptr);
    // The message has to name the field, so that whoever edits the template can find the short
    // list.
    EXPECT_NE(error.find("diamondSales"), std::string::npos) << error;
}

// --- energy --------------------------------------------------------------------------------

TEST_F(OfferPopupsTest, EnergyRefill) {
    // A refill costs 50 diamonds and fills the counter to 5 whatever was left: 0 energy with 120
    // diamonds becomes 5 with 70. With 49 or 10 diamonds nothing is spent and the shop opens
    // instead.
    struct Case {
        int energy, diamonds;
        int energyAfter, diamondsAfter;
        bool shop;
    };
    const Case cases[] = {
        {2, 50, 5, 0, false}, {0, 120, 5, 70, false}, {0, 49, 0, 49, true}, {4, 10, 4, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + "/" + std::to_string(c.diamonds));
        save().AccountData.energy = c.energy;
        save().AccountData.diamonds = c.diamonds;
        int backs = 0;
        // No frame runs before SetComplete, so the completion is known from the popup's first
        // frame on.
        auto* p = Open<BuyEnergyPopup>("BuyEnergyPopup", 0);
        ASSERT_NE(p, nullptr);
        p->SetComplete([&] { ++backs; });
        rig.Step();
        EXPECT_EQ(p->text_Energy->text, std::to_string(c.energy));
        events.clear();
        p->OnRefillClick();
        p->OnRefillClick();  // the second tap of a double tap
        rig.Step(2);
        EXPECT_EQ(Find("BuyEnergyPopup(Clone)"), nullptr);
        EXPECT_EQ(save().AccountData.diamonds, c.diamondsAfter);
        EXPECT_EQ(save().AccountData.energy, c.energyAfter);
        ShopPanel* shop = canvas->GetComponentInChildren<ShopPanel>();
        // Asserted in both directions: the shop must be there when diamonds are short and must not
        // appear after a paid refill.
        ASSERT_EQ(shop != nullptr, c.shop);
        if (c.shop) {
            EXPECT_TRUE(Rewards().empty());
            shop->OnCloseClick();
            rig.Step();
            EXPECT_EQ(backs, 1) << "the shop runs the energy popup's completion";
            // The shop has a completion to run, so it does not also ask for the default top bars.
            EXPECT_EQ(Count("TOP_SHOW_DEFAULT"), 0);
        } else {
            EXPECT_EQ(Rewards().size(), 1u);
            EXPECT_EQ(Count("REFRESH_ACCOUNT"), 1);
            // A second SaveManager reads the stored state, so a grant that only reached memory
            // would show up here.
            SaveManager files;
            EXPECT_EQ(files.AccountData.diamonds, c.diamondsAfter) << "saved with the grant";
            Claim();
            // The first refresh comes with the purchase, the second with the claim.
            EXPECT_EQ(Count("REFRESH_ACCOUNT"), 2);
            EXPECT_EQ(backs, 1);
        }
    }
}

TEST_F(OfferPopupsTest, EnergyRefillIsOffAtAFullCounter) {
    // A counter of 5 is full. OnRefillClick is called directly, past the disabled button, to show
    // that the handler checks the counter too: no diamonds go and the popup stays open.
    save().AccountData.energy = 5;
    save().AccountData.diamonds = 500;
    auto* p = Open<BuyEnergyPopup>("BuyEnergyPopup");
    EXPECT_FALSE(p->btn_Refill->interactable);
    p->OnRefillClick();
    rig.Step(2);
    EXPECT_EQ(save().AccountData.diamonds, 500);
    EXPECT_TRUE(Rewards().empty());
    EXPECT_NE(Find("BuyEnergyPopup(Clone)"), nullptr);
}

TEST_F(OfferPopupsTest, EnergyForAnAdvertisement) {
    // The advertisement has to be ready before the tap; EnergyAdvertisementNotReady covers the tap
    // without it.
    rig.ReadyAdvertisement();
    save().AccountData.energy = 1;
    int backs = 0;
    auto* p = Open<BuyEnergyPopup>("BuyEnergyPopup", 0);
    p->SetComplete([&] { ++backs; });
    rig.Step();
    p->OnAdClick();
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    // The reward is earned before the advertisement closes. Closing alone grants nothing, as
    // EnergyAdvertisementClosedEarly shows.
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    rig.harness().StepSeconds(0.1);
    EXPECT_FALSE(AdLoading::IsShowing());
    EXPECT_EQ(Find("BuyEnergyPopup(Clone)"), nullptr);
    // An advertisement is worth one energy, 1 to 2, not a full refill.
    EXPECT_EQ(save().AccountData.energy, 2);
    bool reported = false;
    // Looks for the name anywhere in each record, so the rest of the record can change without
    // breaking the test.
    for (const auto& e : rig.Umeng()) reported = reported || e.find("ad_energy") != std::string::npos;
    EXPECT_TRUE(reported);
    Claim();
    EXPECT_EQ(backs, 1);
}

TEST_F(OfferPopupsTest, EnergyAdvertisementNotReady) {
    save().AccountData.energy = 1;
    auto* p = Open<BuyEnergyPopup>("BuyEnergyPopup");
    p->OnAdClick();
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing()) << "the tip";
    // Two seconds pass after the tip, to show that no late grant or close follows it.
    rig.harness().StepSeconds(2);
    EXPECT_NE(Find("BuyEnergyPopup(Clone)"), nullptr);
    EXPECT_TRUE(Rewards().empty());
    EXPECT_EQ(save().AccountData.energy, 1);
}

TEST_F(OfferPopupsTest, EnergyAdvertisementClosedEarly) {
    rig.ReadyAdvertisement();
    save().AccountData.energy = 1;
    auto* p = Open<BuyEnergyPopup>("BuyEnergyPopup");
    p->OnAdClick();
    rig.Step();
    // Closed without EarnReward, so the popup has to stay open for another try and the energy
    // stays at 1.
    rig.ads.Close(0);
    rig.Step(2);
    EXPECT_FALSE(AdLoading::IsShowing());
    EXPECT_NE(Find("BuyEnergyPopup(Clone)"), nullptr);
    EXPECT_TRUE(Rewards().empty());
    EXPECT_EQ(save().AccountData.energy, 1);
}

TEST_F(OfferPopupsTest, EnergyClose) {
    // The grand sale comes up only outside a level with neither energy nor infinite energy left,
    // and it wins over a completion, which is then not run. In the other rows the completion
    // decides: with one, it runs and the popup goes at once; without one, the close is animated
    // and the default top bars return.
    struct Case {
        const char* name;
        int energy, infinite;
        bool inLevel, withCompletion;
        bool grandSale, animated;
    };
    const Case cases[] = {
        {"map, no energy", 0, 0, false, false, true, false},
        {"map, no energy, with completion", 0, 0, false, true, true, false},
        {"level, no energy", 0, 0, true, false, false, true},
        {"level, no energy, with completion", 0, 0, true, true, false, false},
        {"infinite energy", 0, 300, false, false, false, true},
        {"energy left", 2, 0, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowStub::calls.clear();
        save().AccountData.energy = c.energy;
        boosts().infiniteEnergy = c.infinite;
        values().IsInGaming = c.inLevel;
        // Bare objects with the names of the popups that the grand sale clears away. The other
        // ways of closing have to leave them alone.
        for (const char* n : {"LevelPopup", "PlayPopup"})
            engine::GameObject::Create(std::string(n) + "(Clone)", canvas);
        int backs = 0;
        auto* p = Open<BuyEnergyPopup>("BuyEnergyPopup", 0);
        const engine::Ref<BuyEnergyPopup> popup = p;  // a plain close destroys it at once
        if (c.withCompletion) p->SetComplete([&] { ++backs; });
        rig.harness().StepSeconds(1.5);
        events.clear();
        p->OnCloseClick();
        rig.Step();
        EXPECT_EQ(Find("GrandSalePopup(Clone)") != nullptr, c.grandSale);
        EXPECT_EQ(Find("LevelPopup(Clone)") == nullptr, c.grandSale);
        EXPECT_EQ(Find("PlayPopup(Clone)") == nullptr, c.grandSale);
        EXPECT_EQ(backs, c.withCompletion && !c.grandSale ? 1 : 0);
        // The Ref is tested before IsClosing is asked, because after a plain close the popup no
        // longer exists.
        EXPECT_EQ(popup && popup->IsClosing(), c.animated);
        EXPECT_EQ(Count("TOP_SHOW_DEFAULT"), c.animated ? 1 : 0);
        rig.harness().StepSeconds(0.5);
        EXPECT_EQ(Find("BuyEnergyPopup(Clone)"), nullptr);
        // Removes what this row left under the canvas; otherwise the next row would find an old
        // popup by name and judge its own close by it.
        for (const char* n : {"GrandSalePopup(Clone)", "LevelPopup(Clone)", "PlayPopup(Clone)"})
            if (engine::GameObject* go = Find(n)) engine::Destroy(go);
        rig.Step();
    }
}

TEST_F(OfferPopupsTest, EnergyCloseWithoutTheGrandSaleStillCloses) {
    // With the template gone the popup cannot hand over to the grand sale. It must still close,
    // and the log must name what could not be opened.
    std::filesystem::remove(stubs.root / "prefabs/popups/GrandSalePopup.json");
    save().AccountData.energy = 0;
    boosts().infiniteEnergy = 0;
    fwtest::LogCapture log(false);
    auto* p = Open<BuyEnergyPopup>("BuyEnergyPopup");
    rig.harness().StepSeconds(1.5);
    p->OnCloseClick();
    rig.harness().StepSeconds(0.5);
    EXPECT_EQ(Find("BuyEnergyPopup(Clone)"), nullptr);
    EXPECT_TRUE(log.Contains("GrandSalePopup"));
}

TEST_F(OfferPopupsTest, StartScreenOffersEnergyThroughTheSeam) {
    // Fills the openEnergyPopup service. The test then opens the popup through that service alone,
    // without naming the popup class.
    ConnectOfferServices(gm());
    save().AccountData.energy = 0;
    boosts().infiniteEnergy = 0;
    ASSERT_TRUE(gm().services().openEnergyPopup);
    gm().services().openEnergyPopup();
    rig.Step();
    // No scene canvas in this rig: the popup has no parent, which is still the popup.
    EXPECT_FALSE(canvas->Find("BuyEnergyPopup(Clone)") == nullptr &&
                 !engine::GameObject::FindInScenes("BuyEnergyPopup(Clone)"));
}

// --- boost sale ----------------------------------------------------------------------------

TEST_F(OfferPopupsTest, BoostSaleKindsAndPrices) {
    // count points at the BoostData member that stores the kind, so one loop body can set and
    // check it through boosts().*c.count.
    struct Case {
        BoostType type;
        const char* name;
        int price;
        int BoostData::*count;
    };
    const Case cases[] = {
        {BoostType::UltraCooker, "Burn-Proofer", 50, &BoostData::ultraCookerCount},
        {BoostType::InstantCook, "Fast Cook", 50, &BoostData::instantCookCount},
        {BoostType::DoublePrice, "Double Sales", 50, &BoostData::doublePriceCount},
        {BoostType::ComboTwist, "Freezer", 50, &BoostData::comboTwisterCount},
        {BoostType::AutoFeed, "Cook Helper", 75, &BoostData::autoFeedCount},
        {BoostType::Cake, "Cake", 38, &BoostData::magicLollipopCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boosts().*c.count = 4;
        // Exactly the price, so a single purchase has to end at 0 diamonds.
        save().AccountData.diamonds = c.price;
        auto* p = Open<BoostersSalesPopup>("BoostersSalesPopup", 0);
        // The kind is set by name and before the first frame, so the name, price and count checked
        // below belong to this kind.
        ASSERT_TRUE(Offers::Call(p->gameObject(), "SetBoostType", c.type)) << "callable by name";
        rig.Step();
        EXPECT_EQ(p->text_Name->text, c.name);
        EXPECT_EQ(p->cost, c.price);
        EXPECT_EQ(p->btn_BuyDiamond->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
                  std::to_string(c.price));
        EXPECT_EQ(p->text_boostCount->text, "4");
        rig.harness().StepSeconds(1.5);
        p->OnBuyDiamondClick();
        p->OnBuyDiamondClick();
        rig.Step();
        EXPECT_EQ(save().AccountData.diamonds, 0);
        // A sale adds three: 4 becomes 7, and the second tap adds nothing.
        EXPECT_EQ(boosts().*c.count, 7);
        // The sale only hides while its reward is up. It is not destroyed, so p stays valid and
        // the claim can bring it back.
        EXPECT_FALSE(p->gameObject()->activeSelf());
        Claim();
        EXPECT_TRUE(p->gameObject()->activeSelf()) << "back after the claim";
        // The label counts up after the return, so it needs a little time before it reads 7.
        rig.harness().StepSeconds(0.4);
        EXPECT_EQ(p->text_boostCount->text, "7") << "counted up";
        engine::Destroy(p->gameObject());
        rig.Step();
    }
}

TEST_F(OfferPopupsTest, BoostSaleShortOfDiamondsOpensTheDiamondOffer) {
    // One diamond short of the 75 that AutoFeed costs, which is the closest case to a sale that
    // must still be refused.
    save().AccountData.diamonds = 74;
    auto* p = Open<BoostersSalesPopup>("BoostersSalesPopup", 0);
    p->SetBoostType(BoostType::AutoFeed);
    rig.harness().StepSeconds(1.5);
    p->OnBuyDiamondClick();
    rig.Step();
    EXPECT_EQ(save().AccountData.diamonds, 74);
    EXPECT_EQ(boosts().autoFeedCount, 0);
    auto* offer = canvas->GetComponentInChildren<BuyDiamondPopup>();
    ASSERT_NE(offer, nullptr);
    // The sale hides behind the diamond offer instead of closing; closing that offer shows it
    // again with nothing bought.
    EXPECT_FALSE(p->gameObject()->activeSelf());
    rig.harness().StepSeconds(1.5);
    offer->OnCloseClick();
    rig.Step();
    EXPECT_TRUE(p->gameObject()->activeSelf());
}

TEST_F(OfferPopupsTest, BoostSalePackAndClose) {
    // The pack grants 10 of the kind shown, 150 diamonds and 30 minutes of infinite energy, which
    // is kept in seconds: 30 * 60 = 1800. Boosts and energy are compared with fixed totals, so the
    // test relies on the rig starting with none of either.
    auto* p = Open<BoostersSalesPopup>("BoostersSalesPopup", 0);
    p->SetBoostType(BoostType::Cake);
    rig.harness().StepSeconds(1.5);
    const int diamonds = save().AccountData.diamonds;
    save().GiftData.isBought = false;
    p->OnBuyClick();
    p->OnBuyClick();
    rig.Step();
    EXPECT_EQ(Rewards().size(), 1u);
    EXPECT_EQ(boosts().magicLollipopCount, 10);
    EXPECT_EQ(save().AccountData.diamonds, diamonds + 150);
    EXPECT_EQ(boosts().infiniteEnergy, 30 * 60);
    EXPECT_TRUE(save().GiftData.isBought);
    Claim();
    rig.harness().StepSeconds(1.5);
    events.clear();
    p->OnCloseClick();
    p->OnCloseClick();
    rig.Step();
    // Compares the whole list, so each event must come once and in this order even though close
    // was tapped twice.
    EXPECT_EQ(events, (std::vector<std::string>{"TOP_HIDE_ALL", "SHOW_HIDED_POPUP"}));
    EXPECT_EQ(Find("BoostersSalesPopup(Clone)"), nullptr);
}

TEST_F(OfferPopupsTest, BoostSaleOfAnotherKindSellsNothing) {
    fwtest::LogCapture log(false);
    // More than any price in the table of kinds, so a refusal cannot come from a lack of diamonds.
    const int diamonds = save().AccountData.diamonds = 500;
    auto* p = Open<BoostersSalesPopup>("BoostersSalesPopup", 0);
    // MoreTime is not among the kinds on sale, so both buttons must leave the save alone and only
    // log the refusal.
    p->SetBoostType(BoostType::MoreTime);
    rig.harness().StepSeconds(1.5);
    p->OnBuyDiamondClick();
    p->OnBuyClick();
    rig.Step();
    EXPECT_TRUE(Rewards().empty());
    EXPECT_EQ(save().AccountData.diamonds, diamonds);
    EXPECT_TRUE(log.Contains("not for sale"));
}

// --- booster pack --------------------------------------------------------------------------

TEST_F(OfferPopupsTest, BoosterPackResumesTheLevel) {
    // Each lose type sells its own boost and resumes the level with its own event. count is the
    // member that holds the boost, and event is the text the rig records.
    struct Case {
        LoseType type;
        int BoostData::*count;
        const char* event;
    };
    const Case cases[] = {{LoseType::MoreTime, &BoostData::moreTimeCount, "ADD_TIME 30"},
                          {LoseType::MoreCustomer, &BoostData::moreCustomerCount, "ADD_CUSTOMER 3"},
                          {LoseType::MoreChance, &BoostData::extraChanceCount, "ADD_CHANCE"}};
    values().IsInGaming = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        boosts().*c.count = 0;
        // Clears the list of levels, so the single "7-1" expected below can only come from this
        // row, and the purchase has to work with no list yet.
        save().GiftData.boughtBoostPackLevels.reset();
        const int diamonds = save().AccountData.diamonds;
        engine::GameObject* go = Util::CreatePopup("BoosterPackPopup", canvas);
        // Both values are handed over by name before the first frame, with no need for the popup's
        // type.
        ASSERT_TRUE(Offers::Call(go, "SetLoseType", c.type, 4));
        ASSERT_TRUE(Offers::Call(go, "SetLevelStr", std::string("7-1")));
        rig.harness().StepSeconds(1.5);
        auto* p = go->GetComponent<BoosterPackPopup>();
        events.clear();
        p->OnBuyClick();
        p->OnBuyClick();
        rig.Step(2);
        EXPECT_EQ(Find("BoosterPackPopup(Clone)"), nullptr);
        ASSERT_EQ(Rewards().size(), 1u);
        EXPECT_FALSE(Reward()->canShowTotalReward);
        EXPECT_EQ(save().AccountData.diamonds, diamonds + 480);
        // The pack holds six of the boost. The claim uses one at once to save the level, which
        // leaves five.
        EXPECT_EQ(boosts().*c.count, 6);
        EXPECT_EQ(*save().GiftData.boughtBoostPackLevels, std::vector<std::string>{"7-1"});
        EXPECT_TRUE(events.empty()) << "the level waits for the claim";
        Claim();
        EXPECT_EQ(boosts().*c.count, 5);
        // The boost reaches the level before the level is resumed, so play does not go on without
        // it.
        EXPECT_EQ(events, (std::vector<std::string>{c.event, "GAME_PAUSE_COUNTINUE 0"}));
        SaveManager files;
        // The boost that was used must be gone from the stored save as well; a stored 6 would hand
        // it back at the next start.
        EXPECT_EQ((*files.AccountData.boostData).*c.count, 5);
        EXPECT_EQ(*files.GiftData.boughtBoostPackLevels, std::vector<std::string>{"7-1"});
    }
}

TEST_F(OfferPopupsTest, BoosterPackCloseLeadsToDefeatOrTheStreakWarning) {
    struct Case {
        const char* name;
        std::optional<StreakChallengeData> streak;
        const char* choice;  // on the warning: "keep", "quit" or none
        std::vector<std::string> calls;
    };
    StreakChallengeData running;
    running.currentCount = 5;
    StreakChallengeData over = running;
    // A start 67 hours back puts the streak past its end, so its count of 5 no longer calls for a
    // warning.
    over.startTime = RecordClock::Now().AddSeconds(-67 * 3600.0);
    StreakChallengeData none = running;
    none.currentCount = 0;
    const Case cases[] = {
        {"no streak", std::nullopt, nullptr, {"LosePopup(Clone) SetLoseInfo 1 3"}},
        {"streak over", over, nullptr, {"LosePopup(Clone) SetLoseInfo 1 3"}},
        {"no wins yet", none, nullptr, {"LosePopup(Clone) SetLoseInfo 1 3"}},
        {"keep the streak", running, "keep", {"ResurrectionPopup(Clone) SetLoseType 1 3"}},
        {"quit the streak", running, "quit", {"LosePopup(Clone) SetLoseInfo 1 3"}},
    };
    values().IsInGaming = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowStub::calls.clear();
        // std::nullopt leaves the save with no streak record at all, which is a different case
        // from a record with a count of 0.
        save().GiftData.streakChallengeData = c.streak;
        auto* p = Open<BoosterPackPopup>("BoosterPackPopup", 0);
        p->SetLoseType(LoseType::MoreCustomer, 3);
        rig.harness().StepSeconds(1.5);
        p->OnCloseClick();
        rig.Step();
        if (c.choice) {
            // The pack waits hidden while the warning is open, since the choice made there decides
            // which popup comes next.
            EXPECT_FALSE(p->gameObject()->activeSelf());
            auto* warning = canvas->GetComponentInChildren<StreakCutPopup>();
            ASSERT_NE(warning, nullptr);
            rig.harness().StepSeconds(1.5);
            if (std::string(c.choice) == "keep")
                warning->OnKeepPlayingClick();
            else
                warning->OnQuitClick();
            rig.Step(2);
            EXPECT_EQ(Find("StreakCutPopup(Clone)"), nullptr);
            // Quitting sets the count to 0 and goes on to defeat. Keeping leaves the 5 wins and
            // leads to the resurrection popup.
            EXPECT_EQ(save().GiftData.streakChallengeData->currentCount,
                      std::string(c.choice) == "quit" ? 0 : 5);
        }
        rig.Step(2);
        // Compares the whole list, so a close that hands over twice fails as well.
        EXPECT_EQ(FlowStub::calls, c.calls);
        EXPECT_EQ(Find("BoosterPackPopup(Clone)"), nullptr);
        for (const char* n : {"LosePopup(Clone)", "ResurrectionPopup(Clone)"})
            if (engine::GameObject* go = Find(n)) engine::Destroy(go);
        rig.Step();
    }
}

// --- streak warning ------------------------------------------------------------------------

TEST_F(OfferPopupsTest, StreakWarningShowsTheCountAndHidesItsClose) {
    // The streak has to be in the save before the popup opens, since the count and the slider are
    // filled from it.
    StreakChallengeData s;
    s.currentCount = 8;
    save().GiftData.streakChallengeData = s;
    auto* p = Open<StreakCutPopup>("StreakCutPopup");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text_Current->text, "8");
    // The slider shows the count as a share of 17, so 8 stands at about 0.47.
    EXPECT_FLOAT_EQ(p->_Slider->Value(), 8.0f / 17);
    // With the close button hidden, the player has to choose between keeping and quitting.
    EXPECT_FALSE(p->btn_Close->gameObject()->activeSelf());
}

TEST_F(OfferPopupsTest, StreakWarningChoices) {
    // Quitting resets the streak and runs the quit callback, but not the completion that is set as
    // well. Keeping runs the completion if there is one; without one the popup resumes the level
    // itself and closes with its animation.
    struct Case {
        const char* name;
        bool keep, withCompletion;
        int backs, quits;
        bool resumed, reset, animated;
    };
    const Case cases[] = {
        {"quit", false, true, 0, 1, false, true, false},
        {"keep with completion", true, true, 1, 0, false, false, false},
        {"keep without completion", true, false, 0, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreakChallengeData s;
        s.currentCount = 5;
        save().GiftData.streakChallengeData = s;
        int backs = 0, quits = 0;
        engine::GameObject* go = Util::CreatePopup("StreakCutPopup", canvas);
        if (c.withCompletion) {
            ASSERT_TRUE(Offers::Call(go, "SetComplete", std::function<void()>([&] { ++backs; })));
        }
        ASSERT_TRUE(Offers::Call(go, "SetOnQuit", std::function<void()>([&] { ++quits; })));
        rig.harness().StepSeconds(1.5);
        auto* p = go->GetComponent<StreakCutPopup>();
        events.clear();
        if (c.keep) {
            p->OnKeepPlayingClick();
            // The other button is tapped in the same frame: the first choice stands and the second
            // must change nothing.
            p->OnQuitClick();
        } else {
            p->OnQuitClick();
            p->OnKeepPlayingClick();
        }
        rig.Step();
        EXPECT_EQ(backs, c.backs);
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(Count("GAME_PAUSE_COUNTINUE 0"), c.resumed ? 1 : 0);
        EXPECT_EQ(save().GiftData.streakChallengeData->currentCount, c.reset ? 0 : 5);
        EXPECT_EQ(save().GiftData.streakChallengeData->isQuitStreak, c.reset);
        // p is used only in the animated row, where the popup is still closing. In the others it
        // may already be destroyed after the step.
        if (c.animated) {
            EXPECT_TRUE(p->IsClosing());
        }
        rig.harness().StepSeconds(0.5);
        EXPECT_EQ(Find("StreakCutPopup(Clone)"), nullptr);
    }
}

// --- screenshots ---------------------------------------------------------------------------

TEST_F(OfferPopupsTest, Screenshots) {
    // Pictures are made on request only; without the folder the test counts as skipped, not as
    // passed.
    if (!std::getenv("HOTPLATE_SCREENSHOT_DIR")) GTEST_SKIP() << "no screenshot folder";
    save().AccountData.energy = 2;
    auto* energy = Open<BuyEnergyPopup>("BuyEnergyPopup");
    rig.harness().StepSeconds(1.5);
    Shot("buy-energy.png");
    // Each popup is destroyed after its picture, so the next one is drawn without it.
    engine::Destroy(energy->gameObject());

    auto* diamond = Open<BuyDiamondPopup>("BuyDiamondPopup");
    rig.harness().StepSeconds(1.2);
    Shot("buy-diamond.png");
    engine::Destroy(diamond->gameObject());

    // Set before the sale opens, so the picture shows a count other than 0.
    boosts().autoFeedCount = 2;
    auto* sale = Open<BoostersSalesPopup>("BoostersSalesPopup", 0);
    sale->SetBoostType(BoostType::AutoFeed);
    rig.harness().StepSeconds(1.8);
    Shot("boost-sale.png");
    engine::Destroy(sale->gameObject());

    // "booster-pack" is taken over a real lost tier by the end-to-end run (BoosterPackRun).

    StreakChallengeData s;
    s.currentCount = 9;
    save().GiftData.streakChallengeData = s;
    auto* cut = Open<StreakCutPopup>("StreakCutPopup");
    rig.harness().StepSeconds(1.5);
    Shot("streak-cut.png");
    engine::Destroy(cut->gameObject());
}

}  // namespace
