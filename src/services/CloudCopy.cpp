/*
 * Carries four save records to and from one JSON entry. From and ToJson make the outgoing copy.
 * Parse builds an incoming one and gives it out only after the records have been read, checked
 * and, for game and account, repaired. ReplaceInto then moves it into the save manager, which uses
 * the copy up.
 */
#include "services/CloudCopy.h"

#include <nlohmann/json.hpp>

#include "MyFramework/EventMgr.h"
#include "MyFramework/RecordFileStore.h"
#include "services/SaveDataJson.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/RecordCheck.h"

namespace {

// error must not be null here; Parse passes its own string. An absent member and a JSON null are
// treated alike.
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
    // All four records are read before any range is checked, so a missing timeData is reported
    // even when gameData holds a bad value.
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
    // Repair comes after the checks: a value they refuse rejects the copy and is not mended first.
    SaveManager::Repair(*account);
    SaveManager::Repair(*game);
    return CloudCopy{std::move(*game), std::move(*account), std::move(*gift), std::move(*time)};
}

std::optional<std::string> CloudCopy::Check(const GameProgressData& g) {
    return RecordCheck::Check(g);
}
std::optional<std::string> CloudCopy::Check(const AccountData& a) {
    // An energy of -1 is refused here; 0 passes on to the common check.
    if (a.energy < 0) return "energy = " + std::to_string(a.energy) + " below 0";
    return RecordCheck::Check(a);
}
std::optional<std::string> CloudCopy::Check(const GiftData& g) {
    return RecordCheck::Check(g);
}
std::optional<std::string> CloudCopy::Check(const TimeData& t) {
    return RecordCheck::Check(t);
}

void CloudCopy::ReplaceInto(SaveManager& save) && {
    // The local files stay beside the new ones until a wrong copy has been noticed.
    for (const char* file : {"GameData", "AccountData", "GiftData", "TimeData"}) {
        // All four files are kept aside before the first move: if the third fails, the save
        // manager is still untouched.
        if (!RecordFileStore::KeepCopy(file, kBeforeCloudSuffix)) {
            engine::Log::Error(
                "the cloud copy does not replace the local records: they could not be kept aside");
            return;
        }
    }
    save.GameData = std::move(gameData);
    save.AccountData = std::move(accountData);
    save.GiftData = std::move(giftData);
    save.TimeData = std::move(timeData);
    GameManager& gm = GameManager::Instance();
    // Replacing the records of a save manager other than the game's own must not change the
    // selected map and restaurant.
    if (gm.HasGlobalValues() && gm.HasSaveManager() && &gm.SaveManager() == &save) {
        GlobalValues& values = gm.GlobalValues();
        values.SetSelectMap(save.GameData.currMap);
        int local = 0;
        // currMap has to lie below both the saved list's length and MapCount; otherwise restaurant
        // 0 stands. With two maps in both, currMap 1 reads its entry and 2 falls back to 0.
        if (save.GameData.mapList &&
            save.GameData.currMap < static_cast<int>(save.GameData.mapList->size()) &&
            save.GameData.currMap < values.MapCount())
            local = (*save.GameData.mapList)[static_cast<size_t>(save.GameData.currMap)].currRestaurant;
        values.SetSelectRestaurant(values.TotalResIndex(save.GameData.currMap, local));
        // The level context pointed into the records just replaced.
        if (::GameLogic* logic = gm.GameLogic()) logic->BindSavedUnits(values, save);
    }
    // Energy is updated before the event, so listeners of REFRESH_ACCOUNT find the replaced
    // records with that update made.
    save.UpdateEnergy();
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
}
