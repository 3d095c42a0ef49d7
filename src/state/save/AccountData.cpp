/*
 * Converts the account record to and from an NRBF class value and gives access to its coins, kept
 * as one amount per map. Writer and reader list the same field names, so a change to one needs the
 * same change in the other.
 */
#include "state/save/AccountData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec AccountData::NrbfType(std::string_view library) {
    return TypeSpec::Class("AccountData", library);
}

Value AccountData::ToNrbf(std::string_view library) const {
    return ClassBuilder("AccountData", library)
        .Field("userLevel", userLevel)
        .Field("isLevelUpRewarded", isLevelUpRewarded)
        .Field("isShowedLevelUp", isShowedLevelUp)
        .List("coins", coins)
        .Field("diamonds", diamonds)
        .Field("exp", exp)
        .Field("energy", energy)
        .Field("boostData", boostData)
        .Build();
}

std::optional<AccountData> AccountData::FromNrbf(const Value& value, std::string* error) {
    AccountData r;
    ClassReader reader(value, "AccountData");
    reader.Field("userLevel", r.userLevel)
        .Field("isLevelUpRewarded", r.isLevelUpRewarded)
        .Field("isShowedLevelUp", r.isShowedLevelUp)
        .List("coins", r.coins)
        .Field("diamonds", r.diamonds)
        .Field("exp", r.exp)
        .Field("energy", r.energy)
        .Field("boostData", r.boostData);
    // Checked once after the whole chain; on failure the partly filled record is dropped.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

// Not a plain read: it creates or extends the list with zeros, so map 2 on an absent list leaves
// three entries.
int32_t AccountData::GetCoins(int map) {
    if (map < 0) return 0;
    if (!coins) coins.emplace();
    if (coins->size() <= static_cast<size_t>(map)) coins->resize(static_cast<size_t>(map) + 1, 0);
    return (*coins)[static_cast<size_t>(map)];
}

// Never grows the list: a map without an entry is ignored, so GetCoins has to create the entry
// first.
void AccountData::SetCoinsValue(int map, int32_t value) {
    if (map < 0 || !coins || static_cast<size_t>(map) >= coins->size()) return;
    (*coins)[static_cast<size_t>(map)] = value;
}
