/*
 * Saves and loads the pack record, and decides which pack comes next and when its popup is due.
 * GetPackIndex moves the rotation on at every call, and CanShowPopup uses up the turn when it
 * answers true, so neither suits a mere peek.
 */
#include "state/save/DeliciousPackData.h"

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec DeliciousPackData::NrbfType(std::string_view library) {
    return TypeSpec::Class("DeliciousPackData", library);
}

Value DeliciousPackData::ToNrbf(std::string_view library) const {
    return ClassBuilder("DeliciousPackData", library)
        .Field("packIndex", packIndex)
        .Field("playedCount", playedCount)
        .Field("firstShowed", firstShowed)
        .Build();
}

std::optional<DeliciousPackData> DeliciousPackData::FromNrbf(const Value& value, std::string* error) {
    DeliciousPackData r;
    ClassReader reader(value, "DeliciousPackData");
    reader.Field("packIndex", r.packIndex)
        .Field("playedCount", r.playedCount)
        .Field("firstShowed", r.firstShowed);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

int DeliciousPackData::GetPackIndex() {
    // A damaged index is brought back into the rotation rather than handed out.
    const int index = ((packIndex % kPackCount) + kPackCount) % kPackCount;
    // Index 3 is handed out and 0 stored; a damaged -1 also gives 3, because -1 % 4 is -1 in C++
    // and adding 4 makes it 3.
    packIndex = (index + 1) % kPackCount;
    return index;
}

bool DeliciousPackData::CanShowPopup() {
    if (!firstShowed) {
        firstShowed = true;
        return true;
    }
    // A count of 4 is refused and kept; 5 is accepted and drops to 0.
    if (playedCount < kWinsBetweenShows) return false;
    playedCount = 0;
    return true;
}
