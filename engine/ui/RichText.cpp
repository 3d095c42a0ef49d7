/*
 * Splits tagged text into runs of one style. Parse scans the text and passes each '<' to ReadTag,
 * which pushes or pops a stack whose top is the current style; text gathered so far is then
 * flushed under the style that held before. A tag that ReadTag rejects leaves the stack as it was,
 * and its characters stay in the text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <string>

namespace engine::RichText {

// Matches the exact lower-case name and writes out only on success.
bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNames[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"aqua", {0, 1, 1, 1}},
    };
    for (const auto& n : kNames)
        if (name == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

namespace {

// Each stack entry holds the complete style, so popping one restores whatever its tag changed; tag
// records which kind opened it.
struct Style {
    Color color;
    float size;
    bool bold, italic, colored;
    enum Tag { Color_, Size, Bold, Italic } tag;
};

// Reads "<...>" at text[i]; returns its length, or 0 if it is not a tag we know.
size_t ReadTag(std::string_view text, size_t i, std::vector<Style>& stack) {
    size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(i + 1, close - i - 1);
    size_t len = close - i + 1;
    Style top = stack.back();
    auto closes = [&](Style::Tag t) {
        // The base entry is never popped, and a closing tag must match the innermost open one:
        // with b and then i open, "/b" is refused and stays as text.
        if (stack.size() > 1 && stack.back().tag == t) {
            stack.pop_back();
            return len;
        }
        return size_t{0};
    };
    if (body == "/color") return closes(Style::Color_);
    if (body == "/size") return closes(Style::Size);
    if (body == "/b") return closes(Style::Bold);
    if (body == "/i") return closes(Style::Italic);
    if (body == "b") {
        top.bold = true;
        top.tag = Style::Bold;
        stack.push_back(top);
        return len;
    }
    if (body == "i") {
        top.italic = true;
        top.tag = Style::Italic;
        stack.push_back(top);
        return len;
    }
    if (body.starts_with("color=")) {
        std::string value(body.substr(6));
        // Removes one matching pair of quotes; the length check keeps a lone quote from counting
        // as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        Color c;
        if (!Color::FromHex(value.c_str(), c) && !NamedColor(value, c)) return 0;
        top.color = c;
        top.colored = true;
        top.tag = Style::Color_;
        stack.push_back(top);
        return len;
    }
    if (body.starts_with("size=")) {
        std::string_view v = body.substr(5);
        int n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole value must be a positive integer, so "12px" and "0" leave the tag as plain
        // text.
        if (ec != std::errc() || p != v.data() + v.size() || n <= 0) return 0;
        top.size = static_cast<float>(n);
        top.tag = Style::Size;
        stack.push_back(top);
        return len;
    }
    return 0;
}

}  // namespace

std::vector<TextSpan> Parse(std::string_view text, Color baseColor, float baseSize, bool bold, bool italic) {
    std::vector<TextSpan> out;
    std::vector<Style> stack{{baseColor, baseSize, bold, italic, false, Style::Color_}};
    std::string cur;
    auto flush = [&](const Style& s) {
        if (cur.empty()) return;
        if (!out.empty()) {
            TextSpan& last = out.back();
            // Joins runs of equal style, so a tag pair with nothing inside does not split the text
            // around it.
            if (last.color == s.color && last.size == s.size && last.bold == s.bold &&
                last.italic == s.italic && last.colored == s.colored) {
                last.text += cur;
                cur.clear();
                return;
            }
        }
        out.push_back({cur, s.color, s.size, s.bold, s.italic, s.colored});
        cur.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // Copied because ReadTag changes the stack, while the pending text belongs to the old
            // style.
            Style before = stack.back();
            if (size_t n = ReadTag(text, i, stack)) {
                flush(before);
                i += n;
                continue;
            }
        }
        cur += text[i++];
    }
    // Tags still open at the end need no closing; the last run takes the innermost style.
    flush(stack.back());
    return out;
}

std::string Strip(std::string_view text) {
    std::string s;
    // Colour and size do not matter here, since only the text of each span is read.
    for (auto& span : Parse(text, Color::White(), 1)) s += span.text;
    return s;
}

}  // namespace engine::RichText
