/*
 * Turns the VIP record into a saved value and back, using the same class and member names in both
 * directions, and restarts the record for a new day.
 */
#include "state/save/VIPData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec VIPData::NrbfType(std::string_view library) {
    return TypeSpec::Class("VIPData", library);
}

Value VIPData::ToNrbf(std::string_view library) const {
    return ClassBuilder("VIPData", library)
        .Field("lastTime", lastTime)
        .Field("isRewarded", isRewarded)
        .Field("refreshCount", refreshCount)
        .Build();
}

std::optional<VIPData> VIPData::FromNrbf(const Value& value, std::string* error) {
    VIPData r;
    ClassReader reader(value, "VIPData");
    reader.Field("lastTime", r.lastTime)
        .Field("isRewarded", r.isRewarded)
        .Field("refreshCount", r.refreshCount);
    // On failure the partly filled r is dropped and the caller gets an empty result.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

void VIPData::RefreshTime() {
    // With today's date stored, IsNewDay stays false until the date moves on.
    lastTime = RecordClock::Today();
    isRewarded = false;
    refreshCount = 5;
}
