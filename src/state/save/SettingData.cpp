/*
 * Converts the settings record to and from a serialized class value. ToNrbf and FromNrbf meet only
 * through the member-name strings, so a name changed on one side alone makes that setting fall
 * back to its default on load.
 */
#include "state/save/SettingData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec SettingData::NrbfType(std::string_view library) {
    return TypeSpec::Class("SettingData", library);
}

Value SettingData::ToNrbf(std::string_view library) const {
    return ClassBuilder("SettingData", library)
        .Field("dropClickCount", dropClickCount)
        .Field("isMusicOn", isMusicOn)
        .Field("isEffectOn", isEffectOn)
        .Field("isVibrateOn", isVibrateOn)
        .Field("isRated", isRated)
        .Build();
}

std::optional<SettingData> SettingData::FromNrbf(const Value& value, std::string* error) {
    SettingData r;
    ClassReader reader(value, "SettingData");
    reader.Field("dropClickCount", r.dropClickCount)
        .Field("isMusicOn", r.isMusicOn)
        .Field("isEffectOn", r.isEffectOn)
        .Field("isVibrateOn", r.isVibrateOn)
        .Field("isRated", r.isRated);
    // The chained Field calls fill r as they go; the verdict on all of them comes here, so a
    // partly filled record is dropped and not returned.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
