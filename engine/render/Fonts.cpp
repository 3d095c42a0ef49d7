#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "engine/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

const char* FirstExisting(std::initializer_list<const char*> paths) {
    for (const char* p : paths) {
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return nullptr;
}

uint64_t Pack(const FontKey& k) {
    return static_cast<uint64_t>(k.face) | static_cast<uint64_t>(k.pixelSize) << 8 |
           static_cast<uint64_t>(k.bold) << 24 | static_cast<uint64_t>(k.italic) << 25 |
           static_cast<uint64_t>(k.outline) << 26 | static_cast<uint64_t>(k.family) << 40;
}

std::string KeyString(const FontKey& k, std::string_view text) {
    std::string s = std::to_string(Pack(k));
    s += '|';
    s.append(text);
    return s;
}

constexpr int64_t kKeepFrames = 120;

}  // namespace

Fonts& Fonts::Get() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    BuildChains();
}

Fonts::~Fonts() {
    Clear();
}

void Fonts::Clear() {
    for (auto& [k, f] : open_) TTF_CloseFont(f);
    open_.clear();
    sizes_.clear();
    widths_.clear();
    faceFor_.clear();
}

int Fonts::faceCount(int family) const {
    return family >= 0 && family < static_cast<int>(chains_.size())
               ? static_cast<int>(chains_[static_cast<size_t>(family)].size())
               : 0;
}

int Fonts::Family(const std::string& path) {
    if (path.empty()) return 0;
    for (size_t i = 1; i < familyFiles_.size(); ++i)
        if (familyFiles_[i] == path) return static_cast<int>(i);
    familyFiles_.push_back(path);
    BuildChains();
    return static_cast<int>(familyFiles_.size() - 1);
}

void Fonts::BuildChains() {
    Clear();
    std::vector<Face> base;
    const char* cjk = FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                     "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc"});
    const char* cjkBold = FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                                         "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc"});
    if (cjk) base.push_back({cjk, cjkBold ? cjkBold : cjk, cjkIndex_});
    const char* dv = FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    const char* dvBold = FirstExisting({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    if (dv) base.push_back({dv, dvBold ? dvBold : dv, 0});
    if (base.empty()) Log::Error("no fonts found: install fonts-noto-cjk and fonts-dejavu-core");
    chains_.clear();
    for (const std::string& file : familyFiles_) {
        std::vector<Face> chain;
        if (!file.empty()) chain.push_back({file, file, 0});
        chain.insert(chain.end(), base.begin(), base.end());
        chains_.push_back(std::move(chain));
    }
}

void Fonts::SetLanguage(std::string_view lang) {
    // Face order inside NotoSansCJK-*.ttc.
    int index = 0;
    if (lang == "Korean")
        index = 1;
    else if (lang == "ChineseSimplified")
        index = 2;
    else if (lang == "ChineseTraditional")
        index = 3;
    if (index == cjkIndex_) return;
    cjkIndex_ = index;
    BuildChains();
}

TTF_Font* Fonts::Font(const FontKey& key) {
    if (key.face < 0 || key.face >= faceCount(key.family)) return nullptr;
    // One open font per face and style, resized on demand: a CJK face costs megabytes per
    // opening, and best-fit texts try many sizes.
    FontKey base = key;
    base.pixelSize = 0;
    const uint64_t k = Pack(base);
    const int size = std::max(1, key.pixelSize);
    auto it = open_.find(k);
    if (it != open_.end()) {
        if (it->second && sizes_[k] != size) {
            TTF_SetFontSize(it->second, size);
            sizes_[k] = size;
        }
        return it->second;
    }
    const Face& f = chains_[static_cast<size_t>(key.family)][static_cast<size_t>(key.face)];
    const std::string& file = key.bold ? f.bold : f.regular;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, f.index);
    if (!font) {
        Log::Error("cannot open font " + file + ": " + TTF_GetError());
    } else {
        // Bold comes from the bold file; ask for synthetic bold only if that is the regular one.
        int style = TTF_STYLE_NORMAL;
        if (key.bold && f.bold == f.regular) style |= TTF_STYLE_BOLD;
        if (key.italic) style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, style);
        if (key.outline > 0) TTF_SetFontOutline(font, key.outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    open_[k] = font;
    sizes_[k] = size;
    return font;
}

int Fonts::FaceFor(char32_t cp, int pixelSize, bool bold, int family) {
    if (cp < 0x80 || faceCount(family) <= 1) return 0;
    uint64_t k = static_cast<uint64_t>(cp) << 1 | (bold ? 1 : 0) | static_cast<uint64_t>(family) << 40;
    auto it = faceFor_.find(k);
    if (it != faceFor_.end()) return it->second;
    int found = 0;
    for (int i = 0; i < faceCount(family); ++i) {
        TTF_Font* f = Font({i, std::max(8, pixelSize), bold, false, 0, family});
        if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) {
            found = i;
            break;
        }
    }
    faceFor_[k] = found;
    return found;
}

int Fonts::Measure(const FontKey& key, std::string_view utf8) {
    if (utf8.empty()) return 0;
    std::string ks = KeyString(key, utf8);
    auto it = widths_.find(ks);
    if (it != widths_.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_Font* f = Font(key)) TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h);
    if (widths_.size() > 50000) widths_.clear();
    widths_[ks] = w;
    return w;
}

int Fonts::Ascent(const FontKey& key) {
    TTF_Font* f = Font(key);
    return f ? TTF_FontAscent(f) : key.pixelSize;
}

int Fonts::LineSkip(const FontKey& key) {
    TTF_Font* f = Font(key);
    return f ? TTF_FontLineSkip(f) : key.pixelSize;
}

TextCache::~TextCache() = default;

std::shared_ptr<Texture> TextCache::Get(const FontKey& key, std::string_view utf8, Color rgb) {
    if (utf8.empty()) return nullptr;
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f)); };
    SDL_Color c{byte(rgb.r), byte(rgb.g), byte(rgb.b), 255};
    std::string ks = std::to_string(c.r << 16 | c.g << 8 | c.b) + "#" + KeyString(key, utf8);
    auto it = entries_.find(ks);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    std::shared_ptr<Texture> tex;
    if (TTF_Font* f = Fonts::Get().Font(key)) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, std::string(utf8).c_str(), c);
        if (s) {
            tex = renderer_.CreateTexture(s);
            SDL_FreeSurface(s);
        }
    }
    entries_[ks] = {tex, frame_};
    return tex;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    std::erase_if(entries_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
