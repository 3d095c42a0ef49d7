#pragma once

struct GameProgressData;
class GlobalValues;

// The start-up repair of the progress record: unlocks the restaurants a record exists for and
// opens the next map once the keys reach the last restaurant's target. Does not save.
void RepairProgress(GameProgressData& data, GlobalValues& values);
