/*
 * Saves and loads the shopping event's start time and its taken flags, and answers whether an item
 * was taken.
 */
#include "state/save/HappyShoppingData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec HappyShoppingData::NrbfType(std::string_view library) {
    return TypeSpec::Class("HappyShoppingData", library);
}

Value HappyShoppingData::ToNrbf(std::string_view library) const {
    return ClassBuilder("HappyShoppingData", library)
        .Field("startTime", startTime)
        .Array("rewardedChecks", rewardedChecks)
        .Build();
}

std::optional<HappyShoppingData> HappyShoppingData::FromNrbf(const Value& value, std::string* error) {
    HappyShoppingData r;
    ClassReader reader(value, "HappyShoppingData");
    // The flags go through Array in both directions; the kind of container is part of the saved
    // format.
    reader.Field("startTime", r.startTime).Array("rewardedChecks", r.rewardedChecks);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

bool HappyShoppingData::IsTaken(int item) const {
    // The checks run left to right, so a null list, item -1 or an item past the end gives false
    // before any flag is read.
    return rewardedChecks && item >= 0 && static_cast<size_t>(item) < rewardedChecks->size() &&
           (*rewardedChecks)[static_cast<size_t>(item)];
}
