#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/config/AccountReward.h"
#include "state/save/RecordClock.h"

// The streak challenge.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct StreakChallengeData {
    engine::DateTime startTime = RecordClock::Now();
    bool isFirstShow = false;
    int32_t currentCount = 0;
    bool isRewarded = false;
    bool isQuitStreak = false;
    bool isAcchived = false;
    bool isWinning = false;
    bool isFirst = true;

    static constexpr RecordDuration kWindow = RecordClock::Hours(66);

    // One more won tier in a row; counts 6, 11 and 17 reach a reward step.
    void AddWinCount();
    // The player gave the streak up: back to 0.
    void ResetStreak();
    RecordDuration LeftTime() const { return RecordClock::LeftOf(startTime, kWindow); }
    // Whether the challenge is over; the first call that finds it over reports the finish, with
    // the given progress level (the running game's without one).
    bool IsTimeOver(int progressLevel);
    bool IsTimeOver();
    bool IsFinnalAcchive() const { return currentCount == 17; }
    // The rewards of the step the count has reached; none below 6.
    std::vector<AccountReward> GetRewards() const;

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<StreakChallengeData> FromNrbf(const engine::serialization::Value& value,
                                                       std::string* error = nullptr);

    bool operator==(const StreakChallengeData&) const = default;
};
