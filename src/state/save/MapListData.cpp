/*
 * Saves and restores one map's current restaurant and its list of restaurants. The list goes
 * through List in both directions; writer and reader must keep the same choice for a member.
 */
#include "state/save/MapListData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec MapListData::NrbfType(std::string_view library) {
    return TypeSpec::Class("MapListData", library);
}

Value MapListData::ToNrbf(std::string_view library) const {
    return ClassBuilder("MapListData", library)
        .Field("currRestaurant", currRestaurant)
        .List("restaurantList", restaurantList)
        .Build();
}

std::optional<MapListData> MapListData::FromNrbf(const Value& value, std::string* error) {
    MapListData r;
    ClassReader reader(value, "MapListData");
    reader.Field("currRestaurant", r.currRestaurant).List("restaurantList", r.restaurantList);
    // A failure inside any restaurant should surface here, as the read chain itself returns no
    // status.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
