/*
 * Saves and restores a prestige level with its experience. It does no range checking; RecordCheck
 * bounds both numbers when it walks a restaurant.
 */
#include "state/save/PrestigeData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec PrestigeData::NrbfType(std::string_view library) {
    return TypeSpec::Class("PrestigeData", library);
}

Value PrestigeData::ToNrbf(std::string_view library) const {
    return ClassBuilder("PrestigeData", library)
        .Field("currLevel", currLevel)
        .Field("currExp", currExp)
        .Build();
}

// An empty result means the value did not fit, which differs from a record still at its defaults.
std::optional<PrestigeData> PrestigeData::FromNrbf(const Value& value, std::string* error) {
    PrestigeData r;
    ClassReader reader(value, "PrestigeData");
    reader.Field("currLevel", r.currLevel).Field("currExp", r.currExp);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
