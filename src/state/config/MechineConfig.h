#pragma once
#include <memory>
#include <string>
#include <vector>

#include "state/config/FoodConfig.h"

struct MechineLevelUp {
    int costCoins = 0;
    int rewardExp = 0;
    int seconds = 0;  // working time of the group's machines
    int count = 0;    // machines of the group in use
    Level unlockLevel;
    std::string icon;
};

// One machine group. Its asset name is kept too: the level keys saved machine data by it.
struct MechineInfo {
    std::string assetName;
    std::string mechineName;
    std::vector<MechineLevelUp> levelUpInfo;  // indexed by UnitData::currLevel
};

struct MechineConfig {
    std::vector<std::shared_ptr<const MechineInfo>> mechines;  // parallel to RestaurantData::mechineDataList
};
