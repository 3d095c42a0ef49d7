#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The options every program on this engine takes; the program writes its own usage text.
struct CommandLine {
    bool headless = false;
    int64_t frames = -1;  // -1: run until quit
    std::string dataDir;  // empty: the default data directory
    std::string lang;
    std::optional<uint64_t> seed;
    std::string screenshot;
    std::string script;  // "-": standard input
    bool help = false;
    bool debug = false;  // debug mode of the game's log and tools

    // Returns an error message for unknown options or bad values.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, CommandLine& out);
};

}  // namespace engine
