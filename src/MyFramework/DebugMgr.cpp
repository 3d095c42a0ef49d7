/*
 * Sends each log message to the engine console and then, formatted and stamped, to the listeners
 * of DEBUG_ADD_LOG. The event bus reports its own mismatches through this class, so the two call
 * each other, and a flag breaks the loop.
 */
#include "MyFramework/DebugMgr.h"

#include "MyFramework/EventMgr.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace {
#ifdef HOTPLATE_DEBUG_MODE
constexpr bool kBuildDebug = true;
#else
constexpr bool kBuildDebug = false;
#endif

// A warning raised while the overlay line itself is being delivered (a listener of the wrong
// signature on DEBUG_ADD_LOG) goes to the console only; raising it again would never end.
bool g_raising = false;

// Uses the running runtime's clock, or the system clock when there is no runtime, so messages
// logged outside a run get a stamp too.
std::string NowText() {
    if (engine::Runtime* rt = engine::Runtime::TryCurrent()) return rt->clock().Now().ToString();
    return engine::SystemClock().Now().ToString();
}
}  // namespace

bool DebugMgr::isDebugMode = kBuildDebug;

bool DebugMgr::BuildDebugDefault() {
    return kBuildDebug;
}

void DebugMgr::ConfigureDebugMode(bool fromSettings, bool fromCommandLine) {
    // Each call replaces the earlier value, but a debug build stays on whatever the arguments say.
    isDebugMode = kBuildDebug || fromSettings || fromCommandLine;
}

// The stamp follows the tag with no space: Info with stamp "T" and message "hi" gives "[Log]T", a
// newline and "hi".
std::string DebugMgr::FormatLine(engine::LogLevel level, std::string_view stamp, std::string_view message) {
    std::string line;
    switch (level) {
        case engine::LogLevel::Info:
            line = "[Log]";
            line.append(stamp).append("\n").append(message);
            break;
        case engine::LogLevel::Warning:
            line = "<color=yellow>[Warning]";
            line.append(stamp).append("\n").append(message).append("</color>");
            break;
        case engine::LogLevel::Error:
            line = "<color=red>[Error]";
            line.append(stamp).append("\n").append(message).append("</color>");
            break;
    }
    return line;
}

void DebugMgr::Write(engine::LogLevel level, const std::string& message) {
    // The console comes before the guard, so a message logged by a listener during delivery still
    // appears there.
    engine::Log::Write(level, message);
    if (g_raising) return;
    g_raising = true;
    // Clearing the flag in a destructor keeps the overlay line working even if a listener throws.
    struct Reset {
        ~Reset() { g_raising = false; }
    } reset;
    EventMgr::TriggerEvent(EventType::DEBUG_ADD_LOG, FormatLine(level, NowText(), message));
}
