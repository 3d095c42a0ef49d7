/*
 * Saves and loads one unit's level, experience and unlock-shown flag, matching members by name.
 */
#include "state/save/UnitData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec UnitData::NrbfType(std::string_view library) {
    return TypeSpec::Class("UnitData", library);
}

Value UnitData::ToNrbf(std::string_view library) const {
    return ClassBuilder("UnitData", library)
        .Field("currLevel", currLevel)
        .Field("currExp", currExp)
        .Field("isShowedUnlock", isShowedUnlock)
        .Build();
}

std::optional<UnitData> UnitData::FromNrbf(const Value& value, std::string* error) {
    UnitData r;
    ClassReader reader(value, "UnitData");
    reader.Field("currLevel", r.currLevel)
        .Field("currExp", r.currExp)
        .Field("isShowedUnlock", r.isShowedUnlock);
    // Level and experience are taken as stored, with no range check, so code that uses them as an
    // index has to check them itself.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
