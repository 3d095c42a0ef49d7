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

// The dinner-peak event.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct DinnerPeakData {
    int32_t dinnerPeakCount = 0;
    engine::DateTime startTime = RecordClock::Now();
    bool isFirst = true;
    std::optional<std::vector<bool>> rewardChecks = std::vector<bool>(3, false);

    static constexpr RecordDuration kWindow = RecordClock::Hours(48);
    static constexpr int kRestartDays = 8;

    void AddCount(int n) { dinnerPeakCount += n; }
    RecordDuration GetLeftTime() const { return RecordClock::LeftOf(startTime, kWindow); }
    // The first goal not yet claimed (500, 1500, 3000 dishes, in order) has been reached.
    bool acchiveGoals() const;
    bool IsAllRewarded() const { return IsClaimed(0) && IsClaimed(1) && IsClaimed(2); }
    bool IsClaimed(int goal) const;
    // Whether the event is over; the first call that finds it over reports the finish, with the
    // given progress level (the running game's without one).
    bool IsTimeOver(int progressLevel);
    bool IsTimeOver();
    // Eight whole days after the start's date the event starts again from now; true then.
    bool CanRefresh();
    // The analytics bucket of a dish count ("dish0-100" ... "dish2501-3000").
    static const char* DishBucket(int count);

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<DinnerPeakData> FromNrbf(const engine::serialization::Value& value,
                                                  std::string* error = nullptr);

    bool operator==(const DinnerPeakData&) const = default;
};
