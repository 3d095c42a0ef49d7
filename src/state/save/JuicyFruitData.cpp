/*
 * Converts the juicy-fruit record to and from its serialized value and answers which of its six
 * prizes are still open. IsWon is the single test of a prize; the count and the random pick both
 * run it over 0 to 5, so they agree on what is left.
 */
#include "state/save/JuicyFruitData.h"

#include "engine/serialization/NrbfFields.h"
#include "state/save/RecordRandom.h"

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

bool JuicyFruitData::IsWon(int i) const {
    // Prize 5 has its own flag outside rewardList, so it is settled before the list's bounds
    // apply.
    if (i == 5) return isLastRewarded;
    // A short or missing list (an old or damaged file) counts its missing prizes as not won.
    return i >= 0 && i < 5 && rewardList && static_cast<size_t>(i) < rewardList->size() &&
           (*rewardList)[static_cast<size_t>(i)];
}

int JuicyFruitData::GetRamainingChances() const {
    int left = 0;
    // With a three-entry list, all true, and isLastRewarded false, prizes 3, 4 and 5 count: the
    // result is 3.
    for (int i = 0; i < 6; ++i) left += IsWon(i) ? 0 : 1;
    return left;
}

int JuicyFruitData::GetRandomIndex() const {
    std::vector<int> open;
    for (int i = 0; i < 6; ++i)
        if (!IsWon(i)) open.push_back(i);
    // Without this return the range below would be 0 to -1.
    if (open.empty()) return -1;
    // Draws a position, not a prize: with 0 and 2 won, open is {1, 3, 4, 5}, and position 2 gives
    // prize 4.
    return open[static_cast<size_t>(RecordRandom::Range(0, static_cast<int>(open.size()) - 1))];
}
