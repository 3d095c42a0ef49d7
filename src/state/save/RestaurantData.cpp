/*
 * Converts a restaurant's progress, nested records and lists included, to and from one class
 * value, and empties the trial upgrades. ToNrbf and FromNrbf are mirror images: a member added to
 * one must be added to the other under the same string.
 */
#include "state/save/RestaurantData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec RestaurantData::NrbfType(std::string_view library) {
    return TypeSpec::Class("RestaurantData", library);
}

Value RestaurantData::ToNrbf(std::string_view library) const {
    // The calls follow the struct's member order, which is part of the file format. foodDataList
    // and mechineDataList go through Array, the other lists through List; FromNrbf makes the same
    // choice for each.
    return ClassBuilder("RestaurantData", library)
        .Field("currLevelIndex", currLevelIndex)
        .Field("prestigeData", prestigeData)
        .Field("extraPlusData", extraPlusData)
        .List("levels", levels)
        .Array("foodDataList", foodDataList)
        .Array("mechineDataList", mechineDataList)
        .List("boxDataList", boxDataList)
        .List("tempLevelUpFoods", tempLevelUpFoods)
        .List("tempLevelUpMechines", tempLevelUpMechines)
        .Field("isResBoxOpen", isResBoxOpen)
        .Field("isUnlocked", isUnlocked)
        .Build();
}

std::optional<RestaurantData> RestaurantData::FromNrbf(const Value& value, std::string* error) {
    RestaurantData r;
    ClassReader reader(value, "RestaurantData");
    reader.Field("currLevelIndex", r.currLevelIndex)
        .Field("prestigeData", r.prestigeData)
        .Field("extraPlusData", r.extraPlusData)
        .List("levels", r.levels)
        .Array("foodDataList", r.foodDataList)
        .Array("mechineDataList", r.mechineDataList)
        .List("boxDataList", r.boxDataList)
        .List("tempLevelUpFoods", r.tempLevelUpFoods)
        .List("tempLevelUpMechines", r.tempLevelUpMechines)
        .Field("isResBoxOpen", r.isResBoxOpen)
        .Field("isUnlocked", r.isUnlocked);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

void RestaurantData::ClearTempLevelUps() {
    // Empties the list but keeps it present, and leaves a missing one missing, so the saved record
    // does not switch between the two states.
    if (tempLevelUpFoods) tempLevelUpFoods->clear();
    if (tempLevelUpMechines) tempLevelUpMechines->clear();
}
