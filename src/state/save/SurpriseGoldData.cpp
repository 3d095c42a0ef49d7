/*
 * Saves and loads the gold pack's record and makes up its rewards. The reward list is not part of
 * the record: it is built on request, with a random boost in it.
 */
#include "state/save/SurpriseGoldData.h"

#include "engine/serialization/NrbfFields.h"
#include "state/save/RecordRandom.h"

using namespace engine::serialization;

TypeSpec SurpriseGoldData::NrbfType(std::string_view library) {
    return TypeSpec::Class("SurpriseGoldData", library);
}

Value SurpriseGoldData::ToNrbf(std::string_view library) const {
    return ClassBuilder("SurpriseGoldData", library)
        .Field("startTime", startTime)
        .Field("isRewarded", isRewarded)
        .Field("isShowedPopup", isShowedPopup)
        .Field("watchedAdCount", watchedAdCount)
        .Field("isFirstShowed", isFirstShowed)
        .Build();
}

std::optional<SurpriseGoldData> SurpriseGoldData::FromNrbf(const Value& value, std::string* error) {
    SurpriseGoldData r;
    ClassReader reader(value, "SurpriseGoldData");
    reader.Field("startTime", r.startTime)
        .Field("isRewarded", r.isRewarded)
        .Field("isShowedPopup", r.isShowedPopup)
        .Field("watchedAdCount", r.watchedAdCount)
        .Field("isFirstShowed", r.isFirstShowed);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

// Each call draws again, so two calls may name different boosts. A caller that shows the rewards
// and then grants them has to keep one result for both.
std::vector<AccountReward> SurpriseGoldData::GetRewards() const {
    static constexpr RewardType kBoosts[] = {RewardType::InstantCook, RewardType::UltraCooker,
                                             RewardType::DoublePrice};
    // Both ends of the range can be drawn, so 0 to 2 covers the three boosts. The upper bound must
    // follow the length of kBoosts if an entry is added or removed.
    return {{RewardType::Diamond, 10}, {RewardType::InifLife, 15}, {kBoosts[RecordRandom::Range(0, 2)], 1}};
}
