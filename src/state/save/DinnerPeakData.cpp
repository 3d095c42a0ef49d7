#include "state/save/DinnerPeakData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec DinnerPeakData::NrbfType(std::string_view library) {
    return TypeSpec::Class("DinnerPeakData", library);
}

Value DinnerPeakData::ToNrbf(std::string_view library) const {
    return ClassBuilder("DinnerPeakData", library)
        .Field("dinnerPeakCount", dinnerPeakCount)
        .Field("startTime", startTime)
        .Field("isFirst", isFirst)
        .Array("rewardChecks", rewardChecks)
        .Build();
}

std::optional<DinnerPeakData> DinnerPeakData::FromNrbf(const Value& value, std::string* error) {
    DinnerPeakData r;
    ClassReader reader(value, "DinnerPeakData");
    reader.Field("dinnerPeakCount", r.dinnerPeakCount)
        .Field("startTime", r.startTime)
        .Field("isFirst", r.isFirst)
        .Array("rewardChecks", r.rewardChecks);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
