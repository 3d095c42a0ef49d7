/*
 * Tests loaded records against fixed limits and describes the first value that breaks one. Each
 * Check overload makes its own Checker, passes the record's fields through it in a fixed order and
 * returns its first message, or nothing when all fit. Nothing is corrected or clamped, so the
 * caller decides what to do with a refused record. Optional parts that are missing are skipped and
 * count as valid.
 */
#include "state/save/RecordCheck.h"

namespace {

constexpr int32_t kMaxMaps = RecordCheck::kMaxMaps;
constexpr int32_t kMaxRestaurants = 256;
constexpr int32_t kMaxLevelIndex = 10000;
constexpr int32_t kMaxCount = 1'000'000'000;
constexpr int32_t kMaxTaps = 100;

// Keeps the first problem found; later checks are skipped once there is one.
class Checker {
public:
    // Both limits are allowed values. The int64_t parameters take int32_t fields without
    // narrowing. A currMap of 64 gives "currMap = 64 outside 0..63".
    void Range(const char* name, int64_t v, int64_t lo, int64_t hi) {
        if (!first && (v < lo || v > hi))
            first = std::string(name) + " = " + std::to_string(v) + " outside " + std::to_string(lo) + ".." +
                    std::to_string(hi);
    }
    template <class T>
    void Length(const char* name, const std::optional<std::vector<T>>& list, size_t max) {
        // A list of exactly max entries passes, and a missing list has no length to judge.
        if (!first && list && list->size() > max)
            first = std::string(name) + " holds " + std::to_string(list->size()) + " entries";
    }
    // Entries share the list's name, so a message shows the bad value but not its position.
    void Counts(const char* name, const std::optional<std::vector<int32_t>>& list) {
        if (list)
            for (int32_t v : *list) Range(name, v, 0, kMaxCount);
    }
    // Empty means no problem so far. Range and Length write it only while it is empty, which keeps
    // the earliest message.
    std::optional<std::string> first;
};

}  // namespace

std::optional<std::string> RecordCheck::Check(const GameProgressData& g) {
    Checker c;
    c.Range("keyCount", g.keyCount, 0, kMaxCount);
    // An index, so its top is one below the 64 entries that mapList may hold.
    c.Range("currMap", g.currMap, 0, kMaxMaps - 1);
    c.Length("mapList", g.mapList, kMaxMaps);
    // Allows 30000 entries, three per level index.
    c.Length("losedLevels", g.losedLevels, 3 * kMaxLevelIndex);
    if (g.mapList) {
        for (const MapListData& m : *g.mapList) {
            c.Range("currRestaurant", m.currRestaurant, 0, kMaxRestaurants - 1);
            c.Length("restaurantList", m.restaurantList, kMaxRestaurants);
            // Skips only this map's restaurants; the loop goes on with the next map.
            if (!m.restaurantList) continue;
            for (const RestaurantData& r : *m.restaurantList) {
                c.Range("currLevelIndex", r.currLevelIndex, 0, kMaxLevelIndex);
                c.Length("levels", r.levels, kMaxLevelIndex);
                c.Counts("levels", r.levels);
                if (r.prestigeData) {
                    c.Range("prestige currLevel", r.prestigeData->currLevel, 0, kMaxCount);
                    c.Range("prestige currExp", r.prestigeData->currExp, 0, kMaxCount);
                }
                // Pointers avoid copying the two optional lists into the braces. *units is then
                // the optional and **units the vector inside it.
                for (const auto* units : {&r.foodDataList, &r.mechineDataList})
                    if (*units)
                        for (const UnitData& u : **units) {
                            c.Range("unit currLevel", u.currLevel, 0, kMaxLevelIndex);
                            c.Range("unit currExp", u.currExp, 0, kMaxCount);
                        }
            }
        }
    }
    if (g.losedLevels)
        for (const Level2& l : *g.losedLevels) {
            c.Range("losedLevels levelIndex", l.levelIndex, 0, kMaxLevelIndex);
            c.Range("losedLevels partIndex", l.partIndex, 0, kMaxLevelIndex);
        }
    // The walk above does not stop at a problem; the calls after it just leave the first message
    // in place.
    return c.first;
}

std::optional<std::string> RecordCheck::Check(const AccountData& a) {
    Checker c;
    // Levels start at 1 here, so a stored 0 is refused, unlike the counts around it.
    c.Range("userLevel", a.userLevel, 1, kMaxLevelIndex);
    c.Range("diamonds", a.diamonds, 0, kMaxCount);
    c.Range("exp", a.exp, 0, kMaxCount);
    // Below zero only refuses level entries, as having none does.
    c.Range("energy", a.energy, -kMaxCount, kMaxCount);
    c.Length("coins", a.coins, kMaxMaps);
    c.Counts("coins", a.coins);
    // Binds the optional by reference and tests it, so an account without boost data passes.
    if (const auto& b = a.boostData) {
        // These fields share one label and one limit, so the message does not tell which boost was
        // out of range. A counter added to the boost data is checked only if it is listed here.
        for (int32_t v : {b->moreTimeCount, b->moreCustomerCount, b->extraChanceCount, b->doublePriceCount,
                          b->comboTwisterCount, b->ultraCookerCount, b->instantCookCount, b->autoFeedCount,
                          b->magicLollipopCount, b->infiniteEnergy, b->magicCandyCount})
            c.Range("boost count", v, 0, kMaxCount);
    }
    return c.first;
}

std::optional<std::string> RecordCheck::Check(const GiftData& g) {
    Checker c;
    c.Range("showInstisteralTimes", g.showInstisteralTimes, 0, kMaxCount);
    c.Range("diamondSaleIndex", g.diamondSaleIndex, 0, kMaxLevelIndex);
    if (const auto& t = g.taskData) {
        // One entry per daily task slot.
        c.Length("taskData rewardChecks", t->rewardChecks, 3);
        // Length bounds how many entries there are, Counts what each holds; one does not cover the
        // other.
        c.Length("taskData currents", t->currents, 3);
        c.Counts("taskData currents", t->currents);
    }
    if (const auto& s = g.seasonData) {
        c.Range("passLv", s->passLv, 0, kMaxLevelIndex);
        c.Range("passExp", s->passExp, 0, kMaxCount);
    }
    if (const auto& v = g.VipData) c.Range("VIP refreshCount", v->refreshCount, 0, kMaxCount);
    if (const auto& b = g.bankData) c.Range("bank collectedDiamonds", b->collectedDiamonds, 0, kMaxCount);
    return c.first;
}

std::optional<std::string> RecordCheck::Check(const TimeData& t) {
    Checker c;
    c.Range("returnRewardIndex", t.returnRewardIndex, 0, kMaxLevelIndex);
    c.Range("dailyIndex", t.dailyIndex, 0, kMaxLevelIndex);
    c.Range("showInterstitialCount", t.showInterstitialCount, 0, kMaxCount);
    c.Range("winCount", t.winCount, 0, kMaxCount);
    return c.first;
}

std::optional<std::string> RecordCheck::Check(const SettingData& s) {
    Checker c;
    // At most 100 is accepted, far below the limit used for the other counts.
    c.Range("dropClickCount", s.dropClickCount, 0, kMaxTaps);
    return c.first;
}
