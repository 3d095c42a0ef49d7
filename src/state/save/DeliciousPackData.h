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

// The delicious pack.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct DeliciousPackData {
    int32_t packIndex = 0;
    int32_t playedCount = 0;
    bool firstShowed = false;

    static constexpr int kPackCount = 4;
    static constexpr int kWinsBetweenShows = 5;

    // The pack to show, moving on to the next of the four.
    int GetPackIndex();
    // True the first time, then once every five won tiers (restarting the count).
    bool CanShowPopup();

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<DeliciousPackData> FromNrbf(const engine::serialization::Value& value,
                                                     std::string* error = nullptr);

    bool operator==(const DeliciousPackData&) const = default;
};
