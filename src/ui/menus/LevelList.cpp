/*
 * Walks a restaurant's levels in play order, first the base levels and then those of each opened
 * key box, to lay out the list and to choose the next level. Build and Find both count positions
 * along this walk, and a level's counter of tiers won is looked up by position, so the two must
 * visit levels in the same order. Both may grow the saved record as they read it.
 */
#include "ui/menus/LevelList.h"

#include <algorithm>

#include "state/GlobalValues.h"
#include "state/save/RecordLists.h"
#include "state/save/RestaurantData.h"

namespace LevelList {

namespace {

int Counter(const MapConfig& config, RestaurantData& record, int position) {
    const int32_t* c = GlobalValues::TierCounter(record, config, position);
    // A level without a counter reads as unplayed.
    return c ? *c : 0;
}

// The first tier that pays a key, or -1.
int FirstKeyTier(const LevelConfig& level) {
    for (size_t i = 0; i < level.levelParts.size() && i < 3; ++i)
        if (level.levelParts[i].reward.hasKey) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Two tiers won give picture 1, three give 2, or 3 on a repeat level.
int StarPicture(int tiersWon, bool isRepeat) {
    if (tiersWon <= 0) return -1;
    if (tiersWon >= 3 && isRepeat) return 3;
    // A counter above 3 on a level that cannot be replayed still reads as three stars.
    return std::min(tiersWon, 3) - 1;
}

bool ShowsKey(const LevelConfig& level, int tiersWon) {
    const int tier = FirstKeyTier(level);
    // If the second tier (index 1) pays the key, it shows with 0 or 1 tiers won and goes at 2.
    return tier >= 0 && tier >= tiersWon;
}

std::string NumberText(int number) {
    if (number > 9) return std::to_string(number);
    std::string s = std::to_string(number < 0 ? 0 : number);
    return s.size() < 2 ? "0" + s : s;
}

Plan Build(const MapConfig& config, RestaurantData& record, int keyCount) {
    Plan plan;
    const int current = record.currLevelIndex;
    int p = 0;
    auto addLevel = [&](const LevelConfig& level) {
        const int s = Counter(config, record, p);
        Cell cell;
        cell.position = p;
        cell.number = level.levelIndex + 1;
        // Levels past the current one match neither branch and keep the cell's default locked
        // look.
        if (p < current) {
            cell.look = Look::Unlock;
            cell.stars = StarPicture(s, level.isRepeat);
            cell.showKey = ShowsKey(level, s);
        } else if (p == current) {
            cell.look = Look::Current;
            cell.showKey = true;
        }
        plan.cells.push_back(cell);
        ++p;
    };
    auto addBox = [&](End end, int box, int total) {
        plan.end = end;
        plan.currLockedBox = box;
        plan.boxCurrent = keyCount;
        plan.boxTotal = total;
        Cell cell;
        cell.look = Look::Box;
        plan.cells.push_back(cell);
    };

    for (const LevelConfig& level : config.configs) addLevel(level);
    // The list stops at the first box still closed, so the levels of later boxes never appear.
    for (size_t b = 0; b < config.boxes.size(); ++b) {
        const LevelBox& box = config.boxes[b];
        const BoxData& saved = GrowToIndex(record.boxDataList, b);
        // A box with enough keys that was never opened is shown full and opens, rather than
        // listing levels whose box nobody opened (and paid).
        if (keyCount < box.totalKeyCount || !saved.isBoxOpen) {
            addBox(End::KeyBox, static_cast<int>(b), box.totalKeyCount);
            return plan;
        }
        for (const LevelConfig& level : box.configs) addLevel(level);
    }
    // Reached only when no key box stopped the list. With the restaurant box opened too, the end
    // stays LastLevel.
    if (!record.isResBoxOpen) addBox(End::RestaurantBox, 0, config.totalKeyCount);
    return plan;
}

Choice Find(const MapConfig& config, RestaurantData& record, int keyCount, int target) {
    // Each holds the first position that fits, or -1: d can still win a key, c has one tier won, b
    // has two, a is a repeat level.
    int d = -1, c = -1, b = -1, a = -1;
    int n = 0;
    auto visit = [&](const LevelConfig& level) -> bool {
        const int s = Counter(config, record, n);
        // Leaves before n is raised, so n is the position of the unplayed level, which wins over
        // the other candidates.
        if (s == 0) return true;
        if (d < 0 && s <= 2) {
            // The count won is also the index of the next tier: with 1 won, tiers 1 and 2 are
            // searched for a key.
            for (int i = s; i <= 2 && i < static_cast<int>(level.levelParts.size()); ++i)
                if (level.levelParts[static_cast<size_t>(i)].reward.hasKey) {
                    d = n;
                    break;
                }
        }
        if (c < 0 && s == 1) c = n;
        if (b < 0 && s == 2) b = n;
        if (a < 0 && level.isRepeat) a = n;
        ++n;
        return false;
    };
    auto unplayed = [&]() {
        Choice choice;
        choice.position = n;
        // Position 7 scrolls to row 2 unless the caller names a row.
        choice.scrollRow = target == -1 ? n / 3 : target;
        return choice;
    };

    for (const LevelConfig& level : config.configs)
        if (visit(level)) return unplayed();
    for (size_t i = 0; i < config.boxes.size(); ++i) {
        if (!GrowToIndex(record.boxDataList, i).isBoxOpen) break;
        for (const LevelConfig& level : config.boxes[i].configs)
            if (visit(level)) return unplayed();
    }

    Choice choice;
    choice.position = d >= 0 ? d : c >= 0 ? c : b >= 0 ? b : a;
    // A full, unopened restaurant box overrides the caller's row but leaves the chosen position as
    // it is.
    if (keyCount >= config.totalKeyCount && !record.isResBoxOpen) {
        choice.scrollRow = n / 3;  // the restaurant box's row
    } else if (choice.position >= 0) {
        choice.scrollRow = target == -1 ? choice.position / 3 : target;
    }
    return choice;
}

float ScrollPosition(float y, float c, float v) {
    if (y > c - v) return 0;
    // With c 1000 and v 200 the span is 600, so a row at 500 gives 1 - 300 / 600 = 0.5. Content
    // shorter than the view has no positive span, and the division is skipped.
    const float span = c - 2 * v;
    const float f = y > v && span > 0 ? (y - v) / span : 0;
    return 1 - std::clamp(f, 0.0f, 1.0f);
}

}  // namespace LevelList
