#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Files from disk may nest without end; copying or walking such a tree recurses and overflows the
// stack, so a document nested deeper than anything the game writes is refused while it is parsed.
inline constexpr int kMaxJsonDepth = 128;

struct JsonTooDeep : std::runtime_error {
    JsonTooDeep() : std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels") {}
};

// Throws J::parse_error on bad syntax and JsonTooDeep on too deep a document.
template <class J>
J ParseBoundedJson(std::string_view text) {
    typename J::parser_callback_t limit = [](int depth, typename J::parse_event_t, J&) {
        if (depth > kMaxJsonDepth) throw JsonTooDeep();
        return true;
    };
    return J::parse(text, limit);
}

// The same without exceptions: a discarded value (is_discarded()) on any failure.
template <class J>
J ParseBoundedJsonOrDiscarded(std::string_view text) {
    try {
        return ParseBoundedJson<J>(text);
    } catch (const std::exception&) {
        return J(J::value_t::discarded);
    }
}

}  // namespace engine
