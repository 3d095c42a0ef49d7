/*
 * Plain records for the key pack: items pairing a key target with rewards.
 */
#pragma once
#include <string>
#include <vector>

#include "state/config/AccountReward.h"

struct KeyRewardItem {
    int targetKeys = 0;
    std::string icon;
    std::vector<AccountReward> rewards;
};

struct KeyPackConfig {
    std::vector<KeyRewardItem> items;
};
