#include "state/save/JuicyFruitData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec JuicyFruitData::NrbfType(std::string_view library) {
    return TypeSpec::Class("JuicyFruitData", library);
}

Value JuicyFruitData::ToNrbf(std::string_view library) const {
    return ClassBuilder("JuicyFruitData", library)
        .Array("rewardList", rewardList)
        .Field("isLastRewarded", isLastRewarded)
        .Field("lastTime", lastTime)
        .Field("startTime", startTime)
        .Build();
}

std::optional<JuicyFruitData> JuicyFruitData::FromNrbf(const Value& value, std::string* error) {
    JuicyFruitData r;
    ClassReader reader(value, "JuicyFruitData");
    reader.Array("rewardList", r.rewardList)
        .Field("isLastRewarded", r.isLastRewarded)
        .Field("lastTime", r.lastTime)
        .Field("startTime", r.startTime);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
