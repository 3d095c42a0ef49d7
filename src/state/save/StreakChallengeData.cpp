/*
 * Keeps a timed win streak: wins raise a count, a loss sets it back to 0, and the count picks the
 * reward. Once isRewarded is set, both wins and losses leave the record untouched. The flag
 * isFirst lets the end of the challenge be reported once, and it is saved with the record, so the
 * report is not repeated after a reload.
 */
#include "state/save/StreakChallengeData.h"

#include "engine/serialization/NrbfFields.h"
#include "state/GameContext.h"
#include "state/RecordAnalytics.h"

using namespace engine::serialization;

TypeSpec StreakChallengeData::NrbfType(std::string_view library) {
    return TypeSpec::Class("StreakChallengeData", library);
}

Value StreakChallengeData::ToNrbf(std::string_view library) const {
    return ClassBuilder("StreakChallengeData", library)
        .Field("startTime", startTime)
        .Field("isFirstShow", isFirstShow)
        .Field("currentCount", currentCount)
        .Field("isRewarded", isRewarded)
        .Field("isQuitStreak", isQuitStreak)
        .Field("isAcchived", isAcchived)
        .Field("isWinning", isWinning)
        .Field("isFirst", isFirst)
        .Build();
}

std::optional<StreakChallengeData> StreakChallengeData::FromNrbf(const Value& value, std::string* error) {
    StreakChallengeData r;
    ClassReader reader(value, "StreakChallengeData");
    reader.Field("startTime", r.startTime)
        .Field("isFirstShow", r.isFirstShow)
        .Field("currentCount", r.currentCount)
        .Field("isRewarded", r.isRewarded)
        .Field("isQuitStreak", r.isQuitStreak)
        .Field("isAcchived", r.isAcchived)
        .Field("isWinning", r.isWinning)
        .Field("isFirst", r.isFirst);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

void StreakChallengeData::AddWinCount() {
    if (isRewarded) return;
    isWinning = true;
    ++currentCount;
    // Equality is enough because the count moves by one: going from 5 to 6 sets the flag, going
    // from 6 to 7 does not set it again. ResetStreak leaves the flag as it is.
    if (currentCount == 6 || currentCount == 11 || currentCount == 17) isAcchived = true;
}

void StreakChallengeData::ResetStreak() {
    if (isRewarded) return;
    isWinning = false;
    isQuitStreak = true;
    // Has to run before the count is cleared, since the lost length is what gets sent: a streak
    // broken at 4 reports "4". After the finish was reported, isFirst is false and losses are no
    // longer sent.
    if (isFirst) RecordAnalytics::Event("streak_fail_win", "", std::to_string(currentCount));
    currentCount = 0;
}

bool StreakChallengeData::IsTimeOver(int progressLevel) {
    // A remainder of exactly zero already counts as over.
    const bool over = LeftTime() <= RecordDuration::zero();
    if (over && isFirst) {
        // Cleared on the first finding, so later calls still return true but send nothing.
        isFirst = false;
        RecordAnalytics::Event("streak_finish_win", "", std::to_string(currentCount));
        // The level goes out one higher than the value passed in: 4 is sent as "5".
        RecordAnalytics::Event("level_streak_finish", std::to_string(progressLevel + 1), "");
    }
    return over;
}

bool StreakChallengeData::IsTimeOver() {
    // The progress level is looked up only for the one call that reports it.
    const bool reports = isFirst && LeftTime() <= RecordDuration::zero();
    return IsTimeOver(reports ? GameContext::Current().GameProgressLevel() : 0);
}

std::vector<AccountReward> StreakChallengeData::GetRewards() const {
    // Tested from the highest step down, so a count of 12 fails here and takes the 11 step. Steps
    // replace each other; the lower rewards are not added on top.
    if (currentCount >= 17)
        return {{RewardType::Diamond, 25},
                {RewardType::DoublePrice, 1},
                {RewardType::Cake, 1},
                {RewardType::InifLife, 30}};
    if (currentCount >= 11) return {{RewardType::Diamond, 10}, {RewardType::InstantCook, 1}};
    if (currentCount >= 6) return {{RewardType::Diamond, 5}, {RewardType::UltraCooker, 1}};
    return {};
}
