#pragma once
#include <string>
#include <vector>

#include "state/BoostType.h"
#include "state/config/AccountReward.h"

enum class TaskType {
    ServiceCustomer = 0,
    Combo = 1,
    CollectKey = 2,
    PassLevel = 3,
    CollectDishInDishLevel = 4,
};

struct TaskBase {
    std::string introStr;
    std::string taskIcon;
    int target = 0;
    std::vector<AccountReward> rewards;
};

struct EventTask : TaskBase {
    TaskType type = TaskType::ServiceCustomer;
};

struct BoostTask : TaskBase {
    BoostType type = BoostType::UltraCooker;
    int unlockLevel = 0;  // lowest progress level it may be drawn for
};

struct ResTask : TaskBase {
    int resIndex = 0;  // lowest current restaurant it may be drawn for
};

struct TaskConfig {
    std::vector<EventTask> eventTasks;
    std::vector<BoostTask> boostTasks;
    std::vector<ResTask> resTasks;
};
