// Every saved record with each member changed from its new value (and the same in
// tests/fixtures/nrbf/Records.cs for the Mono side).
#include "game/state/RecordSamples.h"

using engine::serialization::TimeSpanValue;

namespace records_test {

// Values follow a member's place among the assignments to its record, counted from 0. A plain
// integer is 7 * place + 3, negative at odd places: exp sits at place 5, so 7 * 5 + 3 = 38 gives
// -38. Neighbouring members therefore hold different numbers, and two that get swapped in a codec
// no longer compare equal. The Mono side must build the same numbers, so a new member in the
// middle shifts those after it on both sides.
AccountData SampleAccountData([[maybe_unused]] engine::DateTime now) {
    AccountData v0;
    v0.userLevel = 3;
    v0.isLevelUpRewarded = false;
    v0.isShowedLevelUp = false;
    // The list holds a positive, a negative and a zero entry, so sign handling and a zero at the
    // end are both exercised.
    v0.coins = std::vector<int32_t>{3, -4, 0};
    v0.diamonds = 31;
    v0.exp = -38;
    v0.energy = 45;
    {
        // Each nested record is filled in its own block and copied into its parent at the end. A
        // member set after that assignment would not reach the parent.
        BoostData v1;
        v1.moreTimeCount = 3;
        v1.moreCustomerCount = -10;
        v1.extraChanceCount = 17;
        v1.doublePriceCount = -24;
        v1.comboTwisterCount = 31;
        v1.ultraCookerCount = -38;
        v1.instantCookCount = 45;
        v1.autoFeedCount = -52;
        v1.magicLollipopCount = 59;
        v1.infiniteEnergy = -66;
        v1.magicCandyCount = 73;
        {
            LimitBoostData v2;
            // A limit that was never started holds the minimum date, so here the current time is
            // the changed value, unlike the startTime members of the event records below.
            v2.startTime = now;
            // TimeSpanValue keeps the span distinct from a plain 64-bit integer, which the binary
            // format records as a different primitive type.
            v2.totalTime = TimeSpanValue{1234656};
            v1.ultraCooker_Limit = v2;
        }
        // Left null between filled siblings on purpose: RecordsTest checks that one limit is
        // absent while its neighbours are present.
        v1.doublePrice_Limit = std::nullopt;
        {
            LimitBoostData v2;
            v2.startTime = now;
            v2.totalTime = TimeSpanValue{1234656};
            v1.instantCook_Limit = v2;
        }
        {
            LimitBoostData v2;
            v2.startTime = now;
            v2.totalTime = TimeSpanValue{1234656};
            v1.comboTwister_Limit = v2;
        }
        v0.boostData = v1;
    }
    return v0;
}

// The deepest sample: map list, restaurant list, then records and lists inside a restaurant. The
// innermost values are built first, because every push outwards is a copy.
GameProgressData SampleGameProgressData([[maybe_unused]] engine::DateTime now) {
    GameProgressData v0;
    v0.currMap = 3;
    v0.keyCount = -10;
    {
        MapListData v1;
        v1.currRestaurant = 3;
        {
            RestaurantData v2;
            v2.currLevelIndex = 3;
            {
                PrestigeData v3;
                v3.currLevel = 3;
                v3.currExp = -10;
                v2.prestigeData = v3;
            }
            {
                ExtraPlusData v3;
                v3.extraCustomerCoins = 3;
                v3.resCoins = -10;
                v3.extraCustomerTime = 17;
                v2.extraPlusData = v3;
            }
            v2.levels = std::vector<int32_t>{3, -4, 0};
            // A null list is not the same as an empty one, and it has to stay null through the
            // round trip.
            v2.foodDataList = std::nullopt;
            {
                UnitData v3;
                v3.currLevel = 3;
                v3.currExp = -10;
                v3.isShowedUnlock = true;
                // The filled entry comes first and a new one second. With two objects of one
                // class, the stream can refer back to the class description written for the first,
                // so reading that back-reference is covered too.
                v2.mechineDataList = std::vector<UnitData>{v3, UnitData{}};
            }
            {
                BoxData v3;
                v3.isBoxOpen = true;
                v3.levels = std::vector<int32_t>{1, -2, 0};
                v2.boxDataList = std::vector<BoxData>{v3, BoxData{}};
            }
            // The number in the first string is again the member's place, here 7. The empty string
            // in the middle has to come back as an empty string, not as null.
            v2.tempLevelUpFoods = std::vector<std::string>{"s7", "", "x"};
            v2.tempLevelUpMechines = std::vector<std::string>{"s8", "", "x"};
            v2.isResBoxOpen = true;
            v2.isUnlocked = true;
            v1.restaurantList = std::vector<RestaurantData>{v2, RestaurantData{}};
        }
        // The filled map has to stay at index 0, since RecordsTest looks there for the null and
        // filled lists.
        v0.mapList = std::vector<MapListData>{v1, MapListData{}};
    }
    {
        Level2 v1;
        v1.levelIndex = 3;
        v1.partIndex = -10;
        v0.losedLevels = std::vector<Level2>{v1, Level2{}};
    }
    return v0;
}

TimeData SampleTimeData([[maybe_unused]] engine::DateTime now) {
    TimeData v0;
    // The minimum date has 0 ticks. It is the changed value for this member because a new TimeData
    // takes the current time here.
    v0.lastGameTime = engine::DateTime{};
    v0.infiEnergyStartTime = now;
    v0.energyAddStartTime = now;
    v0.isTimerAddEnergy = true;
    v0.returnRewardIndex = 31;
    v0.lastDailyTime = now;
    v0.dailyIndex = 45;
    v0.returnRewardTime = engine::DateTime{};
    v0.isDailyRewarded = true;
    v0.GuideBankPopup = true;
    v0.GameGuide1 = true;
    v0.GameGuide2 = true;
    v0.GameGuide3 = true;
    v0.GameGuide4 = true;
    v0.GameGuide5 = true;
    v0.GameGuide6 = true;
    v0.GameGuide7 = true;
    v0.GameGuide8 = true;
    v0.GameGuide9 = true;
    v0.GameGuide10 = true;
    v0.GameGuide11 = true;
    v0.GameGuide12 = true;
    v0.GuideLoseTimeOver = true;
    v0.GuideLoseCustomerOver = true;
    v0.GuideMoreChance = true;
    v0.ShowFreeDiamond = true;
    v0.FirstShowKeyPack = true;
    v0.levelGuide1 = true;
    v0.levelGuide2 = true;
    v0.levelGuide3 = true;
    v0.levelGuide4 = true;
    v0.levelGuide5 = true;
    v0.levelGuide6 = true;
    v0.levelGuide7 = true;
    // Place 34 gives 7 * 34 + 3 = 241, and winCount at place 35 gives -248.
    v0.showInterstitialCount = 241;
    v0.winCount = -248;
    v0.isFirstAd = true;
    v0.firstGameDate = engine::DateTime{};
    v0.isFirstPurchase = true;
    return v0;
}

// No date is stored in this record, so now goes unused; the parameter stays so that the five
// samples are called alike.
SettingData SampleSettingData([[maybe_unused]] engine::DateTime now) {
    SettingData v0;
    v0.dropClickCount = 3;
    v0.isMusicOn = false;
    v0.isEffectOn = false;
    v0.isVibrateOn = false;
    v0.isRated = true;
    return v0;
}

GiftData SampleGiftData([[maybe_unused]] engine::DateTime now) {
    GiftData v0;
    v0.isRemoveAd = true;
    v0.isShowedAdPopup = true;
    v0.isShowedOnlyGift = true;
    v0.isShowedFreeCoin = true;
    v0.isFirstShowVIP = true;
    v0.isBought = true;
    v0.diamondSaleIndex = 45;
    {
        BankData v1;
        // A new event record starts at the current time, so the minimum date is what differs from
        // it.
        v1.startTime = engine::DateTime{};
        v1.progressIndex = -10;
        v1.collectedDiamonds = 17;
        v1.gameTimes = -24;
        v1.showedTimes = 31;
        v0.bankData = v1;
    }
    {
        SurpriseGoldData v1;
        v1.startTime = engine::DateTime{};
        v1.isRewarded = true;
        v1.isShowedPopup = true;
        v1.watchedAdCount = -24;
        v1.isFirstShowed = true;
        v0.surpriseGoldData = v1;
    }
    {
        NewcommerData v1;
        v1.isRewarded = true;
        v1.startTime = engine::DateTime{};
        v0.newcommerData = v1;
    }
    {
        LoseGiftData v1;
        {
            // Only the first dictionary entry gets this filled value. The dictionary is held as a
            // vector of pairs, so the order of its entries counts in comparisons: 12-1, 9-9, 3-0
            // is neither sorted nor the order of insertion.
            LevelLoseData v2;
            v2.isRewarded = true;
            v2.showCount = -10;
            v2.isShowed = true;
            // .NET refills the slot of a removed key first: "9-9" took the place of "7-2".
            v1.levelLoseDic = std::vector<std::pair<std::string, LevelLoseData>>{
                {"12-1", v2}, {"9-9", LevelLoseData{}}, {"3-0", LevelLoseData{}}};
        }
        v1.recycleKeys = std::vector<std::string>{"s1", "", "x"};
        v0.loseGiftData = v1;
    }
    {
        SpecialGiftData v1;
        v1.startTime = engine::DateTime{};
        v1.isRewarded = true;
        v0.specialGiftData = v1;
    }
    {
        GrandSaleData v1;
        v1.startTime = engine::DateTime{};
        v1.isRewarded = true;
        v1.passLevelCount = 17;
        v1.isShowed = true;
        v0.grandSaleData = v1;
    }
    {
        SurpriseSilverData v1;
        v1.passedLevelCount = 3;
        v1.nextShowDelta = -10;
        v0.surpriseSilverData = v1;
    }
    {
        KeyRewardData v1;
        v1.collectedKeys = 3;
        v1.rewardIndex = -10;
        v0.keyRewardData = v1;
    }
    {
        JuicyFruitData v1;
        // Three entries are fewer than a new record's list holds, so the length has to be read
        // from the stream and not taken from the record's initial list.
        v1.rewardList = std::vector<bool>{true, false, true};
        v1.isLastRewarded = true;
        v1.lastTime = engine::DateTime{};
        v1.startTime = engine::DateTime{};
        v0.juicyFruitData = v1;
    }
    {
        StreakChallengeData v1;
        v1.startTime = engine::DateTime{};
        v1.isFirstShow = true;
        v1.currentCount = 17;
        v1.isRewarded = true;
        v1.isQuitStreak = true;
        v1.isAcchived = true;
        v1.isWinning = true;
        // False is the changed value: a new streak still has its first finish to report, and
        // reporting it clears the flag.
        v1.isFirst = false;
        v0.streakChallengeData = v1;
    }
    {
        DinnerPeakData v1;
        v1.dinnerPeakCount = 3;
        v1.startTime = engine::DateTime{};
        v1.isFirst = false;
        v1.rewardChecks = std::vector<bool>{true, false, true};
        v0.dinnerPeakData = v1;
    }
    {
        HappyShoppingData v1;
        v1.startTime = engine::DateTime{};
        v1.rewardedChecks = std::vector<bool>{true, false, true};
        v0.happyShoppingData = v1;
    }
    {
        SeasonData v1;
        v1.passLv = 3;
        v1.passExp = -10;
        v1.buyGoldPass = true;
        v1.passStartDay = -24;
        v1.firstShow = true;
        v1.isBought = true;
        v1.isFirst = true;
        v1.isFirstFree = false;
        v1.passFreeClaimList = std::vector<int32_t>{8, -9, 0};
        // The null list sits between two filled ones, so a reader that loses its place after a
        // null would spoil passRepeatLevel.
        v1.passGoldClaimList = std::nullopt;
        v1.passRepeatLevel = std::vector<std::string>{"s10", "", "x"};
        v0.seasonData = v1;
    }
    {
        TaskData v1;
        v1.lastTime = engine::DateTime{};
        v1.showDialog = false;
        v1.eventTask = 17;
        v1.boostTask = -24;
        v1.resTask = 31;
        v1.rewardChecks = std::vector<bool>{true, false, true};
        v1.currents = std::vector<int32_t>{6, -5, 7};
        v0.taskData = v1;
    }
    {
        VIPData v1;
        v1.lastTime = engine::DateTime{};
        v1.isRewarded = false;
        v1.refreshCount = 17;
        v0.VipData = v1;
    }
    {
        DeliciousPackData v1;
        v1.packIndex = 3;
        v1.playedCount = -10;
        v1.firstShowed = true;
        v0.deliciousPackData = v1;
    }
    v0.boughtBoostPackLevels = std::vector<std::string>{"s23", "", "x"};
    // Unlike the event start times, this date is at the minimum in a new record, so now is the
    // changed value.
    v0.shopCandyTime = now;
    v0.showInstisteralTimes = -178;
    return v0;
}

}  // namespace records_test
