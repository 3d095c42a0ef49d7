#include "state/save/LoseGiftData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec LoseGiftData::NrbfType(std::string_view library) {
    return TypeSpec::Class("LoseGiftData", library);
}

Value LoseGiftData::ToNrbf(std::string_view library) const {
    return ClassBuilder("LoseGiftData", library)
        .Dictionary("levelLoseDic", levelLoseDic)
        .List("recycleKeys", recycleKeys)
        .Build();
}

std::optional<LoseGiftData> LoseGiftData::FromNrbf(const Value& value, std::string* error) {
    LoseGiftData r;
    ClassReader reader(value, "LoseGiftData");
    reader.Dictionary("levelLoseDic", r.levelLoseDic).List("recycleKeys", r.recycleKeys);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
