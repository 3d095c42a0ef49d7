/*
 * Stores a levelIndex and partIndex pair as a class value and restores it, with reading errors
 * gathered until Finish.
 */
#include "state/save/Level2.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec Level2::NrbfType(std::string_view library) {
    return TypeSpec::Class("Level2", library);
}

Value Level2::ToNrbf(std::string_view library) const {
    // Unlike LevelLoseData or MapListData, this passes a third argument, true, to the builder;
    // dropping it would change how the value is built.
    return ClassBuilder("Level2", library, true)
        .Field("levelIndex", levelIndex)
        .Field("partIndex", partIndex)
        .Build();
}

std::optional<Level2> Level2::FromNrbf(const Value& value, std::string* error) {
    Level2 r;
    ClassReader reader(value, "Level2");
    reader.Field("levelIndex", r.levelIndex).Field("partIndex", r.partIndex);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
