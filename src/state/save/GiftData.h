#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfValue.h"
#include "state/save/BankData.h"
#include "state/save/DeliciousPackData.h"
#include "state/save/DinnerPeakData.h"
#include "state/save/GrandSaleData.h"
#include "state/save/HappyShoppingData.h"
#include "state/save/JuicyFruitData.h"
#include "state/save/KeyRewardData.h"
#include "state/save/LoseGiftData.h"
#include "state/save/NewcommerData.h"
#include "state/save/RecordClock.h"
#include "state/save/SeasonData.h"
#include "state/save/SpecialGiftData.h"
#include "state/save/StreakChallengeData.h"
#include "state/save/SurpriseGoldData.h"
#include "state/save/SurpriseSilverData.h"
#include "state/save/TaskData.h"
#include "state/save/VIPData.h"

// Offers, events, tasks, VIP and the season pass (file "GiftData"); the feature records stay empty until
// their feature creates them. Member names, order and types are the saved file format; the initial values are
// a new record's.
struct GiftData {
    bool isRemoveAd = false;
    bool isShowedAdPopup = false;
    bool isShowedOnlyGift = false;
    bool isShowedFreeCoin = false;
    bool isFirstShowVIP = false;
    bool isBought = false;
    int32_t diamondSaleIndex = 0;
    std::optional<BankData> bankData = std::nullopt;
    std::optional<SurpriseGoldData> surpriseGoldData = std::nullopt;
    std::optional<NewcommerData> newcommerData = std::nullopt;
    std::optional<LoseGiftData> loseGiftData = std::nullopt;
    std::optional<SpecialGiftData> specialGiftData = std::nullopt;
    std::optional<GrandSaleData> grandSaleData = std::nullopt;
    std::optional<SurpriseSilverData> surpriseSilverData = std::nullopt;
    std::optional<KeyRewardData> keyRewardData = std::nullopt;
    std::optional<JuicyFruitData> juicyFruitData = std::nullopt;
    std::optional<StreakChallengeData> streakChallengeData = std::nullopt;
    std::optional<DinnerPeakData> dinnerPeakData = std::nullopt;
    std::optional<HappyShoppingData> happyShoppingData = std::nullopt;
    std::optional<SeasonData> seasonData = std::nullopt;
    std::optional<TaskData> taskData = std::nullopt;
    std::optional<VIPData> VipData = std::nullopt;
    std::optional<DeliciousPackData> deliciousPackData = std::nullopt;
    std::optional<std::vector<std::string>> boughtBoostPackLevels{std::in_place};
    engine::DateTime shopCandyTime{};
    int32_t showInstisteralTimes = 0;

    static engine::serialization::TypeSpec NrbfType(std::string_view library);
    engine::serialization::Value ToNrbf(
        std::string_view library = engine::serialization::kDefaultLibrary) const;
    // Members missing from the value keep their new values; unknown members are skipped; another
    // class or a member of another type gives nothing (and the reason in `error`).
    static std::optional<GiftData> FromNrbf(const engine::serialization::Value& value,
                                            std::string* error = nullptr);

    bool operator==(const GiftData&) const = default;
};
