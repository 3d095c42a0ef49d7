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

// The juicy-fruit event.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct JuicyFruitData {
    std::optional<std::vector<bool>> rewardList = std::vector<bool>(5, false);
    bool isLastRewarded = false;
    engine::DateTime lastTime = RecordClock::Today();
    engine::DateTime startTime = RecordClock::Now();

    static constexpr RecordDuration kWindow = RecordClock::Hours(48);

    RecordDuration LeftTime() const { return RecordClock::LeftOf(startTime, kWindow); }
    bool IsTimeOver() const { return LeftTime() <= RecordDuration::zero(); }
    // Prizes not yet won, the last one included (0 to 6).
    int GetRamainingChances() const;
    bool IsAllRewarded() const { return GetRamainingChances() == 0; }
    // A prize not yet won, each with equal chance: 0 to 4 the ordinary ones, 5 the last; -1 when
    // everything is won.
    int GetRandomIndex() const;
    // Whether prize i (0 to 5) has been won.
    bool IsWon(int i) const;

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<JuicyFruitData> FromNrbf(const engine::serialization::Value& value,
                                                  std::string* error = nullptr);

    bool operator==(const JuicyFruitData&) const = default;
};
