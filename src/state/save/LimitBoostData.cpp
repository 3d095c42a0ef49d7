/*
 * Saves and restores a boost window and lets time be added to it. The window's end is not stored;
 * it follows from startTime plus totalTime.
 */
#include "state/save/LimitBoostData.h"

#include <chrono>

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec LimitBoostData::NrbfType(std::string_view library) {
    return TypeSpec::Class("LimitBoostData", library);
}

Value LimitBoostData::ToNrbf(std::string_view library) const {
    return ClassBuilder("LimitBoostData", library)
        .Field("startTime", startTime)
        .Field("totalTime", totalTime)
        .Build();
}

std::optional<LimitBoostData> LimitBoostData::FromNrbf(const Value& value, std::string* error) {
    LimitBoostData r;
    ClassReader reader(value, "LimitBoostData");
    reader.Field("startTime", r.startTime).Field("totalTime", r.totalTime);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

void LimitBoostData::AddTime(int minutes) {
    const RecordDuration total{totalTime.ticks};
    const RecordDuration added = std::chrono::minutes(minutes);
    // A new record has a zero length and the minimum start date, so it counts as over and takes
    // this branch.
    if (RecordClock::LeftOf(startTime, total) <= RecordDuration::zero()) {
        startTime = RecordClock::Now();
        // Replaces the old length; adding to it would bring spent time back.
        totalTime.ticks = added.count();
    } else {
        // startTime stays put: 30 minutes opened 10 minutes ago plus 15 becomes 45 in all, 35 of
        // them left.
        totalTime.ticks = (total + added).count();
    }
}
