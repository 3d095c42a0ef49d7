#include "state/save/RecordClock.h"

#include <algorithm>

#include "engine/Runtime.h"

engine::DateTime RecordClock::Now() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) return runtime->clock().Now();
    return engine::SystemClock().Now();
}

int64_t RecordClock::ShownSeconds(RecordDuration left, RecordDuration length) {
    const RecordDuration shown =
        std::clamp(left, RecordDuration::zero(), std::max(length, RecordDuration::zero()));
    return std::chrono::duration_cast<std::chrono::seconds>(shown).count();
}
