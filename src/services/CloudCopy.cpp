#include "services/CloudCopy.h"

#include "MyFramework/EventMgr.h"
#include "services/SaveDataJson.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

namespace {

// Generous bounds: far beyond anything the game reaches, small enough that a hostile copy cannot
// make the game allocate or loop without end.
constexpr int32_t kMaxMaps = 64;
constexpr int32_t kMaxRestaurants = 256;
constexpr int32_t kMaxLevelIndex = 10000;
constexpr int32_t kMaxCount = 1'000'000'000;

// Keeps the first problem found; later checks are skipped once there is one.
class Checker {
public:
    void Range(const char* name, int64_t v, int64_t lo, int64_t hi) {
        if (!first && (v < lo || v > hi))
            first = std::string(name) + " = " + std::to_string(v) + " outside " + std::to_string(lo) + ".." +
                    std::to_string(hi);
    }
    template <class T>
    void Length(const char* name, const std::optional<std::vector<T>>& list, size_t max) {
        if (!first && list && list->size() > max)
            first = std::string(name) + " holds " + std::to_string(list->size()) + " entries";
    }
    void Counts(const char* name, const std::optional<std::vector<int32_t>>& list) {
        if (list)
            for (int32_t v : *list) Range(name, v, 0, kMaxCount);
    }
    std::optional<std::string> first;
};

template <class T>
std::optional<T> ReadRecord(const nlohmann::json& entry, const char* member, std::string* error) {
    auto it = entry.find(member);
    if (it == entry.end() || it->is_null()) {
        *error = std::string(member) + " is missing";
        return std::nullopt;
    }
    std::string why;
    auto r = SaveDataJson::Read<T>(*it, &why);
    if (!r) *error = std::string(member) + why;
    return r;
}

}  // namespace

CloudCopy CloudCopy::From(const SaveManager& save) {
    return CloudCopy{save.GameData, save.AccountData, save.GiftData, save.TimeData};
}

nlohmann::json CloudCopy::ToJson() const {
    return {{kGameData, SaveDataJson::Write(gameData)},
            {kAccountData, SaveDataJson::Write(accountData)},
            {kGiftData, SaveDataJson::Write(giftData)},
            {kTimeData, SaveDataJson::Write(timeData)}};
}

std::optional<CloudCopy> CloudCopy::Parse(const nlohmann::json& entry, std::string* error) {
    std::string why;
    auto fail = [&](std::string message) -> std::optional<CloudCopy> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    if (!entry.is_object()) return fail("the entry is no object");
    auto game = ReadRecord<GameProgressData>(entry, kGameData, &why);
    if (!game) return fail(why);
    auto account = ReadRecord<AccountData>(entry, kAccountData, &why);
    if (!account) return fail(why);
    auto gift = ReadRecord<GiftData>(entry, kGiftData, &why);
    if (!gift) return fail(why);
    auto time = ReadRecord<TimeData>(entry, kTimeData, &why);
    if (!time) return fail(why);
    if (auto p = Check(*game)) return fail(std::string(kGameData) + ": " + *p);
    if (auto p = Check(*account)) return fail(std::string(kAccountData) + ": " + *p);
    if (auto p = Check(*gift)) return fail(std::string(kGiftData) + ": " + *p);
    if (auto p = Check(*time)) return fail(std::string(kTimeData) + ": " + *p);
    SaveManager::Repair(*account);
    SaveManager::Repair(*game);
    return CloudCopy{std::move(*game), std::move(*account), std::move(*gift), std::move(*time)};
}

std::optional<std::string> CloudCopy::Check(const GameProgressData& g) {
    Checker c;
    c.Range("keyCount", g.keyCount, 0, kMaxCount);
    c.Range("currMap", g.currMap, 0, kMaxMaps - 1);
    c.Length("mapList", g.mapList, kMaxMaps);
    if (g.mapList) {
        for (const MapListData& m : *g.mapList) {
            c.Range("currRestaurant", m.currRestaurant, 0, kMaxRestaurants - 1);
            c.Length("restaurantList", m.restaurantList, kMaxRestaurants);
            if (!m.restaurantList) continue;
            for (const RestaurantData& r : *m.restaurantList) {
                c.Range("currLevelIndex", r.currLevelIndex, 0, kMaxLevelIndex);
                c.Length("levels", r.levels, kMaxLevelIndex);
                c.Counts("levels", r.levels);
                if (r.prestigeData) {
                    c.Range("prestige currLevel", r.prestigeData->currLevel, 0, kMaxCount);
                    c.Range("prestige currExp", r.prestigeData->currExp, 0, kMaxCount);
                }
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
    return c.first;
}

std::optional<std::string> CloudCopy::Check(const AccountData& a) {
    Checker c;
    c.Range("userLevel", a.userLevel, 1, kMaxLevelIndex);
    c.Range("diamonds", a.diamonds, 0, kMaxCount);
    c.Range("exp", a.exp, 0, kMaxCount);
    c.Range("energy", a.energy, 0, kMaxCount);
    c.Length("coins", a.coins, kMaxMaps);
    c.Counts("coins", a.coins);
    if (const auto& b = a.boostData) {
        for (int32_t v : {b->moreTimeCount, b->moreCustomerCount, b->extraChanceCount, b->doublePriceCount,
                          b->comboTwisterCount, b->ultraCookerCount, b->instantCookCount, b->autoFeedCount,
                          b->magicLollipopCount, b->infiniteEnergy, b->magicCandyCount})
            c.Range("boost count", v, 0, kMaxCount);
    }
    return c.first;
}

std::optional<std::string> CloudCopy::Check(const GiftData& g) {
    Checker c;
    c.Range("showInstisteralTimes", g.showInstisteralTimes, 0, kMaxCount);
    c.Range("diamondSaleIndex", g.diamondSaleIndex, 0, kMaxLevelIndex);
    if (const auto& t = g.taskData) {
        // One entry per daily task slot.
        c.Length("taskData rewardChecks", t->rewardChecks, 3);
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

std::optional<std::string> CloudCopy::Check(const TimeData& t) {
    Checker c;
    c.Range("returnRewardIndex", t.returnRewardIndex, 0, kMaxLevelIndex);
    c.Range("dailyIndex", t.dailyIndex, 0, kMaxLevelIndex);
    c.Range("showInterstitialCount", t.showInterstitialCount, 0, kMaxCount);
    c.Range("winCount", t.winCount, 0, kMaxCount);
    return c.first;
}

void CloudCopy::ReplaceInto(SaveManager& save) && {
    save.GameData = std::move(gameData);
    save.AccountData = std::move(accountData);
    save.GiftData = std::move(giftData);
    save.TimeData = std::move(timeData);
    GameManager& gm = GameManager::Instance();
    if (gm.HasGlobalValues() && gm.HasSaveManager() && &gm.SaveManager() == &save) {
        GlobalValues& values = gm.GlobalValues();
        values.SetSelectMap(save.GameData.currMap);
        int local = 0;
        if (save.GameData.mapList &&
            save.GameData.currMap < static_cast<int>(save.GameData.mapList->size()) &&
            save.GameData.currMap < values.MapCount())
            local = (*save.GameData.mapList)[static_cast<size_t>(save.GameData.currMap)].currRestaurant;
        values.SetSelectRestaurant(values.TotalResIndex(save.GameData.currMap, local));
        // The level context pointed into the records just replaced.
        if (::GameLogic* logic = gm.GameLogic()) logic->BindSavedUnits(values, save);
    }
    save.UpdateEnergy();
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
}
