/*
 * Filters messages by level and passes the rest to the installed sink, or to stderr when there is
 * none.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
Log::Sink g_sink;
LogLevel g_min = LogLevel::Info;
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
    Sink sink;
    {
        std::lock_guard lock(g_mutex);
        if (level < g_min) return;
        // The sink is copied under the lock and called outside it, so it may itself log or swap
        // sinks without deadlocking.
        sink = g_sink;
    }
    if (sink) {
        sink(level, msg);
        return;
    }
    static const char* const kTags[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(msg.size()),
                 msg.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    std::swap(sink, g_sink);
    return sink;
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_min = level;
}

}  // namespace engine
