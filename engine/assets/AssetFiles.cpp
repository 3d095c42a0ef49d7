/*
 * Reads whole files, splits slash-separated asset paths, orders names, and probes PNG and SVG
 * files for their size and closing tag. The functions share no state: each file reader opens its
 * own stream, and the image probes read just a bounded piece of the file instead of decoding it.
 * Failures come back as an empty optional, false or a zero size.
 */
#include "engine/assets/AssetFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::assetfiles {
namespace fs = std::filesystem;

std::optional<std::string> ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file still yields an empty string, so a caller can tell it from one that did not
    // open.
    ss << in.rdbuf();
    return ss.str();
}

std::string LastPart(const std::string& path) {
    size_t s = path.rfind('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

std::string Folder(const std::string& path) {
    size_t s = path.rfind('/');
    return s == std::string::npos ? std::string() : path.substr(0, s);
}

// Digit runs compare by value and other characters one by one. "coin_2" against "coin_10" matches
// up to the digits, then 2 < 10 decides. Runs of equal value, such as "01" and "1", are skipped on
// both sides, so such names can tie.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
            unsigned long long x = std::stoull(a.substr(i, i2 - i)), y = std::stoull(b.substr(j, j2 - j));
            if (x != y) return x < y;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name is used up here, so the one with less left sorts first; equal remainders give
    // false, as a strict ordering needs.
    return a.size() - i < b.size() - j;
}

bool EndsSvg(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    const std::streamoff tail = std::min<std::streamoff>(size, 256);
    // tellg gives -1 when the file did not open; the clamp keeps that from turning into a huge
    // string length.
    std::string end(static_cast<size_t>(std::max<std::streamoff>(tail, 0)), '\0');
    in.seekg(size - tail);
    in.read(end.data(), tail);
    return end.find("</svg>") != std::string::npos;
}

Vector2 ImageSize(const fs::path& file, bool svg) {
    std::ifstream in(file, std::ios::binary);
    if (!svg) {
        unsigned char h[24] = {};
        in.read(reinterpret_cast<char*>(h), sizeof h);
        if (in.gcount() < 24 || std::memcmp(h + 1, "PNG", 3) != 0) return {0, 0};
        // PNG stores width and height as big-endian integers at bytes 16 and 20: 0, 0, 1, 44 gives
        // 256 + 44 = 300.
        auto be = [&](int o) { return float((h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]); };
        return {be(16), be(20)};
    }
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    size_t at = head.find("<svg");
    if (at == std::string::npos) return {0, 0};
    // Without a '>' in the bytes read, the length is oversized and substr stops at the end of
    // head.
    std::string tag = head.substr(at, head.find('>', at) - at);
    // The value of ` name="..."` (or '...') in the <svg> tag.
    auto attr = [&](const std::string& name) -> std::string {
        for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
            // Requiring a space before the name keeps "width" from matching inside "stroke-width".
            if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
            size_t i = at + name.size();
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i >= tag.size() || tag[i] != '=') continue;
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
            size_t end = tag.find(tag[i], i + 1);
            if (end == std::string::npos) return {};
            return tag.substr(i + 1, end - i - 1);
        }
        return {};
    };
    // atof stops at the first non-numeric character, so "64px" gives 64; a missing attribute gives
    // 0 and leads on to the viewBox.
    float w = std::atof(attr("width").c_str()), h = std::atof(attr("height").c_str());
    if (w > 0 && h > 0) return {w, h};
    std::istringstream vb(attr("viewBox"));
    float x = 0, y = 0, vw = 0, vh = 0;
    if (vb >> x >> y >> vw >> vh) return {vw, vh};
    return {0, 0};
}

}  // namespace engine::assetfiles
