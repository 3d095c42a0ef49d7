/*
 * Checks which upgrades a player may buy, what they cost and how the upgrade screen shows them.
 * The first tests call the rule functions directly with hand-built items. The later ones write a
 * save record through a LevelPopupRig, open the popup on it, pick an item on a page, click, and
 * then compare the widgets, the live record and a second SaveManager that reads what was stored.
 * The record is filled before Open, because the grids, the repair of short lists and the
 * recommendation are checked straight after it. Events, the loading tip and the platform services
 * are reached through shared access points, so steps that touch them depend on their order.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/menus/LevelPopupTestSupport.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "services/AdLoading.h"
#include "services/PlatformServices.h"
#include "services/SDKApiConfig.h"
#include "services/SDKApiToolClass.h"
#include "state/config/MapConfig.h"
#include "ui/menus/FoodMechineItem.h"
#include "ui/menus/FoodPage.h"
#include "ui/menus/UpgradeRules.h"
#include "ui/offers/BuyDiamondPopup.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/LessCoinsPopup.h"

namespace {

using UpgradeRules::Item;

// The position of an entry is the level it describes, so an item at level 0 pays cost1 and one at
// level 1 pays cost2. All three entries carry the same unlock level, so a case can't depend on
// which entry the rule reads it from.
Item MakeItem(int unlock, int cost1, int cost2 = 500) {
    return Item{"x", {{0, 0, 2, unlock, ""}, {cost1, 10, 3, unlock, ""}, {cost2, 20, 4, unlock, ""}}};
}

// Restaurant 0 at progress level `level` (tier 0): the base levels before it won once.
void Progress(LevelPopupRig& rig, int level) {
    // This is a reference into the rig's own save, so the writes below are what the popup later
    // reads. Level 3 gives levels {1,1,1,0,0,0,0,0,0}, current index 3 and three keys, with the
    // single key box left as a default record.
    RestaurantData& r = rig.Record();
    r.levels = std::vector<int32_t>(9, 0);
    r.boxDataList.emplace(1);
    // The second bound keeps the writes inside the nine entries when the level is above 9.
    for (int i = 0; i < level && i < 9; ++i) (*r.levels)[static_cast<size_t>(i)] = 1;
    r.currLevelIndex = level;
    rig.save().GameData.keyCount = level;
}

std::string TextAt(engine::GameObject* root, const char* path) {
    engine::GameObject* g = root ? root->Find(path) : nullptr;
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
}

}  // namespace

// The box flag matters only when the unlock level is exactly one above the progress level. At
// progress 3, unlock 4 follows the box, while unlock 5 stays locked even with the box open.
TEST(UpgradeRulesTest, UnlockRule) {
    struct Case {
        int unlock, level;
        bool box, unlocked;
    } cases[] = {
        {3, 3, false, true},   // below the next level
        {4, 3, false, false},  // the next level, its box closed
        {4, 3, true, true},    // the next level, its box open
        {5, 3, true, false},   // beyond the next level
        {0, 0, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeRules::Unlocked(c.unlock, c.level, c.box), c.unlocked)
            << c.unlock << " at " << c.level;
}

TEST(UpgradeRulesTest, BoxCheckAtTheFirstKeyBox) {
    MapConfig config;
    config.boxes.resize(1);
    config.boxes[0].configs.resize(1);
    // The box sits at level index 9, so 10 is the one number below whose answer depends on the
    // box: true when open, false when closed. Numbers 0 to 8 pass with the box closed, and 9 and
    // 11 are refused even with it open.
    config.boxes[0].configs[0].levelIndex = 9;
    RestaurantData closed, open;
    closed.boxDataList.emplace(1);
    open.boxDataList.emplace(1);
    (*open.boxDataList)[0].isBoxOpen = true;
    RestaurantData noRecord;
    // Here the whole list is absent, not just its box closed. The rule must answer false for it
    // and not read through an empty optional.
    noRecord.boxDataList.reset();
    for (int n = 0; n <= 8; ++n) EXPECT_TRUE(UpgradeRules::BoxCheck(config, closed, n)) << n;
    EXPECT_FALSE(UpgradeRules::BoxCheck(config, open, 9));
    EXPECT_FALSE(UpgradeRules::BoxCheck(config, closed, 10));
    EXPECT_TRUE(UpgradeRules::BoxCheck(config, open, 10));
    EXPECT_FALSE(UpgradeRules::BoxCheck(config, noRecord, 10));
    EXPECT_FALSE(UpgradeRules::BoxCheck(config, open, 11));
}

// A candidate is below level 2 and has an unlock level no higher than the progress level. Each
// grid offers its cheapest next entry, the earlier item winning a tie, and then the two offers are
// compared by cost.
TEST(UpgradeRulesTest, RecommendationOverBothGrids) {
    struct Case {
        const char* name;
        std::vector<Item> foods;
        std::vector<int> foodLevels;
        std::vector<Item> mechines;
        std::vector<int> mechineLevels;
        int level;
        // These are expected indices into the two item lists, with -1 for a grid that has no
        // candidate.
        int food, mechine;
        bool markOnMechine, foodTip, mechineTip;
    } cases[] = {
        {"cheapest food, first of equal costs",
         {MakeItem(0, 200), MakeItem(0, 100), MakeItem(0, 100)},
         {0, 0, 0},
         {},
         {},
         3,
         1,
         -1,
         false,
         true,
         false},
        {"equal cost: the food wins",
         {MakeItem(0, 100)},
         {0},
         {MakeItem(0, 100)},
         {0},
         3,
         0,
         0,
         false,
         true,
         false},
        {"a cheaper appliance", {MakeItem(0, 150)}, {0}, {MakeItem(0, 100)}, {0}, 3, 0, 0, true, false, true},
        {"level 1 pays entry 2",
         {MakeItem(0, 50, 400)},
         {1},
         {MakeItem(0, 300)},
         {0},
         3,
         0,
         0,
         true,
         false,
         true},
        {"level 2 is never a candidate",
         {MakeItem(0, 10)},
         {2},
         {MakeItem(0, 10)},
         {2},
         3,
         -1,
         -1,
         false,
         false,
         false},
        {"unlock at the next level is not a candidate",
         {MakeItem(4, 10)},
         {0},
         {MakeItem(3, 90)},
         {0},
         3,
         -1,
         0,
         true,
         false,
         true},
        {"short record lists read as level 0",
         {MakeItem(0, 10), MakeItem(0, 5)},
         {},
         {},
         {},
         0,
         1,
         -1,
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = UpgradeRules::Recommend(c.foods, c.foodLevels, c.mechines, c.mechineLevels, c.level);
        EXPECT_EQ(r.food, c.food);
        EXPECT_EQ(r.mechine, c.mechine);
        // The flag says only that no appliance is a candidate, not that the food is the better
        // buy. In the equal cost case it is false although the food gets the tip, and with both
        // grids at level 2 it is true although neither gets one.
        EXPECT_EQ(r.isRecommandFood, c.mechine < 0);
        EXPECT_EQ(r.MarkOnMechine(), c.markOnMechine);
        EXPECT_EQ(r.FoodTip(), c.foodTip);
        EXPECT_EQ(r.MechineTip(), c.mechineTip);
    }
}

TEST(UpgradeRulesTest, ShortListsAreRepairedAndShortConfigurationsCapTheLevel) {
    std::optional<std::vector<UnitData>> none;
    // The return value tells whether the list had to change. An absent list is created with three
    // entries, a list of one is extended behind its existing entry, and the second call on the
    // same list returns false.
    EXPECT_TRUE(UpgradeRules::Repair(none, 3));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->size(), 3u);
    std::optional<std::vector<UnitData>> shortList{std::vector<UnitData>{UnitData{2, 5, true}}};
    EXPECT_TRUE(UpgradeRules::Repair(shortList, 3));
    EXPECT_EQ((*shortList)[0], (UnitData{2, 5, true})) << "kept";
    EXPECT_FALSE(UpgradeRules::Repair(shortList, 3));
    // With only entries 0 and 1 the highest level is 1, so the saved level 2 reads as 1.
    Item two{"y", {{}, {100, 1, 1, 0, ""}}};
    EXPECT_EQ(two.TopLevel(), 1);
    EXPECT_EQ(UpgradeRules::RealLevel(shortList, 0, two.TopLevel()), 1) << "a saved level above the list";
    // Index 7 lies past the three saved entries and reads as level 0, not out of bounds.
    EXPECT_EQ(UpgradeRules::RealLevel(shortList, 7, 2), 0);
}

TEST(UpgradesTest, GridsShowLevelsLocksTrialsAndOneRecommendation) {
    LevelPopupRig rig;
    Progress(rig, 3);
    RestaurantData& r = rig.Record();
    r.foodDataList = std::vector<UnitData>{UnitData{2}};  // short: repaired to six
    // With no saved appliance levels at all, the lit pip of the plate below can only come from its
    // trial, not from a saved level.
    r.mechineDataList.reset();
    r.tempLevelUpMechines = std::vector<std::string>{"Breakfast Plate"};
    LevelPopup* popup = rig.Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->foodItems().size(), 2u);
    ASSERT_EQ(popup->mechineItems().size(), 1u);
    ASSERT_TRUE(r.foodDataList && r.mechineDataList);
    EXPECT_EQ(r.foodDataList->size(), 6u);
    EXPECT_EQ((*r.foodDataList)[0].currLevel, 2) << "nothing lost";
    EXPECT_EQ(r.mechineDataList->size(), 3u);

    FoodMechineItem* foods0 = popup->foodItems()[0].Get();
    EXPECT_TRUE(foods0->Pip(0, 2)->gameObject()->activeSelf()) << "muffin at level 2";
    EXPECT_FALSE(foods0->Pip(1, 1)->gameObject()->activeSelf()) << "butter at level 0";
    FoodMechineItem* mech = popup->mechineItems()[0].Get();
    EXPECT_TRUE(mech->Blinking(1)) << "the trial plate blinks";
    EXPECT_TRUE(mech->Pip(1, 1)->gameObject()->activeSelf());
    EXPECT_FALSE(mech->Blinking(0));
    // Exactly one "Recommend" over both grids.
    int marks = 0;
    // The pointer is tested before activeSelf because a cell may have no mark. The logical result
    // adds 0 or 1 to the count for each cell.
    for (const auto* rows : {&popup->foodItems(), &popup->mechineItems()})
        for (const auto& row : *rows)
            for (int c = 0; c < 3; ++c) marks += row->Recommend(c) && row->Recommend(c)->activeSelf();
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(popup->foodMinIndex >= 0 || popup->minIndex >= 0, true);
    rig.Shot("upgrades_grid_hidden");

    // Opening the appliance tab: the coin bar, the recommended or first item on the page.
    const int coinBars = rig.Raised(EventType::TOP_SHOW_COIN);
    popup->tog_Mechine->SetIsOn(true);
    EXPECT_EQ(rig.Raised(EventType::TOP_SHOW_COIN), coinBars + 1);
    FoodPage* page = popup->MechinePageOf();
    ASSERT_NE(page, nullptr);
    // With no appliance candidate minIndex can't be used as a selection, so the page must fall
    // back to its first item.
    EXPECT_EQ(page->currentSelected, popup->isRecommandFood ? 0 : popup->minIndex);
    rig.harness.StepSeconds(1.0);
    rig.Shot("upgrades_mechine_page");
    popup->tog_Food->SetIsOn(true);
    rig.harness.StepSeconds(1.0);
    rig.Shot("upgrades_food_page");
}

TEST(UpgradesTest, ALockedItemKeepsTheSelectionAndNamesItsLevel) {
    LevelPopupRig rig;
    Progress(rig, 1);
    LevelPopup* popup = rig.Open();
    popup->tog_Food->SetIsOn(true);
    FoodPage* page = popup->FoodPageOf();
    EXPECT_EQ(page->levelPopup.Get(), popup) << "the box check asks the hosting popup";
    // A valid item is selected first, so that the later refusal has a selection to keep.
    page->SetPage(0);
    ASSERT_EQ(page->currentSelected, 0);
    // Find a locked food of restaurant 0 at progress level 1.
    const auto items = page->Items();
    int locked = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].UnlockNumber() > 2) locked = static_cast<int>(i);
    ASSERT_GE(locked, 0);
    page->SetPage(locked);
    EXPECT_EQ(page->currentSelected, 0);
    EXPECT_FALSE(page->unlockView->activeSelf());
    EXPECT_TRUE(page->lockedIcon->activeSelf());
    EXPECT_EQ(page->lockedText->text,
              "Unlock at Level " + std::to_string(items[locked].UnlockNumber()) + "-1");
    EXPECT_FALSE(page->btn_Upgrade->gameObject()->activeSelf());
    EXPECT_FALSE(page->btn_Ad->gameObject()->activeSelf());
    // The grid has three cells in a row, so item 4, for example, is in row 1, cell 1.
    FoodMechineItem* row = popup->foodItems()[static_cast<size_t>(locked / 3)].Get();
    EXPECT_TRUE(row->Cell(locked % 3)->Find("LockIcon")->activeSelf());
}

TEST(UpgradesTest, PagesShowLevelsPricesAndButtonPlaces) {
    LevelPopupRig rig;
    Progress(rig, 5);
    RestaurantData& r = rig.Record();
    // Each appliance is saved at the level equal to its index, so one record covers the first,
    // middle and top levels. The checks below rely on this when they use the index as the level.
    r.mechineDataList = std::vector<UnitData>{UnitData{0}, UnitData{1}, UnitData{2}};
    r.tempLevelUpMechines = std::vector<std::string>{};
    LevelPopup* popup = rig.Open();
    popup->tog_Mechine->SetIsOn(true);
    FoodPage* page = popup->MechinePageOf();
    const auto items = page->Items();
    struct Case {
        int index;
        bool ad, upgrade;
        // The upgrade button sits at -150 when the advertisement button is shown with it and at
        // -200 when it stands alone. For the top level, y and cost are never compared, since the
        // button is hidden.
        float y;
        int cost;  // -1 hidden
        float fill;
    } cases[] = {
        {0, true, true, -150, items[0].At(1).costCoins, 0.5f},
        {1, false, true, -200, items[1].At(2).costCoins, 0.5f},
        {2, false, false, 0, -1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(items[static_cast<size_t>(c.index)].name);
        page->SetPage(c.index);
        EXPECT_EQ(page->btn_Ad->gameObject()->activeSelf(), c.ad);
        EXPECT_EQ(page->btn_Upgrade->gameObject()->activeSelf(), c.upgrade);
        engine::GameObject* progress = page->progressItem->gameObject();
        EXPECT_FLOAT_EQ(progress->Find("Fill")->GetComponent<engine::Image>()->fillAmount, c.fill);
        if (c.upgrade) {
            EXPECT_FLOAT_EQ(page->btn_Upgrade->gameObject()->rectTransform()->anchoredPosition.y, c.y);
            EXPECT_EQ(TextAt(page->btn_Upgrade->gameObject(), "Text_Num"), std::to_string(c.cost));
            const auto& item = items[static_cast<size_t>(c.index)];
            const int v = c.index;
            EXPECT_EQ(TextAt(progress, "Text_Progress"), std::to_string(item.At(v).progress) + "           " +
                                                             std::to_string(item.At(v + 1).progress));
        } else {
            // At the top level there is no next entry to show, so the text is a single number.
            EXPECT_EQ(TextAt(progress, "Text_Progress"), std::to_string(items[2].At(2).progress));
        }
    }
}

namespace {

// Holds the wallet and pan before the click and the expected state after it. The popup name also
// selects which follow-up checks run, and an empty one means the payment went straight through.
struct PayCase {
    const char* name;
    int coins, diamonds;
    int level;  // real level of the frying pan
    bool temp;
    // expected
    int coinsLeft;
    int levelAfter;
    const char* opened;  // popup opened by name, or ""
};

}  // namespace

TEST(UpgradesTest, PaymentsByCoinsShortfallAndDiamondOffer) {
    // The frying pan: entry 1 costs C1, entry 2 costs C2.
    int c1 = 0, c2 = 0, exp1 = 0;
    {
        // Prices and experience are read from the opened page, so the cases follow the
        // configuration. The probe rig is gone before the first case builds its own.
        LevelPopupRig probe;
        probe.Open();
        const auto items = probe.popup->MechinePageOf()->Items();
        c1 = items[0].At(1).costCoins;
        c2 = items[0].At(2).costCoins;
        exp1 = items[0].At(1).rewardExp;
    }
    // One diamond makes up for 20 missing coins. With c1 - 20 coins and one diamond the price is
    // just covered and the coin popup opens. One coin fewer is more than the diamond covers, so
    // the diamond offer opens instead.
    const PayCase cases[] = {
        {"coins equal to the cost", c1, 0, 0, false, 0, 1, ""},
        {"coins and diamonds exactly", c1 - 20, 1, 0, false, c1 - 20, 0, "LessCoinPopup"},
        {"even diamonds short", c1 - 21, 1, 0, false, c1 - 21, 0, "BuyDiamondPopup"},
        {"level 1 pays level 2", c2, 0, 1, false, 0, 2, ""},
        {"a trial level pays the real next level", c1, 0, 0, true, 0, 1, ""},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelPopupRig rig;
        Progress(rig, 5);
        RestaurantData& r = rig.Record();
        r.mechineDataList = std::vector<UnitData>{UnitData{c.level}, UnitData{0}, UnitData{0}};
        r.tempLevelUpMechines = std::vector<std::string>{};
        if (c.temp) r.tempLevelUpMechines->push_back("Frying Pan");
        AccountData& a = rig.save().AccountData;
        a.GetCoins(0);
        a.SetCoinsValue(0, c.coins);
        a.diamonds = c.diamonds;
        const int exp = a.exp;
        LevelPopup* popup = rig.Open();
        popup->tog_Mechine->SetIsOn(true);
        FoodPage* page = popup->MechinePageOf();
        page->SetPage(0);
        if (c.temp) {
            // A trial doesn't move the price. The pan is still at real level 0, so the button must
            // show entry 1, the same amount that the click takes.
            EXPECT_EQ(TextAt(page->btn_Upgrade->gameObject(), "Text_Num"), std::to_string(c1))
                << "the price charged";
        }
        int refreshes = 0, accounts = 0;
        EventMgr::AddEventListener(
            EventType::REFRESH_MECHINE,
            CallBack<int>(static_cast<engine::Object*>(nullptr), "t1", [&](int) { ++refreshes; }));
        EventMgr::AddEventListener(EventType::REFRESH_ACCOUNT,
                                   CallBack<>(static_cast<engine::Object*>(nullptr), "t2", [&] {
                                       EXPECT_EQ(refreshes, 1) << "the level first, then the wallet";
                                       ++accounts;
                                   }));
        page->OnUpgradeClick();
        EXPECT_EQ(a.GetCoins(0), c.coinsLeft);
        EXPECT_EQ((*r.mechineDataList)[0].currLevel, c.levelAfter);
        if (*c.opened) {
            EXPECT_NE(rig.canvas->Find(std::string(c.opened) + "(Clone)"), nullptr);
            // Opening either popup must not change the level yet, so no refresh may have been
            // raised.
            EXPECT_EQ(refreshes, 0);
        } else {
            EXPECT_EQ(accounts, 1);
            EXPECT_TRUE(rig.save().TimeData.levelGuide1) << "the frying pan counts as the tutorial";
            // Saved: a fresh load reads the new level, the coins and the experience.
            SaveManager fresh;
            EXPECT_EQ(fresh.GetRestaurantData(0, 0).mechineDataList->at(0).currLevel, c.levelAfter);
            EXPECT_EQ(fresh.AccountData.GetCoins(0), c.coinsLeft);
            // Only entry 1's experience was probed, so the amount can be checked only for the step
            // from level 0 to 1.
            if (c.level == 0) {
                EXPECT_EQ(fresh.AccountData.exp, exp + exp1) << "the shown experience is paid";
            }
        }
        if (std::string(c.opened) == "LessCoinPopup") {
            auto* less = rig.canvas->Find("LessCoinPopup(Clone)")->GetComponent<LessCoinsPopup>();
            ASSERT_NE(less, nullptr);
            // The popup carries the full price of the upgrade, not just the 20 missing coins.
            EXPECT_EQ(less->Price(), c1);
            ASSERT_TRUE(less->onOneoffHandle) << "level 0 offers the trial";
            {
                // What the shortfall popup's advertisement runs: the trial level, unsaved.
                RestaurantData before = r;
                less->onOneoffHandle();
                EXPECT_EQ(*r.tempLevelUpMechines, std::vector<std::string>{"Frying Pan"});
                EXPECT_EQ(refreshes, 1);
                // The trial is taken back and the page selected again, so the purchase below
                // starts from the state before it.
                r.tempLevelUpMechines = before.tempLevelUpMechines;
                page->SetPage(0);
                // The account listener expects exactly one level refresh before it. Without this
                // reset the trial's refresh would be counted too and the purchase would make it
                // two.
                refreshes = 0;
            }
            less->OnUpgradeClick();  // pays coins and the diamond, then our upgrade
            EXPECT_EQ((*r.mechineDataList)[0].currLevel, 1);
            EXPECT_EQ(a.GetCoins(0), 0);
            EXPECT_EQ(a.diamonds, 0);
            EXPECT_EQ(accounts, 1);
            SaveManager fresh;
            EXPECT_EQ(fresh.GetRestaurantData(0, 0).mechineDataList->at(0).currLevel, 1)
                << "saved by our action";
            EXPECT_EQ(fresh.AccountData.diamonds, 0);
        }
        if (std::string(c.opened) == "BuyDiamondPopup") {
            EXPECT_FALSE(popup->gameObject()->activeSelf()) << "hidden behind the offer";
            auto* offer = rig.canvas->Find("BuyDiamondPopup(Clone)")->GetComponent<BuyDiamondPopup>();
            ASSERT_NE(offer, nullptr);
            rig.harness.StepSeconds(1.0);
            // The popup hidden behind the offer must come back on this close, even though no
            // diamonds were gained.
            offer->OnCloseClick();  // closed with nothing bought: SHOW_HIDED_POPUP
            rig.harness.StepSeconds(0.5);
            EXPECT_TRUE(popup->gameObject()->activeSelf());
        }
    }
}

TEST(UpgradesTest, TheShortfallAtLevelOneOffersNoTrialAndAMissingOfferLeavesAHint) {
    LevelPopupRig rig;
    Progress(rig, 5);
    RestaurantData& r = rig.Record();
    r.mechineDataList = std::vector<UnitData>{UnitData{1}, UnitData{0}, UnitData{0}};
    rig.save().AccountData.GetCoins(0);
    rig.save().AccountData.SetCoinsValue(0, 0);
    // Plenty of diamonds cover the whole shortfall, so the click leads to the coin popup and not
    // to the diamond offer.
    rig.save().AccountData.diamonds = 1000;
    LevelPopup* popup = rig.Open();
    popup->tog_Mechine->SetIsOn(true);
    FoodPage* page = popup->MechinePageOf();
    page->SetPage(0);
    page->OnUpgradeClick();
    engine::GameObject* go = rig.canvas->Find("LessCoinPopup(Clone)");
    ASSERT_NE(go, nullptr);
    auto* less = go->GetComponent<LessCoinsPopup>();
    EXPECT_TRUE(less->onUpgradeHandle);
    EXPECT_FALSE(less->onOneoffHandle) << "a trial changes nothing at level 1";
    // The first popup is destroyed and a frame is run before the second click, which is meant to
    // take the other branch.
    engine::Destroy(go);
    rig.harness.Step();

    rig.save().AccountData.diamonds = 0;  // even diamonds short: the diamond offer, missing here
    {
        FixturePopups fixtures;  // a set of popups without the diamond offer
        fwtest::LogCapture log(false);
        page->OnUpgradeClick();
        // The failed opening is reported by name in the log. The checks after it make sure that
        // the upgrade popup isn't left hidden with nothing in front of it, and that no level was
        // given.
        EXPECT_TRUE(log.Contains("BuyDiamondPopup"));
    }
    EXPECT_EQ(rig.canvas->Find("BuyDiamondPopup(Clone)"), nullptr);
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the opener stays";
    EXPECT_EQ((*r.mechineDataList)[0].currLevel, 1);
}

TEST(UpgradesTest, TheTrialAdvertisementGivesAnUnsavedLevelOrATip) {
    LevelPopupRig rig;
    Progress(rig, 5);
    RestaurantData& r = rig.Record();
    r.mechineDataList = std::vector<UnitData>{UnitData{0}, UnitData{0}, UnitData{0}};
    r.tempLevelUpMechines = std::vector<std::string>{};
    LevelPopup* popup = rig.Open();
    popup->tog_Mechine->SetIsOn(true);
    FoodPage* page = popup->MechinePageOf();
    page->SetPage(0);
    {
        SCOPED_TRACE("none ready");
        fwtest::LogCapture log(false);
        page->OnAdClick();
        EXPECT_TRUE(log.Contains("未加载到视频"));
        EXPECT_TRUE(AdLoading::IsShowing()) << "the loading tip";
        // The tip is closed here because IsShowing is checked again in the second half, where a
        // tip left over from this click would make that check pass by itself.
        AdLoading::Close();
        EXPECT_TRUE(r.tempLevelUpMechines->empty());
    }
    SCOPED_TRACE("ready");
    platform::ScriptedAdNetwork ads{rig.harness.runtime()};
    platform::RecordingAnalytics analytics;
    SDKApiConfig::SetUnits("rw", "it", "ao");
    // The services must be in place before initAdSDK runs. They are passed as pointers to local
    // objects, which is why Reset is called before the test ends.
    PlatformServices::Instance().Install({&ads, &analytics, nullptr, nullptr, nullptr});
    SDKApiToolClass::getInstance().initAdSDK();
    ads.FinishInitialize();
    rig.harness.Step();
    // The scripted network finishes each stage only when told to, with a frame after each one. The
    // advertisement must be loaded before the click, or the click would end in the tip as above.
    ads.FinishLoad(0);
    rig.harness.Step();
    int refreshes = 0;
    EventMgr::AddEventListener(EventType::REFRESH_MECHINE,
                               CallBack<int>(static_cast<engine::Object*>(nullptr), "t1", [&](int i) {
                                   EXPECT_EQ(i, 0);
                                   ++refreshes;
                               }));
    page->OnAdClick();
    rig.harness.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    // The reward is earned before the advertisement closes, and the frames that follow let the
    // result reach the page.
    ads.EarnReward(0);
    ads.Close(0);
    rig.harness.StepSeconds(0.2);
    EXPECT_FALSE(AdLoading::IsShowing());
    EXPECT_EQ(*r.tempLevelUpMechines, std::vector<std::string>{"Frying Pan"});
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(page->Blinking());
    // The page and the grid behind it must both show the trial, so the refresh event has to reach
    // more than the page that was clicked.
    EXPECT_TRUE(popup->mechineItems()[0]->Blinking(0));
    EXPECT_FALSE(page->btn_Ad->gameObject()->activeSelf());
    bool reported = false;
    for (const auto& e : analytics.On(platform::AnalyticsChannel::Umeng))
        reported |= e.name == "ad_temupdate";
    EXPECT_TRUE(reported);
    // The live record holds the trial while the stored one doesn't, so a trial is lost on reload.
    SaveManager fresh;
    EXPECT_TRUE(fresh.GetRestaurantData(0, 0).tempLevelUpMechines->empty()) << "not saved";
    PlatformServices::Instance().Reset();
}

TEST(UpgradesTest, AnUpgradePlaysTheLevelUpWithTheMaskAndRecomputes) {
    LevelPopupRig rig;
    Progress(rig, 5);
    rig.save().AccountData.GetCoins(0);
    rig.save().AccountData.SetCoinsValue(0, 100000);
    LevelPopup* popup = rig.Open();
    popup->tog_Mechine->SetIsOn(true);
    FoodPage* page = popup->MechinePageOf();
    page->SetPage(0);
    page->OnUpgradeClick();
    // The mask must be up as soon as the click returns, before any frame has run. It is still
    // there at 0.3 s and gone by 1.3 s.
    EXPECT_TRUE(rig.MaskShown());
    rig.harness.StepSeconds(0.3);
    EXPECT_TRUE(rig.MaskShown()) << "during the animation";
    rig.harness.StepSeconds(1.0);
    EXPECT_FALSE(rig.MaskShown());
    EXPECT_TRUE(popup->mechineItems()[0]->Pip(0, 1)->gameObject()->activeSelf());
    // The icon must end the animation at its resting height.
    EXPECT_FLOAT_EQ(popup->mechineItems()[0]->Cell(0)->Find("Icon")->rectTransform()->sizeDelta.y, 140);
}

TEST(UpgradesTest, GridRowsFollowTheItemCountAndEverythingAtTheTopRecommendsNothing) {
    {
        SCOPED_TRACE("ten foods and eight appliances");
        LevelPopupRig rig;
        Progress(rig, 0);
        LevelPopup* popup = rig.Open(2);
        // Ten foods need four rows of three, with one cell used in the last. Eight appliances need
        // three rows, with two used in the last. The unused cells are hidden, not missing.
        ASSERT_EQ(popup->foodItems().size(), 4u);
        FoodMechineItem* last = popup->foodItems().back().Get();
        EXPECT_TRUE(last->Cell(0)->activeSelf());
        EXPECT_FALSE(last->Cell(1)->activeSelf());
        EXPECT_FALSE(last->Cell(2)->activeSelf());
        ASSERT_EQ(popup->mechineItems().size(), 3u);
        EXPECT_TRUE(popup->mechineItems().back()->Cell(1)->activeSelf());
        EXPECT_FALSE(popup->mechineItems().back()->Cell(2)->activeSelf());
    }
    SCOPED_TRACE("every item at level 2");
    LevelPopupRig rig;
    Progress(rig, 5);
    RestaurantData& r = rig.Record();
    r.foodDataList = std::vector<UnitData>(6, UnitData{2});
    r.mechineDataList = std::vector<UnitData>(3, UnitData{2});
    LevelPopup* popup = rig.Open();
    EXPECT_EQ(popup->foodMinIndex, -1);
    EXPECT_EQ(popup->minIndex, -1);
    for (engine::Toggle* tab : {popup->tog_Food.Get(), popup->tog_Mechine.Get()})
        EXPECT_FALSE(tab->gameObject()->Find("Tip")->activeSelf());
    for (const auto* rows : {&popup->foodItems(), &popup->mechineItems()})
        for (const auto& row : *rows)
            for (int c = 0; c < 3; ++c) EXPECT_FALSE(row->Recommend(c)->activeSelf());
    popup->tog_Food->SetIsOn(true);
    // A recommendation of -1 must not be taken as an index, so the page opens on item 0 and the
    // grid marks the same cell.
    EXPECT_EQ(popup->FoodPageOf()->currentSelected, 0) << "the first item";
    EXPECT_TRUE(popup->foodItems()[0]->ToggleAt(0)->isOn());
    EXPECT_FALSE(popup->FoodPageOf()->btn_Upgrade->gameObject()->activeSelf());
}
