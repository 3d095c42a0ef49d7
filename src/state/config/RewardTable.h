#pragma once
#include <utility>
#include <vector>

#include "state/config/RewardType.h"

// Rewards as amounts per kind, in the order they are granted: the payload of ON_GET_REWARD.
using RewardTable = std::vector<std::pair<RewardType, int>>;
