#pragma once
#include <memory>
#include <vector>

#include "state/config/MapListConfig.h"
#include "state/config/TaskConfig.h"

// What the record rules read of the running game. Without one (a bare record in a tool or a
// test) the progress level and the current restaurant are 0 and there is no configuration.
class RecordContext {
public:
    using MapListConfigs = std::vector<std::shared_ptr<const MapListConfig>>;

    static bool HasGame();
    // The player's progress level.
    static int ProgressLevel();
    // The current restaurant of the current map, counted within the map.
    static int CurrentResIndex();
    // The configured maps; null without a running game.
    static const MapListConfigs* MapLists();
    // The daily-task configuration, read anew at each use; null when missing.
    static std::shared_ptr<const ::TaskConfig> TaskConfig();
};
