/*
 * Walks the configuration through a ConfigLoader and collects one line of text per broken rule
 * instead of stopping at the first. Run drives the pass: it reads the map lists, visits their
 * restaurants in order to check foods, machines, levels and box rewards, and ends with the daily
 * tasks. The expected level number, the key count and the previous key target carry over from one
 * restaurant to the next, so the visiting order matters. The loader's lastError tells a malformed
 * asset from a missing one and has to be read before the next load.
 */
#include "state/config/ConfigValidator.h"

#include <algorithm>

#include "state/config/ConfigLoader.h"

namespace {

// State of a single pass; the loader is borrowed and must outlive it.
struct Checker {
    ConfigLoader& loader;
    std::vector<std::string> problems;

    void Problem(std::string where, const std::string& what) {
        problems.push_back(std::move(where) + ": " + what);
    }

    // Loads an asset that has to exist. Null comes back once the problem is recorded, so callers
    // test the result but need not report it again.
    template <class T>
    std::shared_ptr<const T> Need(const std::string& bundle, const std::string& name) {
        auto a = loader.Load<T>(bundle, name);
        if (!a) Problem(bundle + "/" + name, loader.lastError().empty() ? "missing" : loader.lastError());
        return a;
    }

    void CheckUpgrades(const std::string& where, size_t count) {
        if (count != 3) Problem(where, "needs 3 upgrade entries, has " + std::to_string(count));
    }

    // An upgrade count is checked once per food on the list, not again for each dish that uses the
    // food.
    void CheckFoods(const std::string& where, const FoodConfig& foods) {
        for (size_t i = 0; i < foods.foods.size(); ++i)
            CheckUpgrades(where + " food " + foods.foods[i]->foodName, foods.foods[i]->upgradeInfo.size());
        for (const auto& dish : foods.totalFoods) {
            if (dish->extendFoods.empty()) Problem(where + " dish " + dish->foodName, "is made of nothing");
            for (const auto& f : dish->extendFoods) {
                // Compares pointers, not names: an ingredient passes only if it is the same object
                // as an entry of the food list.
                if (std::find(foods.foods.begin(), foods.foods.end(), f) == foods.foods.end())
                    Problem(where + " dish " + dish->foodName,
                            "uses " + f->foodName + ", which is not on the food list");
            }
        }
    }

    void CheckMechines(const std::string& where, const MechineConfig& mechines) {
        for (const auto& m : mechines.mechines) {
            CheckUpgrades(where + " machine " + m->assetName, m->levelUpInfo.size());
            if (m->assetName != m->mechineName)
                Problem(where + " machine " + m->assetName, "is named \"" + m->mechineName + "\" inside");
        }
    }

    // foods may be null when the restaurant's food asset did not load; the checks that need it are
    // then skipped and the others still run.
    void CheckPart(const std::string& where, const LevelPart& part, int levelNumber,
                   const FoodConfig* foods) {
        const LevelTarget& t = part.winTarget;
        // Each comparison adds 0 or 1, so coin 500 with dishCount 8 gives 2 goals and is reported.
        // A tier with no goal passes.
        int goals = (t.coin > 0) + (t.dishCount > 0) + (t.likesCount > 0);
        if (goals > 1) Problem(where, "has " + std::to_string(goals) + " goals");
        // The banner shows one limit and a second chance forgives one; a second would go unseen.
        int limits = (t.discardCount > 0) + (t.leaveCount > 0) + (t.overCookedCount > 0);
        if (limits > 1) Problem(where, "has " + std::to_string(limits) + " limits");
        bool counted = part.customerCount > 0, timed = t.timeLimit > 0;
        // Equal flags mean both or neither, and exactly one is required.
        if (counted == timed)
            Problem(where, counted ? "has both a customer count and a countdown"
                                   : "has neither customers nor a countdown");
        if (part.dishes.empty()) Problem(where, "orders no dish");
        int usable = 0;  // customers could never be served an order built from none
        for (const auto& d : part.dishes) {
            if (d.count <= 0) Problem(where, "orders a dish " + std::to_string(d.count) + " times");
            if (!foods) continue;
            // The range test must come before the indexing below; with 4 dishes configured,
            // indexes 0 to 3 pass.
            if (d.foodIndex < 0 || d.foodIndex >= static_cast<int>(foods->totalFoods.size())) {
                Problem(where, "orders dish " + std::to_string(d.foodIndex) + ", which is not configured");
                continue;
            }
            // Counts configured dishes ordered at least once. A locked ingredient is reported
            // separately and does not lower this number.
            if (d.count > 0) ++usable;
            // The kitchen makes a food usable when the level's number + 1 reaches its first unlock.
            for (const auto& f : foods->totalFoods[static_cast<size_t>(d.foodIndex)]->extendFoods) {
                // On level number 4 an ingredient with first unlock 5 passes and one with 6 is
                // reported. The empty test guards the access to entry 0.
                if (!f->upgradeInfo.empty() && f->upgradeInfo[0].unlockLevel.levelIndex > levelNumber + 1)
                    Problem(where, "orders " + foods->totalFoods[static_cast<size_t>(d.foodIndex)]->foodName +
                                       ", but " + f->foodName + " is locked until level " +
                                       std::to_string(f->upgradeInfo[0].unlockLevel.levelIndex));
            }
        }
        // An empty dish list was already reported above, so it is left out here.
        if (foods && !part.dishes.empty() && usable == 0) Problem(where, "has no dish a customer can order");
    }

    // Walks one restaurant's levels in play order; returns false to stop on a broken list.
    void CheckRestaurant(int r, const MapConfig& map, const FoodConfig* foods, int& nextNumber, int& keys,
                         int previousTarget) {
        const std::string where = "configs/map/Map" + std::to_string(r);
        // Shared by base and box levels. It captures by reference, so each call advances the
        // caller's nextNumber and keys.
        auto level = [&](const std::string& at, const LevelConfig& c) {
            if (c.levelIndex != nextNumber)
                Problem(at, "has number " + std::to_string(c.levelIndex) + ", expected " +
                                std::to_string(nextNumber));
            // Continues from the number found rather than the one expected, so a single gap is
            // reported once: with 5 expected and 7 found, the next level should be 8.
            nextNumber = c.levelIndex + 1;
            if (c.levelParts.size() != 3)
                Problem(at, "has " + std::to_string(c.levelParts.size()) + " tiers instead of 3");
            for (size_t p = 0; p < c.levelParts.size(); ++p) {
                CheckPart(at + " tier " + std::to_string(p), c.levelParts[p], c.levelIndex, foods);
                keys += c.levelParts[p].reward.hasKey ? 1 : 0;
            }
        };
        if (map.configs.empty()) Problem(where, "has no base level");
        for (size_t i = 0; i < map.configs.size(); ++i)
            level(where + " level " + std::to_string(i), map.configs[i]);
        // Starts from the previous restaurant's total, so the first box must need more keys than
        // that, and each later box more than the one before it.
        int lastBox = previousTarget;
        for (size_t b = 0; b < map.boxes.size(); ++b) {
            const auto& box = map.boxes[b];
            const std::string at = where + " box " + std::to_string(b);
            if (box.totalKeyCount <= lastBox)
                Problem(at, "opens at " + std::to_string(box.totalKeyCount) + " keys, not after " +
                                std::to_string(lastBox));
            // At this point keys covers earlier restaurants, the base levels and the boxes before
            // this one. The box's own levels are added further down, since their keys cannot help
            // to open it.
            if (box.totalKeyCount > keys)
                Problem(at, "needs " + std::to_string(box.totalKeyCount) + " keys, only " +
                                std::to_string(keys) + " can be won before it");
            lastBox = box.totalKeyCount;
            if (box.configs.empty()) Problem(at, "has no level");
            for (size_t i = 0; i < box.configs.size(); ++i)
                level(at + " level " + std::to_string(i), box.configs[i]);
        }
        // The total is cumulative: if earlier restaurants give 20 keys and this one 15, it must
        // say 35.
        if (map.totalKeyCount != keys)
            Problem(where, "totalKeyCount is " + std::to_string(map.totalKeyCount) +
                               ", its tiers bring the total to " + std::to_string(keys));
    }

    void Run() {
        std::vector<std::shared_ptr<const MapListConfig>> maps;
        // The lists are numbered without gaps, as the first one that fails to load ends the loop.
        // A malformed list is reported, a missing one simply marks the end.
        for (int m = 0;; ++m) {
            auto list = loader.Load<MapListConfig>("configs/map", "MapItem" + std::to_string(m));
            if (!list) {
                if (!loader.lastError().empty())
                    Problem("configs/map/MapItem" + std::to_string(m), loader.lastError());
                break;
            }
            if (list->restaurants.empty())
                Problem("configs/map/MapItem" + std::to_string(m), "has no restaurant");
            maps.push_back(std::move(list));
        }
        if (maps.empty()) Problem("configs/map/MapItem0", "missing: the game needs at least one map");

        int r = 0, nextNumber = 0, keys = 0, previousTarget = 0;
        for (const auto& list : maps) {
            // r keeps counting across maps while k restarts: if the first map has 2 restaurants,
            // the second map's first one uses the assets numbered 2. The values stored in the list
            // are not read.
            for (size_t k = 0; k < list->restaurants.size(); ++k, ++r) {
                const std::string rs = std::to_string(r);
                auto foods = Need<FoodConfig>("configs/foods/config" + rs, "FoodConfig");
                if (foods) CheckFoods("configs/foods/config" + rs, *foods);
                if (auto mech = Need<MechineConfig>("configs/mechines/config" + rs, "MechineConfig"))
                    CheckMechines("configs/mechines/config" + rs, *mech);
                auto map = Need<MapConfig>("configs/map", "Map" + rs);
                // Without a map the level, key and box reward checks are skipped, and the running
                // counters stay as the last loaded map left them.
                if (!map) continue;
                CheckRestaurant(r, *map, foods.get(), nextNumber, keys, previousTarget);
                // Updated only after the check above, which needs the earlier restaurant's target.
                previousTarget = map->totalKeyCount;
                // One reward per box, and one for the opening after the last box.
                for (size_t b = 0; b <= map->boxes.size(); ++b)
                    Need<LevelBoxRewardConfig>("configs/levelboxreward/res" + rs,
                                               "Reward" + std::to_string(b));
            }
        }

        // The task asset is optional here: when it is missing nothing is reported, only when it is
        // malformed.
        if (auto tasks = loader.Load<TaskConfig>("configs/dailyreward", "TaskConfig")) {
            auto has = [](const auto& list, auto pred) {
                return std::any_of(list.begin(), list.end(), pred);
            };
            // An entry at exactly 0 keeps a task available from the lowest level on; the
            // restaurant tasks below follow the same rule.
            if (!has(tasks->boostTasks, [](const BoostTask& t) { return t.unlockLevel == 0; }))
                Problem("configs/dailyreward/TaskConfig", "needs a boost task with unlockLevel 0");
            if (!has(tasks->resTasks, [](const ResTask& t) { return t.resIndex == 0; }))
                Problem("configs/dailyreward/TaskConfig", "needs a restaurant task with resIndex 0");
            if (tasks->eventTasks.size() < 2 || tasks->boostTasks.size() < 2 || tasks->resTasks.size() < 2)
                Problem("configs/dailyreward/TaskConfig",
                        "each kind needs two tasks, so a refresh can draw another");
        } else if (!loader.lastError().empty()) {
            Problem("configs/dailyreward/TaskConfig", loader.lastError());
        }
        // Also optional, and only its loading is checked. The load must stay left of the &&
        // because lastError describes the latest load.
        if (!loader.Load<KeyPackConfig>("configs/dailyreward", "KeyPackConfig") &&
            !loader.lastError().empty())
            Problem("configs/dailyreward/KeyPackConfig", loader.lastError());
    }
};

}  // namespace

std::vector<std::string> ValidateConfigContent(ConfigLoader& loader) {
    Checker c{loader, {}};
    c.Run();
    // A member of a local object is not moved implicitly on return, so the explicit move avoids
    // copying the list.
    return std::move(c.problems);
}
