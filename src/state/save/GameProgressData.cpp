#include "state/save/GameProgressData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec GameProgressData::NrbfType(std::string_view library) {
    return TypeSpec::Class("GameProgressData", library);
}

Value GameProgressData::ToNrbf(std::string_view library) const {
    return ClassBuilder("GameProgressData", library)
        .Field("currMap", currMap)
        .Field("keyCount", keyCount)
        .List("mapList", mapList)
        .List("losedLevels", losedLevels)
        .Build();
}

std::optional<GameProgressData> GameProgressData::FromNrbf(const Value& value, std::string* error) {
    GameProgressData r;
    ClassReader reader(value, "GameProgressData");
    reader.Field("currMap", r.currMap)
        .Field("keyCount", r.keyCount)
        .List("mapList", r.mapList)
        .List("losedLevels", r.losedLevels);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
