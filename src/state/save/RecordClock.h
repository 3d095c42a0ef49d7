#pragma once
#include "engine/Clock.h"

// The clock a new record reads its "now" and "today" from: the running game's (tests inject a fake
// one through the runtime), else the system's.
class RecordClock {
public:
    static engine::DateTime Now();
    static engine::DateTime Today() { return Now().Date(); }
};
