#pragma once
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/save/UnitData.h"

namespace engine {
class Sprite;
}
struct FoodConfig;
struct MapConfig;
struct MechineConfig;
struct RestaurantData;

// The rules of the food and appliance upgrades, kept apart from the grids and pages so they can
// be checked without a screen. Foods and appliances are read into one shape.
namespace UpgradeRules {

struct Entry {
    int costCoins = 0;
    int rewardExp = 0;
    int progress = 0;  // coins a dish earns (foods), appliances at work (appliances)
    int unlock = 0;    // configured level number
    std::string icon;
};

struct Item {
    std::string name;
    std::vector<Entry> entries;  // level 0, 1, 2
    // The highest level the item can reach: 2, or less for a short list.
    int TopLevel() const;
    // Entry of a level, clamped into the list (an empty list gives an empty entry).
    const Entry& At(int level) const;
    int UnlockNumber() const { return entries.empty() ? 0 : entries.front().unlock; }
};

// An item's picture; null (and logged) when the name finds none.
std::shared_ptr<const engine::Sprite> LoadIcon(const std::string& path);

std::vector<Item> Foods(const FoodConfig& config);
std::vector<Item> Mechines(const MechineConfig& config);

// Creates the list and every missing entry (level 0). True when something was added.
bool Repair(std::optional<std::vector<UnitData>>& list, size_t count);
// The saved level of item i, 0 when the record has none, kept within 0 and top.
int RealLevel(const std::optional<std::vector<UnitData>>& list, size_t i, int top);
// A trial level: real level 0 and the name in the record's temporary list.
bool IsTemp(int realLevel, const std::string& name, const std::optional<std::vector<std::string>>& temp);
inline int ShownLevel(int realLevel, bool temp) {
    return temp ? 1 : realLevel;
}

// Reachable: below the next level, or at the next level once its box is open.
inline bool Unlocked(int unlock, int progressLevel, bool boxCheck) {
    return unlock < progressLevel + 1 || (unlock == progressLevel + 1 && boxCheck);
}

// The box check: true below box 0's first level, and at a box's first level + 1 when that box
// is saved opened. No box gates nothing.
bool BoxCheck(const MapConfig& config, const RestaurantData& record, int number);

// The single cheapest next upgrade over both grids.
struct Recommendation {
    int food = -1;  // cheapest food, -1 none
    int foodCost = INT_MAX;
    int mechine = -1;  // cheapest appliance, -1 none
    int mechineCost = INT_MAX;
    bool isRecommandFood = true;  // no appliance qualified

    bool Any() const { return food >= 0 || mechine >= 0; }
    // The one cell marked "Recommend": foods win ties.
    bool MarkOnMechine() const { return mechine >= 0 && mechineCost < foodCost; }
    bool FoodTip() const { return Any() && foodCost <= mechineCost; }
    bool MechineTip() const { return Any() && mechineCost < foodCost; }
};

// Candidates: unlock number <= progress level and real level <= 1; cost of the real next level;
// the first of equal costs wins. `realLevels` run parallel to the items.
Recommendation Recommend(const std::vector<Item>& foods, const std::vector<int>& foodLevels,
                         const std::vector<Item>& mechines, const std::vector<int>& mechineLevels,
                         int progressLevel);

}  // namespace UpgradeRules
