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

// A timed boost window: from startTime for totalTime.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct LimitBoostData {
    engine::DateTime startTime{};
    engine::serialization::TimeSpanValue totalTime{};

    // Extends a running window by the minutes, or opens a new one from now.
    void AddTime(int minutes);

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<LimitBoostData> FromNrbf(const engine::serialization::Value& value,
                                                  std::string* error = nullptr);

    bool operator==(const LimitBoostData&) const = default;
};
