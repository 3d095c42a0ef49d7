#pragma once
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Log.h"

// The game's three-level log: the engine console plus a time-stamped line on the bus
// (DEBUG_ADD_LOG) for the debug overlay. Writes nothing unless debug mode is on.
class DebugMgr {
public:
    // Off unless the build turns it on; start-up may switch it on from the settings file or the
    // command line (ConfigureDebugMode), never from a player preference.
    static bool isDebugMode;

    static void ConfigureDebugMode(bool fromSettings, bool fromCommandLine);
    static bool BuildDebugDefault();

    template <class T>
    static void Log(const T& message) {
        if (isDebugMode) Write(engine::LogLevel::Info, ToText(message));
    }
    template <class T>
    static void LogWarning(const T& message) {
        if (isDebugMode) Write(engine::LogLevel::Warning, ToText(message));
    }
    template <class T>
    static void LogError(const T& message) {
        if (isDebugMode) Write(engine::LogLevel::Error, ToText(message));
    }

    // The overlay line; the overlay tells the levels apart by fixed character positions, so these
    // must stay exactly as they are.
    static std::string FormatLine(engine::LogLevel level, std::string_view stamp, std::string_view message);

    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else {
            std::ostringstream os;
            os << v;
            return os.str();
        }
    }

private:
    static void Write(engine::LogLevel level, const std::string& message);
};
