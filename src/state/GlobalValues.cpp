/*
 * Loads the configurations and converts between restaurant numberings and saved positions. The
 * constructor fills MapLists, and the index conversions walk that list, adding or subtracting each
 * map's restaurant count. GetCurrentLevel takes the current map and restaurant from the save,
 * turns them into a number over all maps to find the configuration, and passes it with the saved
 * record to ProgressLevel, which works from its arguments alone.
 */
#include "state/GlobalValues.h"

#include <algorithm>

#include "MyFramework/DebugMgr.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"
#include "state/save/RestaurantData.h"

namespace {

const std::string kMapBundle = "configs/map";

// Tiers won of entry i of a saved list; a missing list or entry counts as 0.
int Counter(const std::optional<std::vector<int32_t>>& list, int i) {
    return list && i >= 0 && i < static_cast<int>(list->size()) ? (*list)[static_cast<size_t>(i)] : 0;
}

}  // namespace

GlobalValues::GlobalValues(std::shared_ptr<ConfigLoader> loader)
    : loader_(loader ? std::move(loader) : std::make_shared<ConfigLoader>()) {
    LoadMapLists();
}

void GlobalValues::LoadMapLists() {
    MapLists.clear();
    // The first gap ends the list: with MapItem0, 1 and 3 present, MapCount() is 2.
    for (int m = 0;; ++m) {
        auto list = loader_->Load<MapListConfig>(kMapBundle, "MapItem" + std::to_string(m));
        if (!list) break;
        MapLists.push_back(std::move(list));
    }
    // The lists stay with us; the bundle is read again when a restaurant is asked for.
    if (!DebugMgr::isDebugMode) loader_->UnloadBundle(kMapBundle);
}

std::shared_ptr<const MapConfig> GlobalValues::GetMapConfig(int totalRes) const {
    return loader_->Load<MapConfig>(kMapBundle, "Map" + std::to_string(totalRes));
}

std::shared_ptr<const FoodConfig> GlobalValues::GetFoodConfig(int totalRes) const {
    return loader_->Load<FoodConfig>("configs/foods/config" + std::to_string(totalRes), "FoodConfig");
}

std::shared_ptr<const MechineConfig> GlobalValues::GetMechineConfig(int totalRes) const {
    return loader_->Load<MechineConfig>("configs/mechines/config" + std::to_string(totalRes),
                                        "MechineConfig");
}

std::shared_ptr<const KeyPackConfig> GlobalValues::KeyPackConfig() {
    if (!keyPack_) keyPack_ = loader_->Load<::KeyPackConfig>("configs/dailyreward", "KeyPackConfig");
    return keyPack_;
}

int GlobalValues::RestaurantCount(int map) const {
    if (map < 0 || map >= MapCount()) return 0;
    return static_cast<int>(MapLists[static_cast<size_t>(map)]->restaurants.size());
}

// With maps of 4 and 3 restaurants, number 2 of map 1 is 4 + 2 = 6. The local number is not
// checked against the map.
int GlobalValues::TotalResIndex(int map, int local) const {
    int total = local;
    for (int m = 0; m < map && m < MapCount(); ++m) total += RestaurantCount(m);
    return total;
}

// Undoes TotalResIndex: with maps of 4 and 3, 6 becomes 6 - 4 = 2, which is below 3 and stops.
// Past the last map the remainder is returned, so 8 gives 1.
int GlobalValues::LocalResIndex(int total) const {
    for (int m = 0; m < MapCount(); ++m) {
        if (total < RestaurantCount(m)) break;
        total -= RestaurantCount(m);
    }
    return total;
}

// The same walk, but the caller's variable is changed: 6 comes back as 2 with map 1 returned.
int GlobalValues::GetMapIndex(int& total) const {
    for (int m = 0; m < MapCount(); ++m) {
        if (total < RestaurantCount(m)) return m;
        total -= RestaurantCount(m);
    }
    return MapCount();
}

void GlobalValues::SetSelectMap(int map) {
    // The inner max keeps the upper bound at 0 when no map is loaded; std::clamp needs it no lower
    // than the lower one.
    SelectMap = std::clamp(map, 0, std::max(0, MapCount() - 1));
}

void GlobalValues::SetSelectRestaurant(int total) {
    // Depends on SelectMap, so the map is set first: on map 0 a total of 5 becomes 1, on other
    // maps it stays 5.
    SelectRestaurant = SelectMap == 0 && total > 3 ? 1 : total;
}

int GlobalValues::ProgressLevel(const MapConfig& config, const RestaurantData& record, int* tier) {
    auto give = [&](int number, int won) {
        if (tier) *tier = won;
        return number;
    };
    // A position counts through the base levels, then through each box. With 10 base levels and
    // boxes of 3, position 14 leaves 4 after the base, then 1, the second level of the second box.
    int p = record.currLevelIndex;
    const int base = static_cast<int>(config.configs.size());
    if (p >= 0 && p < base)
        return give(config.configs[static_cast<size_t>(p)].levelIndex, Counter(record.levels, p));
    p -= base;
    const int boxCount = static_cast<int>(config.boxes.size());
    static const std::optional<std::vector<int32_t>> none;
    for (int b = 0; p >= 0 && b < boxCount; ++b) {
        const auto& box = config.boxes[static_cast<size_t>(b)];
        const int n = static_cast<int>(box.configs.size());
        const bool saved = record.boxDataList && b < static_cast<int>(record.boxDataList->size());
        const auto& won = saved ? (*record.boxDataList)[static_cast<size_t>(b)].levels : none;
        if (p < n) return give(box.configs[static_cast<size_t>(p)].levelIndex, Counter(won, p));
        // With a last configured number of 15, a won tier there gives 16, otherwise 15 again.
        if (b == boxCount - 1 && p == n && n > 0) {
            // Every level has been started: past the end once the last one has a won tier.
            const int last = Counter(won, n - 1);
            return give(box.configs.back().levelIndex + (last != 0 ? 1 : 0), last);
        }
        p -= n;
    }
    // A restaurant without boxes whose frontier passed its last base level counts as past the end
    // too, so unlocks and offers go on instead of falling back to level 0.
    if (boxCount == 0 && p == 0 && base > 0) {
        const int last = Counter(record.levels, base - 1);
        return give(config.configs.back().levelIndex + (last != 0 ? 1 : 0), last);
    }
    // Left for a negative position, or one the rules above do not place.
    return give(0, 0);
}

int GlobalValues::GetCurrentLevel() const {
    int tier = 0;
    return GetCurrentLevel(tier);
}

int GlobalValues::GetCurrentLevel(int& tier) const {
    tier = 0;
    auto& gm = GameManager::Instance();
    if (!gm.HasSaveManager()) return 0;
    auto& save = gm.SaveManager();
    // The save's current map counts here, not SelectMap, which can differ from it.
    const int map = save.GameData.currMap;
    const int local = save.GameData.GetCurrentResIndex();
    // Also makes sure the record exists, as the lists grow on use.
    const RestaurantData& record = save.GetRestaurantData(map, local);
    auto config = GetMapConfig(TotalResIndex(map, local));
    if (!config) return 0;
    return ProgressLevel(*config, record, &tier);
}
