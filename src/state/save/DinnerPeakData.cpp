/*
 * Runs a timed dish-counting event and saves its record. Claims are read in goal order from
 * rewardChecks, the time left follows from startTime, and isFirst keeps the finish from being
 * reported twice. CanRefresh resets start, count and claims together. Both IsTimeOver and
 * CanRefresh can change the record, so an answer of true may leave something new to save.
 */
#include "state/save/DinnerPeakData.h"

#include "engine/serialization/NrbfFields.h"
#include "state/GameContext.h"
#include "state/RecordAnalytics.h"

using namespace engine::serialization;

TypeSpec DinnerPeakData::NrbfType(std::string_view library) {
    return TypeSpec::Class("DinnerPeakData", library);
}

Value DinnerPeakData::ToNrbf(std::string_view library) const {
    return ClassBuilder("DinnerPeakData", library)
        .Field("dinnerPeakCount", dinnerPeakCount)
        .Field("startTime", startTime)
        .Field("isFirst", isFirst)
        .Array("rewardChecks", rewardChecks)
        .Build();
}

std::optional<DinnerPeakData> DinnerPeakData::FromNrbf(const Value& value, std::string* error) {
    DinnerPeakData r;
    ClassReader reader(value, "DinnerPeakData");
    reader.Field("dinnerPeakCount", r.dinnerPeakCount)
        .Field("startTime", r.startTime)
        .Field("isFirst", r.isFirst)
        .Array("rewardChecks", r.rewardChecks);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

bool DinnerPeakData::IsClaimed(int goal) const {
    // A null list, a negative goal or a list too short for the goal reads as unclaimed instead of
    // being indexed out of range.
    return rewardChecks && goal >= 0 && static_cast<size_t>(goal) < rewardChecks->size() &&
           (*rewardChecks)[static_cast<size_t>(goal)];
}

bool DinnerPeakData::acchiveGoals() const {
    static constexpr int kGoals[] = {500, 1500, 3000};
    // Only the first unclaimed goal decides: with 1600 dishes and goal 0 claimed, 1600 >= 1500
    // gives true; once goal 1 is claimed too, 1600 >= 3000 gives false.
    for (int g = 0; g < 3; ++g)
        if (!IsClaimed(g)) return dinnerPeakCount >= kGoals[g];
    return false;
}

bool DinnerPeakData::IsTimeOver(int progressLevel) {
    const bool over = GetLeftTime() <= RecordDuration::zero();
    if (over && isFirst) {
        // Cleared on the first finding, so later calls still return true but send no events.
        isFirst = false;
        RecordAnalytics::Event("dinner_finish_dish", DishBucket(dinnerPeakCount), "");
        RecordAnalytics::Event("level_dinner_finish", "", std::to_string(progressLevel + 1));
    }
    return over;
}

bool DinnerPeakData::IsTimeOver() {
    // The running game is asked for its level only when the window reads as over and the finish is
    // still unreported.
    const bool reports = isFirst && GetLeftTime() <= RecordDuration::zero();
    return IsTimeOver(reports ? GameContext::Current().GameProgressLevel() : 0);
}

bool DinnerPeakData::CanRefresh() {
    // Days counted between dates in 64 bits; a clock set back gives a negative count: no restart.
    if (engine::DateTime::DaysBetween(startTime, RecordClock::Now()) < kRestartDays) return false;
    startTime = RecordClock::Now();
    dinnerPeakCount = 0;
    // Replacing the whole list also brings a loaded null or short one back to three flags.
    rewardChecks = std::vector<bool>(3, false);
    return true;
}

const char* DinnerPeakData::DishBucket(int count) {
    static constexpr std::pair<int, const char*> kBuckets[] = {
        {100, "dish0-100"},      {200, "dish101-200"},    {300, "dish201-300"},    {400, "dish301-400"},
        {500, "dish401-500"},    {700, "dish501-700"},    {900, "dish701-900"},    {1100, "dish901-1100"},
        {1300, "dish1101-1300"}, {1500, "dish1301-1500"}, {2000, "dish1501-2000"}, {2500, "dish2001-2500"},
    };
    // Bounds are inclusive and must stay ascending, since the first match wins: 500 gives
    // dish401-500 and 501 gives dish501-700.
    for (const auto& [upTo, bucket] : kBuckets)
        if (count <= upTo) return bucket;
    return "dish2501-3000";
}
