#pragma once
#include "state/config/RewardType.h"

struct AccountReward {
    RewardType type = RewardType::Diamond;
    int num = 0;  // minutes for infinite energy and the timed boosts
};
