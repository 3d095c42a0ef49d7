/*
 * Saves and loads the box record, an open flag and a list of levels, under the class name BoxData.
 */
#include "state/save/BoxData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec BoxData::NrbfType(std::string_view library) {
    return TypeSpec::Class("BoxData", library);
}

Value BoxData::ToNrbf(std::string_view library) const {
    return ClassBuilder("BoxData", library).Field("isBoxOpen", isBoxOpen).List("levels", levels).Build();
}

std::optional<BoxData> BoxData::FromNrbf(const Value& value, std::string* error) {
    BoxData r;
    ClassReader reader(value, "BoxData");
    reader.Field("isBoxOpen", r.isBoxOpen).List("levels", r.levels);
    // On failure the partly filled r is discarded and the caller gets nothing.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
