#pragma once
#include <vector>

// One map: its restaurants. The game state only reads how many there are.
struct MapListConfig {
    std::vector<int> restaurants;
};
