#pragma once
#include <string>
#include <vector>

// A tier's goal, countdown and limits. Goals: coin, dishCount, likesCount; limits are on when
// above 0.
struct LevelTarget {
    int coin = 0;
    int dishCount = 0;
    int leaveCount = 0;
    int timeLimit = 0;  // seconds, for a tier played against the clock
    int overCookedCount = 0;
    int likesCount = 0;
    int discardCount = 0;
};

struct Reward {
    bool hasKey = false;
    int extraCoin = 0;
};

struct DishInfo {
    int foodIndex = 0;  // into FoodConfig::totalFoods
    int count = 0;

    DishInfo() = default;
    DishInfo(int foodIndex_, int count_) : foodIndex(foodIndex_), count(count_) {}
};

// Authoring leftovers kept so the files round-trip; the game does not read them.
struct DefaultFoods {
    std::vector<std::string> defaultFoods;  // dish names
};

struct LevelPart {
    LevelTarget winTarget;
    int customerCount = 0;  // above 0: that many customers; otherwise timed
    Reward reward;
    std::vector<DishInfo> dishes;
    std::vector<DefaultFoods> defaultFoods;
};

struct LevelConfig {
    int levelIndex = 0;  // configured number, shown plus one
    std::vector<LevelPart> levelParts = std::vector<LevelPart>(3);
    bool isRepeat = false;
};

struct LevelBox {
    int totalKeyCount = 0;  // key count at which the box opens
    std::vector<LevelConfig> configs;
};

// One restaurant.
struct MapConfig {
    std::string rusteruantName;
    float paitionTime = 0;
    int totalKeyCount = 0;  // keys of every tier up to and including this restaurant
    std::string bg;         // sprite name in the same bundle
    std::vector<LevelConfig> configs;
    std::vector<LevelBox> boxes;

    // Base levels followed by each box's levels.
    int LevelCount() const;
    // The level at a position of that list, or null past its end.
    const LevelConfig* LevelAt(int position) const;
};
