/*
 * Two scope guards for tests that touch process-wide state: one diverts the engine log into a
 * vector and sets the debug flag, the other empties the event bus before and after a test. The
 * undoing sits in the destructors, so a test that leaves early through a failed ASSERT still
 * restores what it changed.
 */
#pragma once
#include <string>
#include <vector>

#include "MyFramework/DebugMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/Log.h"

namespace fwtest {

// Captures the engine console and switches debug mode for the length of a test.
class LogCapture {
public:
    explicit LogCapture(bool debugMode = true) : savedDebug_(DebugMgr::isDebugMode) {
        DebugMgr::isDebugMode = debugMode;
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view msg) {
            lines.push_back({level, std::string(msg)});
        });
    }
    ~LogCapture() {
        engine::Log::SetSink(previous_);
        DebugMgr::isDebugMode = savedDebug_;
    }
    // The installed sink holds this, so a copy would not receive lines and its destructor would
    // restore the old sink too early.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    size_t Count(engine::LogLevel level) const {
        size_t n = 0;
        for (auto& l : lines) n += l.level == level;
        return n;
    }
    bool Contains(std::string_view fragment) const {
        for (auto& l : lines)
            if (l.text.find(fragment) != std::string::npos) return true;
        return false;
    }

private:
    bool savedDebug_;
    engine::Log::Sink previous_;
};

// A bus with nothing left over from other cases.
struct CleanBus {
    CleanBus() { EventMgr::Clear(); }
    ~CleanBus() { EventMgr::Clear(); }
};

}  // namespace fwtest
