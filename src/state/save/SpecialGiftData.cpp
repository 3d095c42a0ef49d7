/*
 * Writes the gift's start time and its rewarded flag as a class value and reads them back under
 * the same two names.
 */
#include "state/save/SpecialGiftData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec SpecialGiftData::NrbfType(std::string_view library) {
    return TypeSpec::Class("SpecialGiftData", library);
}

Value SpecialGiftData::ToNrbf(std::string_view library) const {
    return ClassBuilder("SpecialGiftData", library)
        .Field("startTime", startTime)
        .Field("isRewarded", isRewarded)
        .Build();
}

std::optional<SpecialGiftData> SpecialGiftData::FromNrbf(const Value& value, std::string* error) {
    SpecialGiftData r;
    ClassReader reader(value, "SpecialGiftData");
    reader.Field("startTime", r.startTime).Field("isRewarded", r.isRewarded);
    // Finish must come before r is used: a rejected value yields nullopt, not a record with only
    // startTime taken over.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
