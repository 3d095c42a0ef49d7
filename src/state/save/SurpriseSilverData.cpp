#include "state/save/SurpriseSilverData.h"

#include "engine/serialization/NrbfFields.h"
#include "state/save/RecordRandom.h"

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

bool SurpriseSilverData::CanShowPack() {
    // A count past the gap (an old file, or a level set up without asking) is due as well, so the
    // pack cannot be lost for good.
    if (nextShowDelta != 0 && passedLevelCount < nextShowDelta) return false;
    nextShowDelta = RecordRandom::Range(3, 6);
    passedLevelCount = 0;
    return true;
}
