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

// The season pass.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct SeasonData {
    int32_t passLv = 0;
    int32_t passExp = 0;
    bool buyGoldPass = false;
    int32_t passStartDay = 0;
    bool firstShow = false;
    bool isBought = false;
    bool isFirst = false;
    bool isFirstFree = true;
    std::optional<std::vector<int32_t>> passFreeClaimList = std::nullopt;
    std::optional<std::vector<int32_t>> passGoldClaimList = std::nullopt;
    std::optional<std::vector<std::string>> passRepeatLevel{std::in_place};

    // A pass level from 0 to passLv has its free reward, or (with the gold pass) its gold reward,
    // still to claim. False while either claim list is missing.
    bool HasClaim() const;

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<SeasonData> FromNrbf(const engine::serialization::Value& value,
                                              std::string* error = nullptr);

    bool operator==(const SeasonData&) const = default;
};
