#include "state/save/RecordClock.h"

#include "engine/Runtime.h"

engine::DateTime RecordClock::Now() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) return runtime->clock().Now();
    return engine::SystemClock().Now();
}
