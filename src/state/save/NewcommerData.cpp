/*
 * Writes the newcomer record's reward flag and start time as a class value and reads them back
 * into a default record.
 */
#include "state/save/NewcommerData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec NewcommerData::NrbfType(std::string_view library) {
    return TypeSpec::Class("NewcommerData", library);
}

// The member strings are the keys FromNrbf looks up, so renaming one here alone would cut it off
// from its stored value.
Value NewcommerData::ToNrbf(std::string_view library) const {
    return ClassBuilder("NewcommerData", library)
        .Field("isRewarded", isRewarded)
        .Field("startTime", startTime)
        .Build();
}

std::optional<NewcommerData> NewcommerData::FromNrbf(const Value& value, std::string* error) {
    NewcommerData r;
    ClassReader reader(value, "NewcommerData");
    reader.Field("isRewarded", r.isRewarded).Field("startTime", r.startTime);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
