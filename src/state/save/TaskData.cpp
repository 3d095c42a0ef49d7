#include "state/save/TaskData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec TaskData::NrbfType(std::string_view library) {
    return TypeSpec::Class("TaskData", library);
}

Value TaskData::ToNrbf(std::string_view library) const {
    return ClassBuilder("TaskData", library)
        .Field("lastTime", lastTime)
        .Field("showDialog", showDialog)
        .Field("eventTask", eventTask)
        .Field("boostTask", boostTask)
        .Field("resTask", resTask)
        .Array("rewardChecks", rewardChecks)
        .Array("currents", currents)
        .Build();
}

std::optional<TaskData> TaskData::FromNrbf(const Value& value, std::string* error) {
    TaskData r;
    ClassReader reader(value, "TaskData");
    reader.Field("lastTime", r.lastTime)
        .Field("showDialog", r.showDialog)
        .Field("eventTask", r.eventTask)
        .Field("boostTask", r.boostTask)
        .Field("resTask", r.resTask)
        .Array("rewardChecks", r.rewardChecks)
        .Array("currents", r.currents);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}
