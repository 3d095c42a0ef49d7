/*
 * Converts the bank record to and from its saved class value and steps it through five fixed
 * stages. progressIndex alone selects the stage: both getters look it up through StageOf and Next
 * advances it, so the amounts themselves are not saved.
 */
#include "state/save/BankData.h"

#include <array>

#include "MyFramework/EventMgr.h"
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
    // A saved value without startTime gets the moment of loading, since a default record reads the
    // clock.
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

namespace {

struct BankStage {
    int middle;
    int total;
};
constexpr std::array<BankStage, 5> kStages{{{20, 30}, {60, 100}, {300, 500}, {850, 1250}, {1250, 1750}}};

BankStage StageOf(int index) {
    // Next raises the index without a cap, so after the last stage, 4, it becomes 5 and both
    // amounts read 0.
    if (index < 0 || index >= static_cast<int>(kStages.size())) return {0, 0};
    return kStages[static_cast<size_t>(index)];
}

}  // namespace

int BankData::GetMiddleValue() const {
    return StageOf(progressIndex).middle;
}

int BankData::GetTotalValue() const {
    return StageOf(progressIndex).total;
}

void BankData::Next() {
    ++progressIndex;
    collectedDiamonds = 0;
    startTime = RecordClock::Now();
    // Raised last, so a handler that reads the record finds the new stage already in place.
    EventMgr::TriggerEvent(EventType::REFRESH_BANK);
}
