#pragma once
#include <memory>
#include <string>
#include <vector>

// A configured level number, compared with the progress level.
struct Level {
    int levelIndex = 0;
};

struct FoodUpgrade {
    int costCoins = 0;
    int rewardExp = 0;
    int rewardCoins = 0;  // what a customer pays for the food at this level
    Level unlockLevel;
    std::string icon;  // sprite name
};

// An upgradeable food. Shared between the food list and the dishes made of it: one object per
// name in a restaurant's food bundle, so foods compare by identity.
struct ExtendFood {
    std::string foodName;
    std::vector<FoodUpgrade> upgradeInfo;  // indexed by UnitData::currLevel
};

// A dish customers order.
struct Food {
    std::string foodName;
    std::vector<std::shared_ptr<const ExtendFood>> extendFoods;
};

struct FoodConfig {
    std::vector<std::shared_ptr<const ExtendFood>> foods;  // parallel to RestaurantData::foodDataList
    std::vector<std::shared_ptr<const Food>> totalFoods;
};
