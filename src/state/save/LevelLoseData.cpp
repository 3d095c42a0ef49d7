/*
 * Saves and restores the entry that LoseGiftData keeps per lost tier: whether its gift was
 * claimed, how often it was offered and whether the current offer was made.
 */
#include "state/save/LevelLoseData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec LevelLoseData::NrbfType(std::string_view library) {
    return TypeSpec::Class("LevelLoseData", library);
}

Value LevelLoseData::ToNrbf(std::string_view library) const {
    return ClassBuilder("LevelLoseData", library)
        .Field("isRewarded", isRewarded)
        .Field("showCount", showCount)
        .Field("isShowed", isShowed)
        .Build();
}

std::optional<LevelLoseData> LevelLoseData::FromNrbf(const Value& value, std::string* error) {
    // Reads go into a local record, so a failed read hands the caller nothing half filled.
    LevelLoseData r;
    ClassReader reader(value, "LevelLoseData");
    reader.Field("isRewarded", r.isRewarded).Field("showCount", r.showCount).Field("isShowed", r.isShowed);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
