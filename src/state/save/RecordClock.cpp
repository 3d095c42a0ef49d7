/*
 * Takes the time from the game context and turns a remaining span into displayable seconds.
 */
#include "state/save/RecordClock.h"

#include <algorithm>

#include "state/GameContext.h"

engine::DateTime RecordClock::Now() {
    return GameContext::CurrentTime();
}

int64_t RecordClock::ShownSeconds(RecordDuration left, RecordDuration length) {
    // The inner max keeps clamp's upper bound from falling below its lower one, which would be
    // undefined. With 50 of 48 hours left, 172800 is shown.
    const RecordDuration shown =
        std::clamp(left, RecordDuration::zero(), std::max(length, RecordDuration::zero()));
    return std::chrono::duration_cast<std::chrono::seconds>(shown).count();
}
