#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer;
class Texture;

// How one run of text is drawn: which font of the fallback chain, at what pixel size and style.
struct FontKey {
    int face = 0;  // index into the family's fallback chain
    int pixelSize = 16;
    bool bold = false;
    bool italic = false;
    int outline = 0;  // pixels
    int family = 0;   // 0: the default; others from Fonts::Family
    bool operator==(const FontKey&) const = default;
};

// The process-wide fonts: a chain of faces tried in order for each character, so Latin and CJK
// text share one label. The default chain is Noto Sans CJK (the face of the current language,
// which also carries Latin) and DejaVu Sans for the symbols it lacks.
class Fonts {
public:
    static Fonts& Get();
    ~Fonts();

    // "Japanese", "Korean", "ChineseTraditional", "ChineseSimplified", anything else: Japanese
    // shapes (they differ only in CJK glyph variants).
    void SetLanguage(std::string_view language);
    // A family whose chain starts with the font file and goes on with the default chain ("": 0).
    int Family(const std::string& path);
    bool available() const { return !chains_.empty() && !chains_[0].empty(); }
    int faceCount(int family = 0) const;

    TTF_Font* Font(const FontKey& key);
    // First face of the chain that has the character (0 when none has it).
    int FaceFor(char32_t cp, int pixelSize, bool bold, int family = 0);
    // Width in pixels of the text in one font.
    int Measure(const FontKey& key, std::string_view utf8);
    int Ascent(const FontKey& key);
    int LineSkip(const FontKey& key);

    void Clear();

private:
    Fonts();
    struct Face {
        std::string regular, bold;
        int index = 0;
    };
    void BuildChains();

    std::vector<std::vector<Face>> chains_;
    std::vector<std::string> familyFiles_{""};
    int cjkIndex_ = 0;
    std::unordered_map<uint64_t, TTF_Font*> open_;
    std::unordered_map<uint64_t, int> sizes_;  // the pixel size each open font is set to
    std::unordered_map<std::string, int> widths_;
    std::unordered_map<uint64_t, int> faceFor_;
};

// Rendered runs of text as textures of one renderer, reused across frames.
class TextCache {
public:
    explicit TextCache(Renderer& renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Text in the colour's rgb (its alpha is applied when drawn); nullptr for empty text or a
    // missing font. Coloured here rather than tinted, so drawing needs no colour modulation.
    std::shared_ptr<Texture> Get(const FontKey& key, std::string_view utf8, Color rgb = Color::White());
    void EndFrame();
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        int64_t lastUsed = 0;
    };
    Renderer& renderer_;
    std::unordered_map<std::string, Entry> entries_;
    int64_t frame_ = 0;
};

}  // namespace engine
