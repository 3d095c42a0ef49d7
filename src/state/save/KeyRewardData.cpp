/*
 * Writes the key-reward record as a named class value and reads it back. Writer and reader must
 * use the same class and member strings, or saved data no longer finds its member.
 */
#include "state/save/KeyRewardData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec KeyRewardData::NrbfType(std::string_view library) {
    return TypeSpec::Class("KeyRewardData", library);
}

Value KeyRewardData::ToNrbf(std::string_view library) const {
    return ClassBuilder("KeyRewardData", library)
        .Field("collectedKeys", collectedKeys)
        .Field("rewardIndex", rewardIndex)
        .Build();
}

std::optional<KeyRewardData> KeyRewardData::FromNrbf(const Value& value, std::string* error) {
    KeyRewardData r;
    ClassReader reader(value, "KeyRewardData");
    reader.Field("collectedKeys", r.collectedKeys).Field("rewardIndex", r.rewardIndex);
    // The chained reads report nothing themselves; Finish gives their joint outcome, so r must not
    // be returned before it.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
