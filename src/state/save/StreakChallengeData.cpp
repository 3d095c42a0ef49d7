#include "state/save/StreakChallengeData.h"

#include "engine/serialization/NrbfFields.h"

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
