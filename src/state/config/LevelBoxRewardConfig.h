/*
 * Holds one list of rewards, loaded per box as Reward0, Reward1...
 */
#pragma once
#include <vector>

#include "state/config/AccountReward.h"

struct LevelBoxRewardConfig {
    std::vector<AccountReward> rewards;
};
