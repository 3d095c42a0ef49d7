/*
 * Saves and loads the grand sale record: its start time, level count and two flags, under matching
 * keys in both directions.
 */
#include "state/save/GrandSaleData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec GrandSaleData::NrbfType(std::string_view library) {
    return TypeSpec::Class("GrandSaleData", library);
}

Value GrandSaleData::ToNrbf(std::string_view library) const {
    return ClassBuilder("GrandSaleData", library)
        .Field("startTime", startTime)
        .Field("isRewarded", isRewarded)
        .Field("passLevelCount", passLevelCount)
        .Field("isShowed", isShowed)
        .Build();
}

std::optional<GrandSaleData> GrandSaleData::FromNrbf(const Value& value, std::string* error) {
    GrandSaleData r;
    ClassReader reader(value, "GrandSaleData");
    reader.Field("startTime", r.startTime)
        .Field("isRewarded", r.isRewarded)
        .Field("passLevelCount", r.passLevelCount)
        .Field("isShowed", r.isShowed);
    // Finish is asked once, after all four members; when it fails, nothing of r reaches the caller
    // and the reason goes to error.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
