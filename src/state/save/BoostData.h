#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/BoostType.h"
#include "state/save/LimitBoostData.h"
#include "state/save/RecordClock.h"

// Boost counts and timed boost windows.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct BoostData {
    int32_t moreTimeCount = 3;
    int32_t moreCustomerCount = 3;
    int32_t extraChanceCount = 3;
    int32_t doublePriceCount = 0;
    int32_t comboTwisterCount = 0;
    int32_t ultraCookerCount = 0;
    int32_t instantCookCount = 0;
    int32_t autoFeedCount = 0;
    int32_t magicLollipopCount = 0;
    int32_t infiniteEnergy = 0;
    int32_t magicCandyCount = 0;
    std::optional<LimitBoostData> ultraCooker_Limit = LimitBoostData{};
    std::optional<LimitBoostData> doublePrice_Limit = LimitBoostData{};
    std::optional<LimitBoostData> instantCook_Limit = LimitBoostData{};
    std::optional<LimitBoostData> comboTwister_Limit = LimitBoostData{};

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<BoostData> FromNrbf(const engine::serialization::Value& value,
                                             std::string* error = nullptr);

    // The owned count of a boost kind (the cake is the lollipop, the candy the candy); 0 for a
    // kind the record does not count.
    int32_t Count(BoostType type) const;

    bool operator==(const BoostData&) const = default;
};
