#pragma once
#include "state/config/MapConfig.h"

// The last lost tier. Not saved.
struct LoseGameData {
    int lastPlayMap = 0;
    int lastPlayRes = 0;  // counted over all maps
    LevelPart levelConfig;
};
