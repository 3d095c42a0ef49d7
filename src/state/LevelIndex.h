#pragma once

// Where a level sits: the map it was entered from, the restaurant counted over all maps, the
// position in the restaurant's level list (base levels, then each key box's levels) and the tier.
struct LevelIndex {
    int mapIndex = 0;
    int resIndex = 0;
    int levelIndex = 0;
    int partIndex = 0;

    bool operator==(const LevelIndex&) const = default;
};
