#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/config/MapListConfig.h"
#include "state/save/Level2.h"
#include "state/save/MapListData.h"
#include "state/save/RecordClock.h"

// The progress (file "GameData").
// Member names, order and types are the saved file format; the initial values are a new record's.
struct GameProgressData {
    int32_t currMap = 0;
    int32_t keyCount = 0;
    std::optional<std::vector<MapListData>> mapList{std::in_place};
    std::optional<std::vector<Level2>> losedLevels{std::in_place};

    using MapListConfigs = std::vector<std::shared_ptr<const MapListConfig>>;

    // The current restaurant of the current map, counted within the map; 0 past the configured
    // maps. Grows mapList up to currMap.
    int GetCurrentResIndex(const MapListConfigs& maps);
    int GetCurrentResIndex();  // the running game's maps
    // Moves on to the next restaurant of the map, else opens the next map (true). The caller
    // saves and unlocks the new restaurant's record.
    bool UnlockNewRes(const MapListConfigs& maps);
    bool UnlockNewRes();

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<GameProgressData> FromNrbf(const engine::serialization::Value& value,
                                                    std::string* error = nullptr);

    bool operator==(const GameProgressData&) const = default;
};
