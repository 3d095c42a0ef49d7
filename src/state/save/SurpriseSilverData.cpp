#include "state/save/SurpriseSilverData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec SurpriseSilverData::NrbfType(std::string_view library) {
    return TypeSpec::Class("SurpriseSilverData", library);
}

Value SurpriseSilverData::ToNrbf(std::string_view library) const {
    return ClassBuilder("SurpriseSilverData", library)
        .Field("passedLevelCount", passedLevelCount)
        .Field("nextShowDelta", nextShowDelta)
        .Build();
}

std::optional<SurpriseSilverData> SurpriseSilverData::FromNrbf(const Value& value, std::string* error) {
    SurpriseSilverData r;
    ClassReader reader(value, "SurpriseSilverData");
    reader.Field("passedLevelCount", r.passedLevelCount).Field("nextShowDelta", r.nextShowDelta);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
