/*
 * Turns the boost record into a saved class value and back, and looks up the owned count for a
 * boost kind. ToNrbf and FromNrbf name the same fifteen members with the same strings, which are
 * the link between a saved file and the struct. Count only reads, and covers the plain counts, not
 * infiniteEnergy or the timed windows.
 */
#include "state/save/BoostData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec BoostData::NrbfType(std::string_view library) {
    return TypeSpec::Class("BoostData", library);
}

Value BoostData::ToNrbf(std::string_view library) const {
    // A key changed here but not in FromNrbf would be skipped as unknown on loading, and its
    // member would fall back to the new record's value: a moreTimeCount saved as 7 would return as
    // 3.
    return ClassBuilder("BoostData", library)
        .Field("moreTimeCount", moreTimeCount)
        .Field("moreCustomerCount", moreCustomerCount)
        .Field("extraChanceCount", extraChanceCount)
        .Field("doublePriceCount", doublePriceCount)
        .Field("comboTwisterCount", comboTwisterCount)
        .Field("ultraCookerCount", ultraCookerCount)
        .Field("instantCookCount", instantCookCount)
        .Field("autoFeedCount", autoFeedCount)
        .Field("magicLollipopCount", magicLollipopCount)
        .Field("infiniteEnergy", infiniteEnergy)
        .Field("magicCandyCount", magicCandyCount)
        .Field("ultraCooker_Limit", ultraCooker_Limit)
        .Field("doublePrice_Limit", doublePrice_Limit)
        .Field("instantCook_Limit", instantCook_Limit)
        .Field("comboTwister_Limit", comboTwister_Limit)
        .Build();
}

std::optional<BoostData> BoostData::FromNrbf(const Value& value, std::string* error) {
    BoostData r;
    ClassReader reader(value, "BoostData");
    reader.Field("moreTimeCount", r.moreTimeCount)
        .Field("moreCustomerCount", r.moreCustomerCount)
        .Field("extraChanceCount", r.extraChanceCount)
        .Field("doublePriceCount", r.doublePriceCount)
        .Field("comboTwisterCount", r.comboTwisterCount)
        .Field("ultraCookerCount", r.ultraCookerCount)
        .Field("instantCookCount", r.instantCookCount)
        .Field("autoFeedCount", r.autoFeedCount)
        .Field("magicLollipopCount", r.magicLollipopCount)
        .Field("infiniteEnergy", r.infiniteEnergy)
        .Field("magicCandyCount", r.magicCandyCount)
        .Field("ultraCooker_Limit", r.ultraCooker_Limit)
        .Field("doublePrice_Limit", r.doublePrice_Limit)
        .Field("instantCook_Limit", r.instantCook_Limit)
        .Field("comboTwister_Limit", r.comboTwister_Limit);
    // The verdict comes after the whole chain, so one member of a wrong type drops the entire
    // record instead of returning it half filled.
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

int32_t BoostData::Count(BoostType type) const {
    // Without a default case, a compiler with switch warnings on can point out a kind that has no
    // count here.
    switch (type) {
        case BoostType::UltraCooker:
            return ultraCookerCount;
        case BoostType::InstantCook:
            return instantCookCount;
        case BoostType::DoublePrice:
            return doublePriceCount;
        case BoostType::ComboTwist:
            return comboTwisterCount;
        case BoostType::AutoFeed:
            return autoFeedCount;
        case BoostType::Cake:
            return magicLollipopCount;
        case BoostType::Candy:
            return magicCandyCount;
        case BoostType::MoreCustomer:
            return moreCustomerCount;
        case BoostType::MoreTime:
            return moreTimeCount;
        case BoostType::ExtraChance:
            return extraChanceCount;
    }
    // Reached by a kind without a case above, or by a number cast to BoostType that names none.
    return 0;
}
