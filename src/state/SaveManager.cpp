/*
 * Loads five record files at start, keeps the records in memory and writes them back singly or as
 * a group. Both ways of writing take their bytes from Bytes, which refuses a record that fails its
 * check or whose file was left alone, so a bad state in memory does not replace a readable file.
 * The infinite-energy window ties two records together: its length in seconds sits in AccountData
 * and its start in TimeData, so the code that opens or closes it saves both. While it runs, an
 * update listener counts it down.
 */
#include "state/SaveManager.h"

#include <cmath>
#include <set>

#include "MyFramework/EventMgr.h"
#include "MyFramework/GamePath.h"
#include "MyFramework/MonoMgr.h"
#include "MyFramework/RecordFileStore.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "state/GlobalValues.h"
#include "state/save/RecordCheck.h"
#include "state/save/RecordClock.h"
#include "state/save/RecordLists.h"

namespace {
constexpr const char* kRecordFiles[] = {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"};

std::string ClassOf(const std::string& file) {
    return file == "GameData" ? "GameProgressData" : file;
}

// What the next start would set aside must not replace the file it can read.
template <class T>
std::optional<std::vector<uint8_t>> Checked(const std::string& file, const T& record) {
    std::string error;
    if (std::optional<std::string> problem = RecordCheck::Check(record)) {
        error = *problem;
    } else if (auto bytes = RecordFileStore::Encoded(record, error)) {
        return bytes;
    }
    RecordFileStore::ReportFailure(file + " not saved, " + error);
    return std::nullopt;
}

// Fills out and returns true when the file loads and passes the check; otherwise out keeps its
// value and the constructor has to supply a new record.
template <class T>
bool LoadInto(const char* file, T& out, std::set<std::string>& leftAlone) {
    RecordFileStore::LoadOutcome outcome;
    // What the start-up repair mends (a negative map, a missing list) is no reason to set a record aside.
    auto check = [](const T& t) {
        // True for the types that have a Repair overload, AccountData and GameProgressData. The
        // mending is done on a copy, as the check gets a const record; the constructor repairs the
        // loaded one itself.
        if constexpr (requires(T & copy) { SaveManager::Repair(copy); }) {
            T copy = t;
            SaveManager::Repair(copy);
            return RecordCheck::Check(copy);
        } else {
            return RecordCheck::Check(t);
        }
    };
    if (auto r = RecordFileStore::LoadInfo<T>(file, check, &outcome)) {
        out = std::move(*r);
        return true;
    }
    if (outcome == RecordFileStore::LoadOutcome::LeftInPlace) leftAlone.insert(file);
    return false;
}
}  // namespace

SaveManager::SaveManager(::GlobalValues* values) {
    engine::Log::Info("New Save");
    // Has to come before the first load, so that the records are read after any recovery and not
    // ahead of it.
    RecordFileStore::RecoverJournal();
    bool hasTime = LoadInto("TimeData", TimeData, leftAlone_);
    bool hasAccount = LoadInto("AccountData", AccountData, leftAlone_);
    bool hasGame = LoadInto("GameData", GameData, leftAlone_);
    bool hasSetting = LoadInto("SettingData", SettingData, leftAlone_);
    bool hasGift = LoadInto("GiftData", GiftData, leftAlone_);
    Repair(AccountData);
    Repair(GameData);

    // A record whose file was left alone gets a new value here too, but Save refuses it, so it
    // lasts for this run only.
    if (!hasTime) {
        TimeData = ::TimeData{};
        Save("TimeData");
    }
    if (!hasAccount) {
        AccountData = ::AccountData{};
        Save("AccountData");
    }
    if (!hasGame) {
        GameData = ::GameProgressData{};
        Save("GameData");
    }
    if (!hasSetting) {
        SettingData = ::SettingData{};
        Save("SettingData");
    }
    if (hasGift) {
        engine::Log::Info("Gift Data: GiftData");
    } else {
        engine::Log::Info("GiftData null");
        GiftData = ::GiftData{};
        Save("GiftData");
    }

    if (values) {
        // Past the last configured map is where finishing the game leaves the player; further is
        // not a place the game can reach.
        if (values->MapCount() > 0 && GameData.currMap > values->MapCount()) {
            engine::Log::Warning("GameData: currMap " + std::to_string(GameData.currMap) +
                                 " beyond the configured maps");
            // With 3 configured maps, currMap 3 stays and 5 becomes 3. A map count of 0 skips the
            // test, so missing configuration does not throw progress away.
            GameData.currMap = values->MapCount();
        }
        values->SetSelectMap(GameData.currMap);
        int local = GameData.GetCurrentResIndex(values->MapLists);
        values->SetSelectRestaurant(values->TotalResIndex(GameData.currMap, local));
    }
    // Needs both AccountData and TimeData in place: it closes a window that ran out while the game
    // was shut, or starts the timer again.
    UpdateEnergy();
}

SaveManager::~SaveManager() {
    // The listener holds this object's address and must not outlive it.
    StopTimer();
}

std::optional<std::vector<uint8_t>> SaveManager::Bytes(const std::string& file) const {
    if (leftAlone_.contains(file)) {
        RecordFileStore::ReportFailure(file +
                                       " not saved: its file could not be read at start and is left alone");
        return std::nullopt;
    }
    if (file == "AccountData") return Checked(file, AccountData);
    if (file == "GameData") return Checked(file, GameData);
    if (file == "TimeData") return Checked(file, TimeData);
    if (file == "SettingData") return Checked(file, SettingData);
    if (file == "GiftData") return Checked(file, GiftData);
    engine::Log::Error("SaveManager: no record file named " + file);
    return std::nullopt;
}

bool SaveManager::Save(const std::string& file) {
    auto bytes = Bytes(file);
    if (!bytes) return false;
    std::string error;
    if (!RecordFileStore::WriteFileAtomically(GamePath::RecordPath(file), *bytes, error)) {
        RecordFileStore::ReportFailure(file + ": " + error);
        return false;
    }
    engine::Log::Info("存储成功！data:" + ClassOf(file));
    return true;
}

bool SaveManager::SaveGameData() {
    // One step for a reader: all five records of one moment, or the old ones.
    std::vector<RecordFileStore::Pending> pending;
    bool ok = true;
    for (const char* f : kRecordFiles) {
        if (auto bytes = Bytes(f)) {
            pending.push_back({f, ClassOf(f), std::move(*bytes)});
        } else {
            ok = false;
        }
    }
    // SaveGroup stands on the left so that it runs even when ok is false; the other way round, one
    // refused record would keep the rest from being written.
    return RecordFileStore::SaveGroup(pending) && ok;
}

RestaurantData& SaveManager::GetRestaurantData(int map, int res) {
    // A negative index counts as 0. The reference leads into the lists and may go stale when a
    // later call grows them.
    MapListData& entry = GrowToIndex(GameData.mapList, static_cast<size_t>(std::max(0, map)));
    return GrowToIndex(entry.restaurantList, static_cast<size_t>(std::max(0, res)));
}

void SaveManager::Repair(::AccountData& a) {
    if (!a.coins) a.coins.emplace();
    if (!a.boostData) a.boostData.emplace();
}

void SaveManager::Repair(::GameProgressData& g) {
    if (!g.mapList) g.mapList.emplace();
    if (!g.losedLevels) g.losedLevels.emplace();
    if (g.currMap < 0) g.currMap = 0;
    for (auto& m : *g.mapList)
        if (!m.restaurantList) m.restaurantList.emplace();
}

BoostData& SaveManager::Boosts() {
    Repair(AccountData);
    return *AccountData.boostData;
}

int64_t SaveManager::InfiniteElapsedSeconds() const {
    // Whole seconds; 64-bit because the start may be the minimum date.
    int64_t ticks = RecordClock::Now().ticks - TimeData.infiEnergyStartTime.ticks;
    return ticks / engine::DateTime::kTicksPerSecond;
}

void SaveManager::UpdateEnergy() {
    BoostData& b = Boosts();
    // infiniteEnergy is the full length of the window, not what is left: 1800 with 600 seconds
    // gone keeps the timer running, with 1800 gone the window is closed.
    if (b.infiniteEnergy <= 0) return;
    if (InfiniteElapsedSeconds() < b.infiniteEnergy) {
        StartTimer();
        return;
    }
    StopTimer();
    b.infiniteEnergy = 0;
    TimeData.infiEnergyStartTime = {};
    Save("AccountData");
    Save("TimeData");
}

void SaveManager::AddInfiEnergy(int minutes) {
    BoostData& b = Boosts();
    int old = b.infiniteEnergy;
    // Minutes become seconds. Adding 15 to an open window of 1800 gives 2700 from the same start,
    // so time already used stays used; setting a new start here would give it back.
    b.infiniteEnergy = old + minutes * 60;
    if (old != 0) {
        Save("AccountData");
        return;
    }
    TimeData.infiEnergyStartTime = RecordClock::Now();
    Save("AccountData");
    Save("TimeData");
    StartTimer();
}

void SaveManager::CountingEnergyTimer() {
    BoostData& b = Boosts();
    int64_t elapsed = InfiniteElapsedSeconds();
    if (elapsed < b.infiniteEnergy) {
        EventMgr::TriggerEvent<int>(EventType::UPDATE_INFIENERGY,
                                    static_cast<int>(b.infiniteEnergy - elapsed));
        return;
    }
    StopTimer();
    // Cleared before the event, so a listener that looks at the records on 0 finds the window
    // closed.
    b.infiniteEnergy = 0;
    TimeData.infiEnergyStartTime = {};
    EventMgr::TriggerEvent<int>(EventType::UPDATE_INFIENERGY, 0);
    Save("AccountData");
    Save("TimeData");
}

// Kept single: resuming the window while it runs must not count it twice.
void SaveManager::StartTimer() {
    if (timerRegistered_) return;
    timerRegistered_ = true;
    MonoMgr::Instance().AddUpdateListener(CallBack<>(this, &SaveManager::CountingEnergyTimer));
}

void SaveManager::StopTimer() {
    if (!timerRegistered_) return;
    timerRegistered_ = false;
    if (!engine::Runtime::TryCurrent()) return;  // the host went with its runtime
    MonoMgr::Instance().RemoveUpdateListener(CallBack<>(this, &SaveManager::CountingEnergyTimer));
}
