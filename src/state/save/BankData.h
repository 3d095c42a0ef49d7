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

// The piggy bank.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct BankData {
    engine::DateTime startTime = RecordClock::Now();
    int32_t progressIndex = 0;
    int32_t collectedDiamonds = 0;
    int32_t gameTimes = -1;
    int32_t showedTimes = 0;

    // The stage's offer mark and capacity; both 0 past the last stage (the bank is done).
    int GetMiddleValue() const;
    int GetTotalValue() const;
    // The next stage after the bank was bought: empty and restarted now; posts REFRESH_BANK.
    void Next();

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<BankData> FromNrbf(const engine::serialization::Value& value,
                                            std::string* error = nullptr);

    bool operator==(const BankData&) const = default;
};
