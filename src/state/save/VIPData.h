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

// The VIP daily reward; a new record is refreshed and already claimed.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct VIPData {
    engine::DateTime lastTime = RecordClock::Today();
    bool isRewarded = true;
    int32_t refreshCount = 5;

    // Today's VIP reward is due again once the date moved past the last refresh; a clock set
    // back never makes it due.
    bool IsNewDay() const { return RecordClock::Today() > lastTime.Date(); }
    // The daily reset, called by the VIP popup on a new day.
    void RefreshTime();

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<VIPData> FromNrbf(const engine::serialization::Value& value,
                                           std::string* error = nullptr);

    bool operator==(const VIPData&) const = default;
};
