/*
 * Reads an argument list from left to right into a CommandLine. Parse matches each argument by its
 * exact text, takes the following one where an option needs a value, and returns at the first
 * error. Fields set before an error stay set in out, and a repeated value option overwrites the
 * earlier value.
 */
#include "engine/CommandLine.h"

#include <charconv>

namespace engine {
namespace {
// The whole string must be consumed, so "12x", an empty string and a number too large for T are
// all rejected.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moving i along here keeps the value from being read as an option on the next pass.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--debug") {
            out.debug = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, out.frames) || out.frames < 0) return "--frames needs a count";
        } else if (a == "--data-dir") {
            if (!value(out.dataDir) || out.dataDir.empty()) return "--data-dir needs a folder";
        } else if (a == "--lang") {
            if (!value(out.lang)) return "--lang needs a language";
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v) || !ParseNumber(v, s)) return "--seed needs a number";
            out.seed = s;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot) || out.screenshot.empty()) return "--screenshot needs a file name";
        } else if (a == "--script") {
            if (!value(out.script) || out.script.empty()) return "--script needs a file name or -";
        } else {
            return "unknown option: " + a;
        }
    }
    return std::nullopt;
}

}  // namespace engine
