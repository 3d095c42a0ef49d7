#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/config/AccountReward.h"
#include "state/save/RecordClock.h"

// The gold surprise pack.
// Member names, order and types are the saved file format; the initial values are a new record's.
struct SurpriseGoldData {
    engine::DateTime startTime = RecordClock::Now();
    bool isRewarded = false;
    bool isShowedPopup = false;
    int32_t watchedAdCount = 0;
    bool isFirstShowed = false;

    // 10 diamonds, 15 minutes of infinite energy and one boost drawn from instant cook, ultra
    // cooker and double price.
    std::vector<AccountReward> GetRewards() const;

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<SurpriseGoldData> FromNrbf(const engine::serialization::Value& value,
                                                    std::string* error = nullptr);

    bool operator==(const SurpriseGoldData&) const = default;
};
