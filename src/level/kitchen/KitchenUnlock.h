#pragma once
#include <vector>

#include "state/config/MechineConfig.h"

class GameLogic;

// Unlock rule of the kitchen for a machine line: usable when the level's number + 1 reaches the
// first upgrade's unlock level. A line without upgrade entries is never usable.
bool LineUnlocked(const GameLogic* ctx, const MechineInfo* info);
// The upgrade entry of a line at its effective level; the highest entry for a level beyond
// them (a configuration fault); none without entries.
const MechineLevelUp* LineEntry(const GameLogic* ctx, const MechineInfo* info, int* level = nullptr);
