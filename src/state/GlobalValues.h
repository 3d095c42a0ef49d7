#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/LoseGameData.h"
#include "state/WinGameData.h"
#include "state/config/ConfigLoader.h"

class GameLogic;
class SaveManager;
struct RestaurantData;

// What the running game keeps besides the saved records, and the rules between the numbering
// schemes: restaurants counted within their map or over all maps ("total"), levels by position
// in a restaurant's list or by configured number, and the player's progress level.
class GlobalValues {
public:
    // Reads the configuration through the given loader (the assets folder's by default) and
    // loads the map list at once.
    explicit GlobalValues(std::shared_ptr<ConfigLoader> loader = nullptr);

    // "MapItem0", "MapItem1", ... until the first missing one.
    void LoadMapLists();

    std::vector<std::shared_ptr<const MapListConfig>> MapLists;
    int SelectMap = 0;         // set through SetSelectMap only
    int SelectRestaurant = 0;  // counted over all maps
    std::optional<::WinGameData> WinGameData;
    std::optional<::LoseGameData> LoseGameData;
    bool IsPlayedGame = false;
    bool IsInGaming = false;
    bool IsShowedInterstitial = false;  // set when the win popup showed one
    int TempDishCount = 0;
    int netDayOfYear = 0;
    int passOverDay = 0;
    int OpenPassLv = 15;
    int tempExp = 0;
    bool OpenPassSwitch = false;

    // Null when the restaurant is not configured.
    std::shared_ptr<const MapConfig> GetMapConfig(int totalRes) const;
    std::shared_ptr<const FoodConfig> GetFoodConfig(int totalRes) const;
    std::shared_ptr<const MechineConfig> GetMechineConfig(int totalRes) const;
    // Loaded on first use and kept.
    std::shared_ptr<const ::KeyPackConfig> KeyPackConfig();

    int MapCount() const { return static_cast<int>(MapLists.size()); }
    int RestaurantCount(int map) const;
    // Restaurant numbering: within a map <-> over all maps.
    int TotalResIndex(int map, int local) const;
    int LocalResIndex(int total) const;
    // The map holding a restaurant, leaving its number within that map in `total`; the number of
    // maps when it lies beyond the last one.
    int GetMapIndex(int& total) const;
    static bool IsActiveRestaurant(int total) { return total < 4; }

    void SetSelectMap(int map);
    void SetSelectRestaurant(int total);
    void ResetWinData() { WinGameData.reset(); }

    // Books a won tier of the running game's level context into the saved records and saves
    // them (a debug play only leaves WinGameData). Defined in GlobalValuesWin.cpp.
    void SetWinGameData(int foodCoins, int doubleCoins, int comboCoins, int exp, bool hasKey);
    void SetWinGameData(SaveManager& save, const GameLogic& logic, int foodCoins, int doubleCoins,
                        int comboCoins, int exp, bool hasKey);
    // Piggy-bank diamonds of a won tier, by restaurant (over all maps) and tier.
    static int GetBankDiamonds(int totalRes, int tier);

    // The player's progress level: the configured number of the first level of the current
    // restaurant without a won tier; `tier` gets the tiers won of that level.
    int GetCurrentLevel() const;
    int GetCurrentLevel(int& tier) const;

    // The tier counter of a level position: base levels first, then each box's levels in order
    // (the saved lists may be shorter than the configuration; missing entries are created on the
    // way, in memory). Null for a position no configured level holds.
    static int32_t* TierCounter(RestaurantData& record, const MapConfig& config, int pos);

    // The rule itself, for a restaurant's configuration and its saved record.
    static int ProgressLevel(const MapConfig& config, const RestaurantData& record, int* tier);

    ConfigLoader& loader() const { return *loader_; }

private:
    std::shared_ptr<ConfigLoader> loader_;
    std::shared_ptr<const ::KeyPackConfig> keyPack_;
};
