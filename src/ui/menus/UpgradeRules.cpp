/*
 * Turns the food and appliance configurations into one common item shape and answers the upgrade
 * questions on it: an item's level, the cost of its next one and which upgrade is cheapest. Foods
 * and Mechines build the items, RealLevel reads the saved levels by the same index, and Recommend
 * searches both lists separately before setting the results side by side. Only Repair changes what
 * it is given.
 */
#include "ui/menus/UpgradeRules.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "state/config/FoodConfig.h"
#include "state/config/MapConfig.h"
#include "state/config/MechineConfig.h"
#include "state/save/RestaurantData.h"

namespace UpgradeRules {

// Three entries give 2 and one entry gives 0. An empty list gives -1, which the clamp lifts to 0,
// so an item without entries counts as already at its top.
int Item::TopLevel() const {
    return std::clamp(static_cast<int>(entries.size()) - 1, 0, 2);
}

const Entry& Item::At(int level) const {
    // Static, because the reference returned for an empty list must stay valid after the call.
    static const Entry kNone;
    if (entries.empty()) return kNone;
    return entries[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(entries.size()) - 1))];
}

std::shared_ptr<const engine::Sprite> LoadIcon(const std::string& path) {
    auto& assets = engine::AssetDatabase::Default();
    if (path.empty() || !engine::AssetDatabase::CheckName(path).empty() ||
        !assets.Exists(path, engine::AssetDatabase::Kind::Sprite)) {
        engine::Log::Warning("upgrades: no picture '" + path + "'");
        return nullptr;
    }
    return assets.LoadSprite(path);
}

std::vector<Item> Foods(const FoodConfig& config) {
    std::vector<Item> out;
    for (const auto& f : config.foods) {
        Item item;
        // A null configuration entry still yields an empty item, so index i means the same item
        // here, in the configuration and in the saved list.
        if (f) {
            item.name = f->foodName;
            for (const FoodUpgrade& u : f->upgradeInfo)
                item.entries.push_back(
                    {u.costCoins, u.rewardExp, u.rewardCoins, u.unlockLevel.levelIndex, u.icon});
        }
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<Item> Mechines(const MechineConfig& config) {
    std::vector<Item> out;
    for (const auto& m : config.mechines) {
        Item item;
        if (m) {
            item.name = m->mechineName;
            for (const MechineLevelUp& u : m->levelUpInfo)
                item.entries.push_back({u.costCoins, u.rewardExp, u.count, u.unlockLevel.levelIndex, u.icon});
        }
        out.push_back(std::move(item));
    }
    return out;
}

bool Repair(std::optional<std::vector<UnitData>>& list, size_t count) {
    // A missing list counts as a change even when count is 0. The list only ever grows: entries
    // beyond count keep their saved levels.
    bool changed = !list;
    if (!list) list.emplace();
    if (list->size() < count) {
        list->resize(count);
        changed = true;
    }
    return changed;
}

int RealLevel(const std::optional<std::vector<UnitData>>& list, size_t i, int top) {
    if (!list || i >= list->size()) return 0;
    return std::clamp((*list)[i].currLevel, 0, top);
}

bool IsTemp(int realLevel, const std::string& name, const std::optional<std::vector<std::string>>& temp) {
    return realLevel == 0 && temp && std::find(temp->begin(), temp->end(), name) != temp->end();
}

bool BoxCheck(const MapConfig& config, const RestaurantData& record, int number) {
    if (config.boxes.empty() || config.boxes.front().configs.empty()) return true;
    if (number < config.boxes.front().configs.front().levelIndex) return true;
    for (size_t b = 0; b < config.boxes.size(); ++b) {
        const auto& levels = config.boxes[b].configs;
        // Take a single box whose first level is 5: number 4 has already passed above, 6 passes
        // once the box is open, and 5 or 7 fall through to false.
        if (levels.empty() || number != levels.front().levelIndex + 1) continue;
        if (record.boxDataList && b < record.boxDataList->size() && (*record.boxDataList)[b].isBoxOpen)
            return true;
    }
    return false;
}

namespace {

// Index and cost of the cheapest candidate; the first of equal costs.
std::pair<int, int> Cheapest(const std::vector<Item>& items, const std::vector<int>& levels,
                             int progressLevel) {
    int best = -1, cost = INT_MAX;
    for (size_t i = 0; i < items.size(); ++i) {
        const int real = i < levels.size() ? levels[i] : 0;
        // Passing these tests means real + 1 is a level the item has, so At need not clamp
        // downwards. An item without entries has top level 0 and drops out here, although its
        // unlock number 0 would let it through.
        if (items[i].UnlockNumber() > progressLevel || real > 1 || real >= items[i].TopLevel()) continue;
        const int c = items[i].At(real + 1).costCoins;
        // The strict comparison keeps the earlier of two equal costs. Without a candidate the cost
        // stays INT_MAX, so the other grid wins a plain comparison of costs.
        if (c < cost) {
            best = static_cast<int>(i);
            cost = c;
        }
    }
    return {best, cost};
}

}  // namespace

Recommendation Recommend(const std::vector<Item>& foods, const std::vector<int>& foodLevels,
                         const std::vector<Item>& mechines, const std::vector<int>& mechineLevels,
                         int progressLevel) {
    Recommendation r;
    std::tie(r.food, r.foodCost) = Cheapest(foods, foodLevels, progressLevel);
    std::tie(r.mechine, r.mechineCost) = Cheapest(mechines, mechineLevels, progressLevel);
    // Also true when neither grid has a candidate; Any() tells that case apart.
    r.isRecommandFood = r.mechine < 0;
    return r;
}

}  // namespace UpgradeRules
