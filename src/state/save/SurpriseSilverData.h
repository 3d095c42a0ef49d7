#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/save/RecordClock.h"

// The silver surprise pack.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct SurpriseSilverData {
    int32_t passedLevelCount = 0;
    int32_t nextShowDelta = 0;

    // One more won tier towards the next offer.
    void PassLevel() { ++passedLevelCount; }
    // Asked at each level's set-up: due when no gap is set or the gap is reached; a due pack sets
    // the next gap (3 to 6 won tiers) and restarts the count.
    bool CanShowPack();

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<SurpriseSilverData> FromNrbf(const engine::serialization::Value& value,
                                                      std::string* error = nullptr);

    bool operator==(const SurpriseSilverData&) const = default;
};
