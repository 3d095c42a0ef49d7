#include "state/save/RecordRandom.h"

#include "engine/Runtime.h"

engine::Random& RecordRandom::Source() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) return runtime->random();
    static engine::Random fallback;
    return fallback;
}
