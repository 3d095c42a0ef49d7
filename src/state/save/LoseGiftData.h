#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/save/LevelLoseData.h"
#include "state/save/RecordClock.h"

// Gifts after lost tiers; tiers keyed "{level}-{tier}".
// Member names, order and types are the saved file format; the initial values are a new record's.
struct LoseGiftData {
    std::optional<std::vector<std::pair<std::string, LevelLoseData>>> levelLoseDic{std::in_place};
    std::optional<std::vector<std::string>> recycleKeys{std::in_place};

    // "{level}-{tier}", the level by its configured number.
    static std::string Key(int level, int tier);
    // A lost tier may be offered a gift (again), unless it was retired.
    void LoseLevel(int level, int tier);
    // A won tier is never offered a gift again.
    void Win(int level, int tier);
    // The next gift to offer, in the order the tiers were first lost: marks it offered and gives
    // its key; retires tiers offered twice or claimed on the way. False with an empty key when
    // there is none.
    bool CanShowGift(std::string& key);
    // The entry of a tier's key; null when there is none.
    LevelLoseData* Find(const std::string& key);

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<LoseGiftData> FromNrbf(const engine::serialization::Value& value,
                                                std::string* error = nullptr);

    bool operator==(const LoseGiftData&) const = default;
};
