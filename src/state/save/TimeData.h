#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/save/RecordClock.h"

// Dates, timers and one-time flags (file "TimeData").
// Member names, order and types are the saved file format; the initial values are a new record's.
struct TimeData {
    engine::DateTime lastGameTime = RecordClock::Now();
    engine::DateTime infiEnergyStartTime{};
    engine::DateTime energyAddStartTime{};
    bool isTimerAddEnergy = false;
    int32_t returnRewardIndex = 0;
    engine::DateTime lastDailyTime{};
    int32_t dailyIndex = 0;
    engine::DateTime returnRewardTime = RecordClock::Today();
    bool isDailyRewarded = false;
    bool GuideBankPopup = false;
    bool GameGuide1 = false;
    bool GameGuide2 = false;
    bool GameGuide3 = false;
    bool GameGuide4 = false;
    bool GameGuide5 = false;
    bool GameGuide6 = false;
    bool GameGuide7 = false;
    bool GameGuide8 = false;
    bool GameGuide9 = false;
    bool GameGuide10 = false;
    bool GameGuide11 = false;
    bool GameGuide12 = false;
    bool GuideLoseTimeOver = false;
    bool GuideLoseCustomerOver = false;
    bool GuideMoreChance = false;
    bool ShowFreeDiamond = false;
    bool FirstShowKeyPack = false;
    bool levelGuide1 = false;
    bool levelGuide2 = false;
    bool levelGuide3 = false;
    bool levelGuide4 = false;
    bool levelGuide5 = false;
    bool levelGuide6 = false;
    bool levelGuide7 = false;
    int32_t showInterstitialCount = 0;
    int32_t winCount = 0;
    bool isFirstAd = false;
    engine::DateTime firstGameDate = RecordClock::Today();
    bool isFirstPurchase = false;

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<TimeData> FromNrbf(const engine::serialization::Value& value,
                                            std::string* error = nullptr);

    bool operator==(const TimeData&) const = default;
};
