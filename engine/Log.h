#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The engine's console. Everything goes to stderr unless a sink is installed (tests capture it,
// the game's debug overlay mirrors it).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
    static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
    static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, std::string_view msg);

    // Replaces the sink; returns the previous one so a test can restore it.
    static Sink SetSink(Sink sink);
    static void SetMinLevel(LogLevel level);
};

}  // namespace engine
