#pragma once
#include <optional>
#include <string>

#include "state/save/AccountData.h"
#include "state/save/GameProgressData.h"
#include "state/save/GiftData.h"
#include "state/save/SettingData.h"
#include "state/save/TimeData.h"

// Sanity bounds a record must meet before the game uses it, whether it came from a record file
// or from the cloud copy: indices, counts and list lengths far beyond anything the game reaches,
// small enough that a hostile record cannot make the game allocate or loop without end.
class RecordCheck {
public:
    static constexpr int32_t kMaxMaps = 64;

    // The first problem found, or nothing.
    static std::optional<std::string> Check(const GameProgressData& g);
    static std::optional<std::string> Check(const AccountData& a);
    static std::optional<std::string> Check(const GiftData& g);
    static std::optional<std::string> Check(const TimeData& t);
    static std::optional<std::string> Check(const SettingData& s);
};
