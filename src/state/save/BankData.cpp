#include "state/save/BankData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec BankData::NrbfType(std::string_view library) {
    return TypeSpec::Class("BankData", library);
}

Value BankData::ToNrbf(std::string_view library) const {
    return ClassBuilder("BankData", library)
        .Field("startTime", startTime)
        .Field("progressIndex", progressIndex)
        .Field("collectedDiamonds", collectedDiamonds)
        .Field("gameTimes", gameTimes)
        .Field("showedTimes", showedTimes)
        .Build();
}

std::optional<BankData> BankData::FromNrbf(const Value& value, std::string* error) {
    BankData r;
    ClassReader reader(value, "BankData");
    reader.Field("startTime", r.startTime)
        .Field("progressIndex", r.progressIndex)
        .Field("collectedDiamonds", r.collectedDiamonds)
        .Field("gameTimes", r.gameTimes)
        .Field("showedTimes", r.showedTimes);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
