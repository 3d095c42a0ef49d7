/*
 * Treats a restaurant's base levels and box levels as one continuous list.
 */
#include "state/config/MapConfig.h"

int MapConfig::LevelCount() const {
    int n = static_cast<int>(configs.size());
    for (const auto& box : boxes) n += static_cast<int>(box.configs.size());
    return n;
}

const LevelConfig* MapConfig::LevelAt(int position) const {
    if (position < 0) return nullptr;
    if (position < static_cast<int>(configs.size())) return &configs[static_cast<size_t>(position)];
    // From here position is relative to the next box: with 10 base levels, position 12 becomes
    // index 2 of the first box.
    position -= static_cast<int>(configs.size());
    for (const auto& box : boxes) {
        if (position < static_cast<int>(box.configs.size()))
            return &box.configs[static_cast<size_t>(position)];
        position -= static_cast<int>(box.configs.size());
    }
    return nullptr;
}
