#pragma once
#include "state/LevelIndex.h"

// The last won tier, kept until the map screen has shown it. Not saved.
struct WinGameData {
    bool isShowReward = false;
    int foodCoins = 0;
    int comboCoins = 0;
    int doubleCoins = 0;
    int exp = 0;
    int totalGetCoins = 0;  // food + combo + double coins
    bool hasKey = false;
    LevelIndex lastPlayedLevel;
};
