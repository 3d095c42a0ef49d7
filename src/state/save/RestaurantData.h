#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/save/BoxData.h"
#include "state/save/ExtraPlusData.h"
#include "state/save/PrestigeData.h"
#include "state/save/RecordClock.h"
#include "state/save/UnitData.h"

// One restaurant's progress.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct RestaurantData {
    int32_t currLevelIndex = 0;
    std::optional<PrestigeData> prestigeData = PrestigeData{};
    std::optional<ExtraPlusData> extraPlusData = ExtraPlusData{};
    std::optional<std::vector<int32_t>> levels{std::in_place};
    std::optional<std::vector<UnitData>> foodDataList = std::nullopt;
    std::optional<std::vector<UnitData>> mechineDataList = std::nullopt;
    std::optional<std::vector<BoxData>> boxDataList{std::in_place};
    std::optional<std::vector<std::string>> tempLevelUpFoods{std::in_place};
    std::optional<std::vector<std::string>> tempLevelUpMechines{std::in_place};
    bool isResBoxOpen = false;
    bool isUnlocked = false;

    // Ends the trial upgrades (when the map screen opens and when a replay starts).
    void ClearTempLevelUps();

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<RestaurantData> FromNrbf(const engine::serialization::Value& value,
                                                  std::string* error = nullptr);

    bool operator==(const RestaurantData&) const = default;
};
