/*
 * Saves and restores the season pass and tells whether a reward is waiting. The two claim lists
 * hold the level numbers already claimed, so HasClaim searches for a level absent from them.
 */
#include "state/save/SeasonData.h"

#include <algorithm>

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec SeasonData::NrbfType(std::string_view library) {
    return TypeSpec::Class("SeasonData", library);
}

Value SeasonData::ToNrbf(std::string_view library) const {
    return ClassBuilder("SeasonData", library)
        .Field("passLv", passLv)
        .Field("passExp", passExp)
        .Field("buyGoldPass", buyGoldPass)
        .Field("passStartDay", passStartDay)
        .Field("firstShow", firstShow)
        .Field("isBought", isBought)
        .Field("isFirst", isFirst)
        .Field("isFirstFree", isFirstFree)
        .List("passFreeClaimList", passFreeClaimList)
        .List("passGoldClaimList", passGoldClaimList)
        .List("passRepeatLevel", passRepeatLevel)
        .Build();
}

std::optional<SeasonData> SeasonData::FromNrbf(const Value& value, std::string* error) {
    SeasonData r;
    ClassReader reader(value, "SeasonData");
    reader.Field("passLv", r.passLv)
        .Field("passExp", r.passExp)
        .Field("buyGoldPass", r.buyGoldPass)
        .Field("passStartDay", r.passStartDay)
        .Field("firstShow", r.firstShow)
        .Field("isBought", r.isBought)
        .Field("isFirst", r.isFirst)
        .Field("isFirstFree", r.isFirstFree)
        .List("passFreeClaimList", r.passFreeClaimList)
        .List("passGoldClaimList", r.passGoldClaimList)
        .List("passRepeatLevel", r.passRepeatLevel);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

bool SeasonData::HasClaim() const {
    // A new record has neither list, so it reports nothing to claim even at level 0. Once both
    // exist and are empty, level 0 counts at once.
    if (!passFreeClaimList || !passGoldClaimList) return false;
    auto claimed = [](const std::vector<int32_t>& list, int level) {
        return std::find(list.begin(), list.end(), level) != list.end();
    };
    // Includes passLv itself; a negative passLv runs no round and gives false.
    for (int level = 0; level <= passLv; ++level) {
        if (!claimed(*passFreeClaimList, level)) return true;
        // The gold list matters only with the pass bought. With passLv 2, free {0, 1, 2} and gold
        // {0, 1}, level 2 gives true with the gold pass and false without it.
        if (buyGoldPass && !claimed(*passGoldClaimList, level)) return true;
    }
    return false;
}
