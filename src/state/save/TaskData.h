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

// The daily tasks.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct TaskData {
    engine::DateTime lastTime = RecordClock::Today();
    bool showDialog = true;
    int32_t eventTask = -1;
    int32_t boostTask = -1;
    int32_t resTask = -1;
    std::optional<std::vector<bool>> rewardChecks = std::nullopt;
    std::optional<std::vector<int32_t>> currents = std::nullopt;

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<TaskData> FromNrbf(const engine::serialization::Value& value,
                                            std::string* error = nullptr);

    bool operator==(const TaskData&) const = default;
};
