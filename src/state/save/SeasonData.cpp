#include "state/save/SeasonData.h"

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
