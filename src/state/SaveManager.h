#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/save/AccountData.h"
#include "state/save/GameProgressData.h"
#include "state/save/GiftData.h"
#include "state/save/RestaurantData.h"
#include "state/save/SettingData.h"
#include "state/save/TimeData.h"

class GlobalValues;

// Holds the five saved records for the whole run: loads them at start-up, replaces a missing or
// unreadable one by a new record (saved at once), and writes all five when asked. Also runs the
// infinite-energy window, which survives restarts through its saved start time.
class SaveManager {
public:
    // Loads or creates the records, selects the saved map and restaurant in `values` (when given)
    // and brings the infinite-energy window up to date.
    explicit SaveManager(::GlobalValues* values = nullptr);
    ~SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    ::AccountData AccountData;
    ::GameProgressData GameData;
    ::TimeData TimeData;
    ::SettingData SettingData;
    ::GiftData GiftData;
    bool EnterUseEnergy = false;

    // Writes all five files as one step (see RecordFileStore::SaveGroup); a record that cannot be
    // saved (absurd values, its file left alone at start) does not stop the others. True when all
    // were written.
    bool SaveGameData();
    // Writes one record by its file name ("AccountData", "GameData", ...).
    bool Save(const std::string& file);

    // The record of a restaurant counted within its map, growing the lists as needed.
    RestaurantData& GetRestaurantData(int map, int res);

    void UpdateEnergy();
    void AddInfiEnergy(int minutes);
    // Per-frame countdown of the infinite-energy window while it runs.
    void CountingEnergyTimer();
    bool IsEnergyTimerRunning() const { return timerRegistered_; }

    // Fills in sub-records and lists a damaged or old file left null, so readers can rely on them.
    static void Repair(::AccountData& a);
    static void Repair(::GameProgressData& g);

private:
    void StartTimer();
    void StopTimer();
    int64_t InfiniteElapsedSeconds() const;
    BoostData& Boosts();

    // The record's bytes for saving; nothing, reported, when it must not or cannot be saved.
    std::optional<std::vector<uint8_t>> Bytes(const std::string& file) const;

    bool timerRegistered_ = false;
    // Records whose file could neither be read nor moved aside: never overwritten this run.
    std::set<std::string> leftAlone_;
};
