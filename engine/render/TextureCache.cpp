/*
 * Turns image files into textures and remembers them by path, plus pixel size where the result
 * depends on it. A lookup that misses goes through Raster to load the pixels, hands them to the
 * renderer and stores the result with Keep, which also enforces the byte budget. Raster's record
 * of recent sizes per path tells Snap when to round sizes and marks entries as short-lived. Ages
 * are counted in frames, so EndFrame has to run once per frame for anything to expire. Native
 * sizes and alpha tests use a separate process-wide table of surfaces.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int64_t kKeepFrames = 120;
constexpr int64_t kTransientFrames = 2;
constexpr int kChurnSizes = 4;        // new sizes of one file within...
constexpr int64_t kChurnWindow = 30;  // ...this many frames mean it is animating
constexpr int64_t kCoarseFrames = 120;

// Rounds up to a step that grows with the size, so a tween hits the same few keys: 70 becomes 80
// (step 16) and 300 becomes 320 (step 32).
int Coarse(int v) {
    int step = v <= 64 ? 4 : v <= 256 ? 16 : 32;
    return (v + step - 1) / step * step;
}

// Owns its surface, so copying is deleted: two copies would free the same pixels.
struct Native {
    Vector2 size;
    SDL_Surface* pixels = nullptr;  // ARGB8888 copy for alpha hit tests
    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native() {
        if (pixels) SDL_FreeSurface(pixels);
    }
};
std::unordered_map<std::string, Native>& Natives() {
    static std::unordered_map<std::string, Native> natives;
    return natives;
}

Native& NativeOf(const std::string& path) {
    auto& natives = Natives();
    auto it = natives.find(path);
    if (it != natives.end()) return it->second;
    // The entry is inserted before loading, so a failed load stays as null pixels and is not tried
    // again until ClearNatives. References into the map survive later insertions, but not
    // ClearNatives.
    Native& n = natives[path];
    n.pixels = TextureCache::LoadSurface(path);
    if (n.pixels) n.size = {static_cast<float>(n.pixels->w), static_cast<float>(n.pixels->h)};
    return n;
}

std::string SizedKey(const std::string& path, int w, int h) {
    return path + "@" + std::to_string(w) + "x" + std::to_string(h);
}

}  // namespace

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    textures_.clear();
    churn_.clear();
    bytes_ = 0;
    transients_ = 0;
}

// The key must not be in the map yet, as after a failed find: overwriting an entry would leave its
// bytes and transient count in the totals.
void TextureCache::Keep(const std::string& key, std::shared_ptr<Texture> tex, bool sized, bool transient) {
    size_t bytes = 0;
    if (tex) {
        bytes = static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height()) * 4;
        // A texture with a CPU-side pixel copy counts twice: 100x50 is 20000 bytes, or 40000 with
        // the copy.
        if (tex->pixels()) bytes *= 2;
    }
    // A failed load is remembered too, so a missing file logs once.
    textures_[key] = {std::move(tex), frame_, sized, transient, bytes};
    bytes_ += bytes;
    transients_ += transient;
    if (bytes_ > budgetBytes) FitBudget();
}

void TextureCache::Drop(std::unordered_map<std::string, Entry>::iterator it) {
    bytes_ -= it->second.bytes;
    transients_ -= it->second.transient;
    textures_.erase(it);
}

// Evicts the least recently used first. Entries used in the current frame are spared, so the total
// can stay above the budget until a later call. Keys are copied out because Drop erases from the
// map being read.
void TextureCache::FitBudget() {
    std::vector<std::pair<int64_t, std::string>> old;
    for (const auto& [key, e] : textures_)
        if (e.lastUsed < frame_ && e.bytes > 0) old.emplace_back(e.lastUsed, key);
    std::sort(old.begin(), old.end());
    for (const auto& [used, key] : old) {
        if (bytes_ <= budgetBytes) break;
        Drop(textures_.find(key));
    }
}

void TextureCache::ClearNatives() {
    Natives().clear();
}

bool TextureCache::IsSvg(const std::string& path) {
    return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

// The caller owns the returned surface and must handle null. Any non-null result is ARGB8888,
// which AlphaAt and the slicing code rely on. Without a positive size an SVG loads at its own
// dimensions.
SDL_Surface* TextureCache::LoadSurface(const std::string& path, int width, int height) {
    SDL_Surface* s = nullptr;
    if (IsSvg(path) && width > 0 && height > 0) {
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            s = IMG_LoadSizedSVG_RW(rw, width, height);
            // The SVG loader leaves the stream open, so it is closed here whether or not decoding
            // worked.
            SDL_RWclose(rw);
        }
    } else {
        s = IMG_Load(path.c_str());
    }
    if (!s) {
        Log::Error("cannot load image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = c;
    }
    return s;
}

Vector2 TextureCache::NativeSize(const std::string& path) {
    return NativeOf(path).size;
}

float TextureCache::AlphaAt(const std::string& path, Vector2 uv) {
    Native& n = NativeOf(path);
    // An image that could not be loaded counts as fully opaque.
    if (!n.pixels) return 1;
    // A coordinate of exactly 1 would land one past the end: with width 100 it gives 100, clamped
    // to 99.
    int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(n.pixels->w)), 0, n.pixels->w - 1);
    int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(n.pixels->h)), 0, n.pixels->h - 1);
    const auto* row = static_cast<const uint8_t*>(n.pixels->pixels) + y * n.pixels->pitch;
    return static_cast<float>(reinterpret_cast<const uint32_t*>(row)[x] >> 24) / 255.0f;
}

// Changes the caller's sizes, so it must run before the key is built from them.
void TextureCache::Snap(const std::string& path, int& w, int& h) {
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    Churn& c = churn_[path];
    if (c.coarseUntil >= frame_) {
        w = Coarse(w);
        h = Coarse(h);
    }
}

SDL_Surface* TextureCache::Raster(const std::string& path, int w, int h) {
    Churn& c = churn_[path];
    if (frame_ - c.windowStart > kChurnWindow) {
        c.windowStart = frame_;
        c.newSizes = 0;
    }
    // Several sizes in one frame are a screen being built; a new size frame after frame is a tween.
    if (c.lastNewFrame != frame_) {
        c.lastNewFrame = frame_;
        // If a window opens at frame 100 and new sizes arrive on frames 100 to 103, the fourth
        // sets coarseUntil to 223. Further new sizes in that window push it later.
        if (++c.newSizes >= kChurnSizes) c.coarseUntil = frame_ + kCoarseFrames;
    }
    ++loads_;
    return IsSvg(path) ? LoadSurface(path, w, h) : LoadSurface(path);
}

std::shared_ptr<Texture> TextureCache::Get(const std::string& path, int pw, int ph) {
    bool svg = IsSvg(path);
    std::string key = path;
    if (svg) {
        Snap(path, pw, ph);
        key = SizedKey(path, pw, ph);
    }
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    std::shared_ptr<Texture> tex;
    if (SDL_Surface* s = Raster(path, pw, ph)) {
        tex = renderer_.CreateTexture(s);
        SDL_FreeSurface(s);
    }
    // Animating is asked after Raster, so the very size that trips the churn limit is already
    // stored as transient.
    Keep(key, tex, svg, svg && Animating(path));
    return tex;
}

std::shared_ptr<Texture> TextureCache::GetSliced(const std::string& path, Vector2 nativeSize,
                                                 const float border[4], float pixelScale, int pw, int ph,
                                                 bool fillCenter) {
    Snap(path, pw, ph);
    std::string key = "slice:" + SizedKey(path, pw, ph) + (fillCenter ? "" : "-hollow") + "/" +
                      std::to_string(static_cast<int>(pixelScale * 1000));
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // The source at native size times the screen scale: the borders keep their size on screen.
    int sw = std::max(1, static_cast<int>(std::lround(nativeSize.x * pixelScale)));
    int sh = std::max(1, static_cast<int>(std::lround(nativeSize.y * pixelScale)));
    SDL_Surface* src = Raster(path, sw, sh);
    std::shared_ptr<Texture> tex;
    if (src) {
        // Bitmaps ignore the requested size, so the real dimensions are read back and the border
        // factor k is derived from them.
        sw = src->w;
        sh = src->h;
        float k = static_cast<float>(sw) / std::max(1.0f, nativeSize.x);
        // Borders in source pixels, and the same borders on the target (shrunk when they do not fit).
        int sl = static_cast<int>(std::lround(border[0] * k)),
            sb = static_cast<int>(std::lround(border[1] * k));
        int sr = static_cast<int>(std::lround(border[2] * k)),
            st = static_cast<int>(std::lround(border[3] * k));
        // With borders of 20 and 20 on a target 30 wide, fx is 0.75 and each shrinks to 15,
        // leaving no middle column. Rounding down keeps the two from overlapping.
        float fx = sl + sr > pw ? static_cast<float>(pw) / static_cast<float>(sl + sr) : 1.0f;
        float fy = sb + st > ph ? static_cast<float>(ph) / static_cast<float>(sb + st) : 1.0f;
        int dl = static_cast<int>(std::floor(static_cast<float>(sl) * fx)),
            dr = static_cast<int>(std::floor(static_cast<float>(sr) * fx));
        int dt = static_cast<int>(std::floor(static_cast<float>(st) * fy)),
            db = static_cast<int>(std::floor(static_cast<float>(sb) * fy));
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
        if (dst) {
            // Copies colour and alpha unchanged; blending onto the empty target would multiply the
            // colours by their alpha.
            SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
            // Cut positions of the 3x3 grid, with y running down from the top. Corners keep their
            // size unless shrunk, while edges and centre stretch.
            int sx[4] = {0, sl, sw - sr, sw}, sy[4] = {0, st, sh - sb, sh};
            int dx[4] = {0, dl, pw - dr, pw}, dy[4] = {0, dt, ph - db, ph};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1 && !fillCenter) continue;
                    SDL_Rect a{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                    SDL_Rect b{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) continue;
                    if (a.w == b.w && a.h == b.h)
                        SDL_BlitSurface(src, &a, dst, &b);
                    else
                        SDL_SoftStretchLinear(src, &a, dst, &b);
                }
            tex = renderer_.CreateTexture(dst);
            SDL_FreeSurface(dst);
        }
        SDL_FreeSurface(src);
    }
    Keep(key, tex, true, Animating(path));
    return tex;
}

bool TextureCache::Animating(const std::string& path) const {
    auto it = churn_.find(path);
    return it != churn_.end() && it->second.coarseUntil >= frame_;
}

void TextureCache::EndFrame() {
    ++frame_;
    // Sized entries are checked every 30 frames: one last used at frame 100 survives the sweep at
    // 210 and goes at 240. Transient ones go after three idle frames. Unsized entries do not
    // expire by age.
    const bool sweep = frame_ % 30 == 0;
    if (!sweep && transients_ == 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        const Entry& e = it->second;
        const int64_t idle = frame_ - e.lastUsed;
        if ((e.transient && idle > kTransientFrames) || (sweep && e.sized && idle > kKeepFrames))
            Drop(it++);
        else
            ++it;
    }
}

}  // namespace engine
