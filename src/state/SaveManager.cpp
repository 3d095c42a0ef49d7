#include "state/SaveManager.h"

#include <cmath>

#include "MyFramework/EventMgr.h"
#include "MyFramework/MonoMgr.h"
#include "MyFramework/RecordFileStore.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "state/GlobalValues.h"
#include "state/save/RecordClock.h"
#include "state/save/RecordLists.h"

namespace {
template <class T>
bool LoadInto(const char* file, T& out) {
    if (auto r = RecordFileStore::LoadInfo<T>(file)) {
        out = std::move(*r);
        return true;
    }
    return false;
}
}  // namespace

SaveManager::SaveManager(::GlobalValues* values) {
    engine::Log::Info("New Save");
    bool hasTime = LoadInto("TimeData", TimeData);
    bool hasAccount = LoadInto("AccountData", AccountData);
    bool hasGame = LoadInto("GameData", GameData);
    bool hasSetting = LoadInto("SettingData", SettingData);
    bool hasGift = LoadInto("GiftData", GiftData);
    Repair(AccountData);
    Repair(GameData);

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
        values->SetSelectMap(GameData.currMap);
        int local = GameData.GetCurrentResIndex(values->MapLists);
        values->SetSelectRestaurant(values->TotalResIndex(GameData.currMap, local));
    }
    UpdateEnergy();
}

SaveManager::~SaveManager() {
    StopTimer();
}

bool SaveManager::Save(const std::string& file) {
    if (file == "AccountData") return RecordFileStore::SaveData(file, AccountData);
    if (file == "GameData") return RecordFileStore::SaveData(file, GameData);
    if (file == "TimeData") return RecordFileStore::SaveData(file, TimeData);
    if (file == "SettingData") return RecordFileStore::SaveData(file, SettingData);
    if (file == "GiftData") return RecordFileStore::SaveData(file, GiftData);
    engine::Log::Error("SaveManager: no record file named " + file);
    return false;
}

bool SaveManager::SaveGameData() {
    bool ok = true;
    for (const char* f : {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"})
        ok = Save(f) && ok;
    return ok;
}

RestaurantData& SaveManager::GetRestaurantData(int map, int res) {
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
