#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A piece of text with one style.
struct TextSpan {
    std::string text;
    Color color;
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool colored = false;  // set by a <color> tag (not the label's own colour)
    bool operator==(const TextSpan&) const = default;
};

namespace RichText {
// Splits tagged text into spans. Known tags: <color=#RRGGBB[AA]> or <color=name>, <size=N>, <b>,
// <i>, each closed by its </tag>. Anything that is not a well-formed known tag stays as text.
std::vector<TextSpan> Parse(std::string_view text, Color baseColor, float baseSize, bool bold = false,
                            bool italic = false);
// The text without tags.
std::string Strip(std::string_view text);
// Colour names the tags accept ("red", "yellow", ...).
bool NamedColor(std::string_view name, Color& out);
}  // namespace RichText

}  // namespace engine
