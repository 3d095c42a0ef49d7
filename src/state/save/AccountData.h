#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/save/BoostData.h"
#include "state/save/RecordClock.h"

// The wallet and the player level (file "AccountData").
// Member names, order and types are the saved file format; the initial values are a new record's.
struct AccountData {
    int32_t userLevel = 1;
    bool isLevelUpRewarded = true;
    bool isShowedLevelUp = true;
    std::optional<std::vector<int32_t>> coins{std::in_place};
    int32_t diamonds = 20;
    int32_t exp = 0;
    int32_t energy = 5;
    std::optional<BoostData> boostData = BoostData{};

    // The coins of a map; grows the list with zeros up to that map (a negative map reads 0).
    int32_t GetCoins(int map);
    // Sets a map's coins when the list already has its entry; otherwise nothing.
    void SetCoinsValue(int map, int32_t value);

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<AccountData> FromNrbf(const engine::serialization::Value& value,
                                               std::string* error = nullptr);

    bool operator==(const AccountData&) const = default;
};
