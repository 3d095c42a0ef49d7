/*
 * Converts the record of dates, timers and one-time flags to and from a class value. The work is
 * two long parallel lists, one writing and one reading, tied together by member name. A new member
 * therefore needs an entry in both: left out of the writer it is never saved, left out of the
 * reader its saved value is ignored.
 */
#include "state/save/TimeData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec TimeData::NrbfType(std::string_view library) {
    // The class name here has to agree with the one in ToNrbf and FromNrbf; the reader rejects a
    // value of another class.
    return TypeSpec::Class("TimeData", library);
}

Value TimeData::ToNrbf(std::string_view library) const {
    // Keep the order and the exact spelling, mixed capitals included (GameGuide1 but levelGuide1),
    // because both are part of the file format.
    return ClassBuilder("TimeData", library)
        .Field("lastGameTime", lastGameTime)
        .Field("infiEnergyStartTime", infiEnergyStartTime)
        .Field("energyAddStartTime", energyAddStartTime)
        .Field("isTimerAddEnergy", isTimerAddEnergy)
        .Field("returnRewardIndex", returnRewardIndex)
        .Field("lastDailyTime", lastDailyTime)
        .Field("dailyIndex", dailyIndex)
        .Field("returnRewardTime", returnRewardTime)
        .Field("isDailyRewarded", isDailyRewarded)
        .Field("GuideBankPopup", GuideBankPopup)
        .Field("GameGuide1", GameGuide1)
        .Field("GameGuide2", GameGuide2)
        .Field("GameGuide3", GameGuide3)
        .Field("GameGuide4", GameGuide4)
        .Field("GameGuide5", GameGuide5)
        .Field("GameGuide6", GameGuide6)
        .Field("GameGuide7", GameGuide7)
        .Field("GameGuide8", GameGuide8)
        .Field("GameGuide9", GameGuide9)
        .Field("GameGuide10", GameGuide10)
        .Field("GameGuide11", GameGuide11)
        .Field("GameGuide12", GameGuide12)
        .Field("GuideLoseTimeOver", GuideLoseTimeOver)
        .Field("GuideLoseCustomerOver", GuideLoseCustomerOver)
        .Field("GuideMoreChance", GuideMoreChance)
        .Field("ShowFreeDiamond", ShowFreeDiamond)
        .Field("FirstShowKeyPack", FirstShowKeyPack)
        .Field("levelGuide1", levelGuide1)
        .Field("levelGuide2", levelGuide2)
        .Field("levelGuide3", levelGuide3)
        .Field("levelGuide4", levelGuide4)
        .Field("levelGuide5", levelGuide5)
        .Field("levelGuide6", levelGuide6)
        .Field("levelGuide7", levelGuide7)
        .Field("showInterstitialCount", showInterstitialCount)
        .Field("winCount", winCount)
        .Field("isFirstAd", isFirstAd)
        .Field("firstGameDate", firstGameDate)
        .Field("isFirstPurchase", isFirstPurchase)
        .Build();
}

std::optional<TimeData> TimeData::FromNrbf(const Value& value, std::string* error) {
    // Starts as a new record, so a member missing from the file keeps a usable default. A save
    // without firstGameDate loads with today's date, and one without winCount loads with 0.
    TimeData r;
    ClassReader reader(value, "TimeData");
    // Each name must sit beside its own member. Many neighbours share the type bool, so a
    // mismatched pair such as "GameGuide2" with r.GameGuide3 would compile and load the wrong flag
    // without an error.
    reader.Field("lastGameTime", r.lastGameTime)
        .Field("infiEnergyStartTime", r.infiEnergyStartTime)
        .Field("energyAddStartTime", r.energyAddStartTime)
        .Field("isTimerAddEnergy", r.isTimerAddEnergy)
        .Field("returnRewardIndex", r.returnRewardIndex)
        .Field("lastDailyTime", r.lastDailyTime)
        .Field("dailyIndex", r.dailyIndex)
        .Field("returnRewardTime", r.returnRewardTime)
        .Field("isDailyRewarded", r.isDailyRewarded)
        .Field("GuideBankPopup", r.GuideBankPopup)
        .Field("GameGuide1", r.GameGuide1)
        .Field("GameGuide2", r.GameGuide2)
        .Field("GameGuide3", r.GameGuide3)
        .Field("GameGuide4", r.GameGuide4)
        .Field("GameGuide5", r.GameGuide5)
        .Field("GameGuide6", r.GameGuide6)
        .Field("GameGuide7", r.GameGuide7)
        .Field("GameGuide8", r.GameGuide8)
        .Field("GameGuide9", r.GameGuide9)
        .Field("GameGuide10", r.GameGuide10)
        .Field("GameGuide11", r.GameGuide11)
        .Field("GameGuide12", r.GameGuide12)
        .Field("GuideLoseTimeOver", r.GuideLoseTimeOver)
        .Field("GuideLoseCustomerOver", r.GuideLoseCustomerOver)
        .Field("GuideMoreChance", r.GuideMoreChance)
        .Field("ShowFreeDiamond", r.ShowFreeDiamond)
        .Field("FirstShowKeyPack", r.FirstShowKeyPack)
        .Field("levelGuide1", r.levelGuide1)
        .Field("levelGuide2", r.levelGuide2)
        .Field("levelGuide3", r.levelGuide3)
        .Field("levelGuide4", r.levelGuide4)
        .Field("levelGuide5", r.levelGuide5)
        .Field("levelGuide6", r.levelGuide6)
        .Field("levelGuide7", r.levelGuide7)
        .Field("showInterstitialCount", r.showInterstitialCount)
        .Field("winCount", r.winCount)
        .Field("isFirstAd", r.isFirstAd)
        .Field("firstGameDate", r.firstGameDate)
        .Field("isFirstPurchase", r.isFirstPurchase);
    // One member of the wrong type rejects the whole record: if winCount were stored as a bool,
    // the dates and flags that did match would be given up too. The caller has to decide what to
    // use in place of the missing record.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
