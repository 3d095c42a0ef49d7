#pragma once
#include "engine/Random.h"

// The random source of the record rules: the running game's (seeded in tests), else one of our
// own.
class RecordRandom {
public:
    static engine::Random& Source();
    // min..max, both included.
    static int Range(int min, int max) { return Source().Range(min, max); }
};
