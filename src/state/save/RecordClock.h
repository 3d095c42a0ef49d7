#pragma once
#include <chrono>
#include <cstdint>
#include <ratio>

#include "engine/Clock.h"

// A signed span of the records' 100 ns ticks. 64 bits hold the distance from the minimum date to
// any date the game meets, so a record that was never stamped still compares sanely.
using RecordDuration = std::chrono::duration<int64_t, std::ratio<1, engine::DateTime::kTicksPerSecond>>;

// The clock a new record reads its "now" and "today" from: the game context's (tests inject a fake
// one through the runtime), else the system's. The record rules read it too.
class RecordClock {
public:
    static engine::DateTime Now();
    static engine::DateTime Today() { return Now().Date(); }

    // now - earlier; negative when the device clock was set back past `earlier`.
    static RecordDuration Since(engine::DateTime earlier) {
        return RecordDuration{Now().ticks - earlier.ticks};
    }
    static int64_t WholeSecondsSince(engine::DateTime earlier) {
        return std::chrono::duration_cast<std::chrono::seconds>(Since(earlier)).count();
    }
    // What is left of a window of `length` opened at `start`: length - (now - start).
    static RecordDuration LeftOf(engine::DateTime start, RecordDuration length) {
        return length - Since(start);
    }
    // The whole seconds a countdown shows: never below 0 once over, never above the window when
    // the clock was set back before its start.
    static int64_t ShownSeconds(RecordDuration left, RecordDuration length);

    static constexpr RecordDuration Hours(int64_t h) { return std::chrono::hours(h); }
};
