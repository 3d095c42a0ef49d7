/*
 * Tracks which lost tiers may be offered a gift. LoseLevel adds or re-arms an entry in
 * levelLoseDic, CanShowGift hands out the first armed one, and Win or a used-up entry moves the
 * key to recycleKeys, which bars it from coming back. The dictionary is a vector of pairs, so it
 * keeps insertion order and lookups are linear.
 */
#include "state/save/LoseGiftData.h"

#include <algorithm>

#include "engine/serialization/NrbfFields.h"

using namespace engine::serialization;

TypeSpec LoseGiftData::NrbfType(std::string_view library) {
    return TypeSpec::Class("LoseGiftData", library);
}

Value LoseGiftData::ToNrbf(std::string_view library) const {
    return ClassBuilder("LoseGiftData", library)
        .Dictionary("levelLoseDic", levelLoseDic)
        .List("recycleKeys", recycleKeys)
        .Build();
}

std::optional<LoseGiftData> LoseGiftData::FromNrbf(const Value& value, std::string* error) {
    LoseGiftData r;
    ClassReader reader(value, "LoseGiftData");
    reader.Dictionary("levelLoseDic", r.levelLoseDic).List("recycleKeys", r.recycleKeys);
    if (!reader.Finish(error)) return std::nullopt;
    return r;
}

namespace {

bool Holds(const std::optional<std::vector<std::string>>& keys, const std::string& key) {
    return keys && std::find(keys->begin(), keys->end(), key) != keys->end();
}

}  // namespace

std::string LoseGiftData::Key(int level, int tier) {
    return std::to_string(level) + "-" + std::to_string(tier);
}

LevelLoseData* LoseGiftData::Find(const std::string& key) {
    if (!levelLoseDic) return nullptr;
    for (auto& [k, entry] : *levelLoseDic)
        if (k == key) return &entry;
    return nullptr;
}

void LoseGiftData::LoseLevel(int level, int tier) {
    const std::string key = Key(level, tier);
    if (Holds(recycleKeys, key)) return;
    if (LevelLoseData* entry = Find(key)) {
        // Only the offered mark is reset. showCount stays, so the limit of two offers holds across
        // repeated losses.
        entry->isShowed = false;
        return;
    }
    if (!levelLoseDic) levelLoseDic.emplace();
    levelLoseDic->emplace_back(key, LevelLoseData{});
}

void LoseGiftData::Win(int level, int tier) {
    const std::string key = Key(level, tier);
    // A non-null Find also proves levelLoseDic is present, which the erase below relies on.
    if (Holds(recycleKeys, key) || !Find(key)) return;
    if (!recycleKeys) recycleKeys.emplace();
    recycleKeys->push_back(key);
    std::erase_if(*levelLoseDic, [&](const auto& e) { return e.first == key; });
}

bool LoseGiftData::CanShowGift(std::string& key) {
    key.clear();
    if (!levelLoseDic) return false;
    // Keys are copied and erased after the loop, since erasing inside it would invalidate the
    // iteration.
    std::vector<std::string> dropped;
    bool found = false;
    for (auto& [k, entry] : *levelLoseDic) {
        if (Holds(recycleKeys, k)) {
            dropped.push_back(k);
        } else if (entry.showCount >= 2 || entry.isRewarded) {
            if (!recycleKeys) recycleKeys.emplace();
            recycleKeys->push_back(k);
            dropped.push_back(k);
        } else if (!entry.isShowed) {
            // Until LoseLevel clears this mark, later calls pass over the entry. Lose, offer
            // (count 1), lose, offer (count 2): the next call to reach it retires it.
            entry.isShowed = true;
            ++entry.showCount;
            key = k;
            found = true;
            // Entries after the offered one are not examined, so their retirement waits for a
            // later call.
            break;
        }
    }
    std::erase_if(*levelLoseDic, [&](const auto& e) {
        return std::find(dropped.begin(), dropped.end(), e.first) != dropped.end();
    });
    return found;
}
