// The offer records' rules: piggy bank, surprise packs, gifts after lost tiers, the wallet and
// progress helpers, timed boost windows and the delicious pack.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "MyFramework/EventMgr.h"
#include "engine/serialization/Nrbf.h"
#include "game/state/RulesTestSupport.h"
#include "state/save/AccountData.h"
#include "state/save/BankData.h"
#include "state/save/DeliciousPackData.h"
#include "state/save/GameProgressData.h"
#include "state/save/LimitBoostData.h"
#include "state/save/LoseGiftData.h"
#include "state/save/SurpriseGoldData.h"
#include "state/save/SurpriseSilverData.h"

namespace {

// Stages 0 to 4 carry values. The cases -1, 5 and 40 check that an index outside that range gives
// 0 for both sums and is not clamped to the nearest stage.
TEST(OffersBank, StageValues) {
    struct Case {
        int stage, middle, total;
    };
    const Case cases[] = {{-1, 0, 0},     {0, 20, 30},     {1, 60, 100}, {2, 300, 500},
                          {3, 850, 1250}, {4, 1250, 1750}, {5, 0, 0},    {40, 0, 0}};
    for (const auto& c : cases) {
        BankData bank;
        bank.progressIndex = c.stage;
        EXPECT_EQ(bank.GetMiddleValue(), c.middle) << "stage " << c.stage;
        EXPECT_EQ(bank.GetTotalValue(), c.total) << "stage " << c.stage;
    }
}

TEST(OffersBank, NextEmptiesTheBankRestartsItNowAndTellsTheScreens) {
    RulesWorld world;
    EventMgr::Clear();
    int refreshed = 0;
    // The lambda holds the local counter by reference, so the listener has to be removed before
    // the test ends; a later REFRESH_BANK would otherwise write to a dead stack variable.
    CallBack<> onRefresh(&refreshed, "bank", [&] { ++refreshed; });
    EventMgr::AddEventListener(EventType::REFRESH_BANK, onRefresh);

    BankData bank;
    bank.collectedDiamonds = 25;  // past the middle 20, short of the total 30
    EXPECT_GT(bank.collectedDiamonds, bank.GetMiddleValue());
    EXPECT_LT(bank.collectedDiamonds, bank.GetTotalValue());
    // Two hours pass so that a start time from before Next cannot equal Now by chance.
    world.clock().AdvanceSeconds(7200);
    bank.Next();
    EXPECT_EQ(bank.progressIndex, 1);
    EXPECT_EQ(bank.collectedDiamonds, 0);
    EXPECT_EQ(bank.startTime, world.Now());
    EXPECT_EQ(refreshed, 1);
    EventMgr::RemoveEventListener(EventType::REFRESH_BANK, onRefresh);
}

// The boost is random, so 60 packs are drawn and their kinds collected. At even odds a given kind
// of the three is missed with a chance of (2/3)^60, and the fixed seed makes the runs draw alike.
// Comparing whole sets also fails on a fourth kind.
TEST(OffersSurprise, GoldPackGivesItsFixedRewardsAndOneDrawnBoost) {
    RulesWorld world(7);
    std::set<RewardType> drawn;
    for (int i = 0; i < 60; ++i) {
        const auto rewards = SurpriseGoldData{}.GetRewards();
        ASSERT_EQ(rewards.size(), 3u);
        EXPECT_EQ(rewards[0].type, RewardType::Diamond);
        EXPECT_EQ(rewards[0].num, 10);
        EXPECT_EQ(rewards[1].type, RewardType::InifLife);
        EXPECT_EQ(rewards[1].num, 15);
        EXPECT_EQ(rewards[2].num, 1);
        drawn.insert(rewards[2].type);
    }
    EXPECT_EQ(drawn, (std::set<RewardType>{RewardType::InstantCook, RewardType::UltraCooker,
                                           RewardType::DoublePrice}));
}

TEST(OffersSurprise, SilverPackComesBackAfterTheDrawnNumberOfWins) {
    RulesWorld world(3);
    SurpriseSilverData fresh;
    EXPECT_TRUE(fresh.CanShowPack());
    EXPECT_GE(fresh.nextShowDelta, 3);
    EXPECT_LE(fresh.nextShowDelta, 6);
    EXPECT_EQ(fresh.passedLevelCount, 0);

    // CanShowPack changes the record when it answers yes, so each number of wins gets its own
    // pack. With a gap of 4, 0 to 3 wins answer no; the fourth answers yes and puts the count back
    // to 0.
    for (int wins = 0; wins <= 4; ++wins) {
        SurpriseSilverData pack;
        pack.nextShowDelta = 4;
        for (int i = 0; i < wins; ++i) pack.PassLevel();
        EXPECT_EQ(pack.CanShowPack(), wins == 4) << wins << " wins";
        if (wins == 4) {
            EXPECT_EQ(pack.passedLevelCount, 0);
        }
    }
    // A count that ran past the gap (an old file) is due rather than lost for good.
    SurpriseSilverData late;
    late.nextShowDelta = 4;
    late.passedLevelCount = 9;
    EXPECT_TRUE(late.CanShowPack());
}

// LoseLevel(12, 1) files the tier as "12-1", and CanShowGift writes the key to offer into its
// argument. Each loss allows one offer; after two offers the next loss ends with the key moved
// from levelLoseDic to recycleKeys, which bars it from then on.
TEST(OffersLoseGift, EachLostTierIsOfferedAtMostTwiceAndNeverAfterAWin) {
    LoseGiftData gifts;
    std::string key;
    EXPECT_FALSE(gifts.CanShowGift(key));
    EXPECT_EQ(key, "");

    gifts.LoseLevel(12, 1);
    ASSERT_TRUE(gifts.CanShowGift(key));
    EXPECT_EQ(key, "12-1");
    EXPECT_FALSE(gifts.CanShowGift(key)) << "once per loss";
    // The argument still held "12-1" from the call before, so this shows that a refusal empties
    // it.
    EXPECT_EQ(key, "");

    gifts.LoseLevel(12, 1);
    ASSERT_TRUE(gifts.CanShowGift(key)) << "a second loss, a second offer";
    EXPECT_EQ(gifts.Find("12-1")->showCount, 2);
    gifts.LoseLevel(12, 1);
    EXPECT_FALSE(gifts.CanShowGift(key)) << "offered twice: retired";
    EXPECT_EQ(*gifts.recycleKeys, std::vector<std::string>{"12-1"});
    EXPECT_TRUE(gifts.levelLoseDic->empty());

    gifts.LoseLevel(12, 1);
    EXPECT_TRUE(gifts.levelLoseDic->empty()) << "a retired tier is not taken again";

    gifts.LoseLevel(3, 0);
    gifts.Win(3, 0);
    EXPECT_FALSE(gifts.CanShowGift(key)) << "won before it was offered";
    EXPECT_EQ(gifts.recycleKeys->back(), "3-0");
}

// A container sorted by key would offer 17-1 before 4-0, so the expected result shows that the
// order of loss survives encoding and decoding.
TEST(OffersLoseGift, GiftsComeInTheOrderTheTiersWereLostAlsoAfterReload) {
    LoseGiftData gifts;
    for (const auto& [level, tier] : std::vector<std::pair<int, int>>{{30, 2}, {4, 0}, {17, 1}})
        gifts.LoseLevel(level, tier);
    gifts.Find("30-2")->isRewarded = true;  // claimed: retired on the next walk

    auto bytes = engine::serialization::Encode(gifts.ToNrbf());
    ASSERT_TRUE(bytes) << bytes.error;
    auto decoded = engine::serialization::Decode(*bytes.bytes);
    ASSERT_TRUE(decoded) << decoded.error;
    auto reloaded = LoseGiftData::FromNrbf(*decoded.root);
    ASSERT_TRUE(reloaded);

    // The loop ends because a tier is offered once per loss: two calls give 4-0 and 17-1, the
    // third returns false.
    std::vector<std::string> offered;
    std::string key;
    while (reloaded->CanShowGift(key)) offered.push_back(key);
    EXPECT_EQ(offered, (std::vector<std::string>{"4-0", "17-1"}));
    EXPECT_EQ(*reloaded->recycleKeys, std::vector<std::string>{"30-2"});
}

TEST(OffersWallet, CoinsGrowPerMapOnReadAndAreSetOnlyWhereRead) {
    AccountData account;
    // Setting does not create an entry, reading does: GetCoins(2) grows the list to maps 0, 1 and
    // 2, and only then can map 1 take its 50. Code that sets coins has to read that map first.
    account.SetCoinsValue(1, 50);
    EXPECT_TRUE(account.coins->empty()) << "no entry yet: nothing set";
    EXPECT_EQ(account.GetCoins(2), 0);
    EXPECT_EQ(*account.coins, (std::vector<int32_t>{0, 0, 0}));
    account.SetCoinsValue(1, 50);
    EXPECT_EQ(account.GetCoins(1), 50);
    EXPECT_EQ(account.GetCoins(-1), 0);
    EXPECT_EQ(account.coins->size(), 3u);

    AccountData damaged;
    damaged.coins.reset();  // a file that held no list
    EXPECT_EQ(damaged.GetCoins(0), 0);
    ASSERT_TRUE(damaged.coins);
}

TEST(OffersTimedBoost, AddTimeOpensOrExtendsTheWindow) {
    RulesWorld world;
    const engine::DateTime start = world.Now();
    LimitBoostData window;
    window.AddTime(30);
    EXPECT_EQ(window.startTime, start);
    EXPECT_EQ(RecordDuration{window.totalTime.ticks}, std::chrono::minutes(30));

    world.clock().AdvanceSeconds(600);
    window.AddTime(30);
    EXPECT_EQ(window.startTime, start) << "a running window keeps its start";
    EXPECT_EQ(RecordDuration{window.totalTime.ticks}, std::chrono::minutes(60));

    // 600 + 3000 = 3600 seconds, equal to the 60 minute total. The end itself is outside the
    // window, so a new one of 5 minutes opens instead of the old one growing to 65.
    world.clock().AdvanceSeconds(3000);  // exactly at the end: run out
    window.AddTime(5);
    EXPECT_EQ(window.startTime, world.Now());
    EXPECT_EQ(RecordDuration{window.totalTime.ticks}, std::chrono::minutes(5));
}

class OffersProgress : public ::testing::Test {
protected:
    static std::shared_ptr<const MapListConfig> Map(int restaurants) {
        auto m = std::make_shared<MapListConfig>();
        m->restaurants.resize(static_cast<size_t>(restaurants));
        return m;
    }
    GameProgressData::MapListConfigs maps{Map(2), Map(1)};
};

// The position goes from map 0 restaurant 0 to restaurant 1, then to map 1, then to map 2, which
// has no configuration. UnlockNewRes returns true only when a step leaves the map.
TEST_F(OffersProgress, UnlockNewResWalksRestaurantsThenMaps) {
    GameProgressData progress;
    EXPECT_EQ(progress.GetCurrentResIndex(maps), 0);
    ASSERT_EQ(progress.mapList->size(), 1u) << "grown to the current map";
    EXPECT_FALSE(progress.UnlockNewRes(maps));
    EXPECT_EQ(progress.GetCurrentResIndex(maps), 1);
    EXPECT_TRUE(progress.UnlockNewRes(maps)) << "last restaurant of map 0";
    EXPECT_EQ(progress.currMap, 1);
    EXPECT_EQ(progress.GetCurrentResIndex(maps), 0);
    EXPECT_TRUE(progress.UnlockNewRes(maps)) << "the last configured map still moves on";
    EXPECT_EQ(progress.currMap, 2);
    EXPECT_EQ(progress.mapList->size(), 3u);
    (*progress.mapList)[2].currRestaurant = 4;
    EXPECT_EQ(progress.GetCurrentResIndex(maps), 0) << "past the configured maps";
}

TEST(OffersDeliciousPack, PacksRotateAndShowEveryFifthWin) {
    DeliciousPackData pack;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) order.push_back(pack.GetPackIndex());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 0}));
    // 9 lies outside 0 to 3; the answer 1 is 9 mod 4, and the stored index is back in range
    // afterwards.
    pack.packIndex = 9;  // a damaged file
    EXPECT_EQ(pack.GetPackIndex(), 1);
    EXPECT_EQ(pack.packIndex, 2);

    DeliciousPackData shows;
    EXPECT_TRUE(shows.CanShowPopup()) << "the first time";
    // The refusals at 0 to 4 wins must leave playedCount alone, or the fifth win would never
    // complete the count. The yes that follows sets it to 0.
    for (int won = 0; won < 5; ++won) {
        EXPECT_FALSE(shows.CanShowPopup()) << won << " wins";
        shows.playedCount += 1;
    }
    EXPECT_TRUE(shows.CanShowPopup());
    EXPECT_EQ(shows.playedCount, 0);
    EXPECT_FALSE(shows.CanShowPopup());
}

}  // namespace
