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

// The happy-shopping event.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct HappyShoppingData {
    engine::DateTime startTime = RecordClock::Now();
    std::optional<std::vector<bool>> rewardedChecks = std::vector<bool>(3, false);

    static constexpr RecordDuration kWindow = RecordClock::Hours(48);

    RecordDuration LeftTime() const { return RecordClock::LeftOf(startTime, kWindow); }
    bool IsTaken(int item) const;
    // Both offers (items 0 and 1) taken.
    bool IsAllBought() const { return IsTaken(0) && IsTaken(1); }
    bool IsAllRewarded() const { return IsAllBought() && IsTaken(2); }

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<HappyShoppingData> FromNrbf(const engine::serialization::Value& value,
                                                     std::string* error = nullptr);

    bool operator==(const HappyShoppingData&) const = default;
};
