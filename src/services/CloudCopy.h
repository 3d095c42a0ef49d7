#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "state/save/AccountData.h"
#include "state/save/GameProgressData.h"
#include "state/save/GiftData.h"
#include "state/save/TimeData.h"

class SaveManager;

// The four records of the cloud copy ("gameData", "accountData", "giftData", "timeData"; the
// settings stay on the device), and the checks a copy passes before it may replace anything:
// strict parsing, then ranges, list lengths and indices, then the repair a local load gets.
class CloudCopy {
public:
    static constexpr const char* kGameData = "gameData";
    static constexpr const char* kAccountData = "accountData";
    static constexpr const char* kGiftData = "giftData";
    static constexpr const char* kTimeData = "timeData";
    // What the local record files are copied to before a cloud copy replaces them.
    static constexpr const char* kBeforeCloudSuffix = ".before-cloud";

    GameProgressData gameData;
    AccountData accountData;
    GiftData giftData;
    TimeData timeData;

    static CloudCopy From(const SaveManager& save);
    // The member of each record, in the order they are written.
    nlohmann::json ToJson() const;

    // A user's cloud entry read back; nothing (and why) unless all four records are there, parse
    // and pass the checks.
    static std::optional<CloudCopy> Parse(const nlohmann::json& entry, std::string* error = nullptr);

    // Ranges and indices; the first problem found, or nothing.
    static std::optional<std::string> Check(const GameProgressData& g);
    static std::optional<std::string> Check(const AccountData& a);
    static std::optional<std::string> Check(const GiftData& g);
    static std::optional<std::string> Check(const TimeData& t);

    // Keeps the local record files aside (kBeforeCloudSuffix), then moves the records into the save
    // manager and re-runs what depends on them (the selected map
    // and restaurant, the infinite-energy window, the screens showing the wallet).
    void ReplaceInto(SaveManager& save) &&;
};
