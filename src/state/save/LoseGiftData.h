#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/save/LevelLoseData.h"
#include "state/save/RecordClock.h"

// Gifts after lost tiers; tiers keyed "{level}-{tier}".
// Member names, order and types are the saved file format; the initial values are a new record's.
struct LoseGiftData {
    std::optional<std::vector<std::pair<std::string, LevelLoseData>>> levelLoseDic{std::in_place};
    std::optional<std::vector<std::string>> recycleKeys{std::in_place};

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<LoseGiftData> FromNrbf(const engine::serialization::Value& value,
                                                std::string* error = nullptr);

    bool operator==(const LoseGiftData&) const = default;
};
