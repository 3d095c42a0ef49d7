/*
 * Saves the player's progress and moves it through restaurants and maps. currMap picks an entry of
 * mapList, which is grown on demand, and that entry holds the current restaurant within the map.
 * The overloads without arguments pass the running game's map configs to the ones that do the
 * work.
 */
#include "state/save/GameProgressData.h"

#include <algorithm>

#include "engine/serialization/NrbfFields.h"
#include "state/GameContext.h"
#include "state/save/RecordLists.h"

using namespace engine::serialization;

TypeSpec GameProgressData::NrbfType(std::string_view library) {
    return TypeSpec::Class("GameProgressData", library);
}

Value GameProgressData::ToNrbf(std::string_view library) const {
    return ClassBuilder("GameProgressData", library)
        .Field("currMap", currMap)
        .Field("keyCount", keyCount)
        .List("mapList", mapList)
        .List("losedLevels", losedLevels)
        .Build();
}

std::optional<GameProgressData> GameProgressData::FromNrbf(const Value& value, std::string* error) {
    GameProgressData r;
    ClassReader reader(value, "GameProgressData");
    reader.Field("currMap", r.currMap)
        .Field("keyCount", r.keyCount)
        .List("mapList", r.mapList)
        .List("losedLevels", r.losedLevels);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

namespace {

// The index must not be negative: the cast would turn -1 into a huge size, so callers check or
// clamp currMap first.
MapListData& GrowTo(std::optional<std::vector<MapListData>>& list, int index) {
    return GrowToIndex(list, static_cast<size_t>(index));
}

const GameProgressData::MapListConfigs& RunningMaps() {
    // Static, so a reference to it stays valid after returning; with no maps loaded, callers see
    // an empty list.
    static const GameProgressData::MapListConfigs none;
    const auto* maps = GameContext::Current().MapLists();
    return maps ? *maps : none;
}

}  // namespace

int GameProgressData::GetCurrentResIndex(const MapListConfigs& maps) {
    if (currMap < 0) return 0;
    // Growth comes before the config check, so even a map without a config gets its entry.
    const MapListData& entry = GrowTo(mapList, currMap);
    return currMap < static_cast<int>(maps.size()) ? entry.currRestaurant : 0;
}

int GameProgressData::GetCurrentResIndex() {
    return GetCurrentResIndex(RunningMaps());
}

bool GameProgressData::UnlockNewRes(const MapListConfigs& maps) {
    const int map = std::max(currMap, 0);
    MapListData& entry = GrowTo(mapList, map);
    // A map past the configs or with a null config counts as having 0 restaurants, so the next map
    // opens.
    const bool configured = map < static_cast<int>(maps.size()) && maps[static_cast<size_t>(map)];
    const int restaurants =
        configured ? static_cast<int>(maps[static_cast<size_t>(map)]->restaurants.size()) : 0;
    // With 3 restaurants, index 1 moves to 2 and returns false; at 2, 3 < 3 fails and the next map
    // opens.
    if (entry.currRestaurant + 1 < restaurants) {
        ++entry.currRestaurant;
        return false;
    }
    currMap = map + 1;
    // Growing may move the list's storage, so entry must not be used after this call.
    GrowTo(mapList, currMap);
    return true;
}

bool GameProgressData::UnlockNewRes() {
    return UnlockNewRes(RunningMaps());
}
