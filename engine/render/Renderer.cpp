#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"

namespace engine {

Texture::Texture(SDL_Texture* t, int w, int h, SDL_Surface* pixels)
    : sdl_(t), pixels_(pixels), width_(w), height_(h) {
    if (!pixels_ || pixels_->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    // Backgrounds and panels are opaque over most rows: those rows are copied, not blended.
    opaqueRows_.resize(static_cast<size_t>(pixels_->h));
    for (int y = 0; y < pixels_->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels_->pixels) +
                                                            y * pixels_->pitch);
        opaqueRows_[static_cast<size_t>(y)] =
            std::all_of(row, row + pixels_->w, [](uint32_t p) { return (p >> 24) == 255; });
    }
}

Texture::~Texture() {
    if (sdl_) SDL_DestroyTexture(sdl_);
    if (pixels_) SDL_FreeSurface(pixels_);
}

namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f));
}

// x * y / 255, rounded, for bytes.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

enum class Mod { None, Alpha, Color };

// One destination pixel of the blends below.
template <Mod M>
inline void BlendPixel(uint32_t sp, uint32_t& dp, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    uint32_t sa = sp >> 24;
    if constexpr (M != Mod::None) sa = Mul255(sa, ma);
    if (sa == 0) return;
    if constexpr (M == Mod::Color)
        sp = Mul255((sp >> 16) & 255, mr) << 16 | Mul255((sp >> 8) & 255, mg) << 8 | Mul255(sp & 255, mb);
    if (sa == 255) {
        dp = sp | 0xff000000u;
        return;
    }
    uint32_t srb = sp & 0xff00ff, sg = sp & 0xff00;
    uint32_t drb = dp & 0xff00ff, dg = dp & 0xff00;
    uint32_t rb = (drb + (((srb - drb) * sa) >> 8)) & 0xff00ff;
    uint32_t g = (dg + (((sg - dg) * sa) >> 8)) & 0xff00;
    dp = (sa + Mul255(dp >> 24, 255 - sa)) << 24 | rb | g;
}

// Source-over blend of an unscaled ARGB8888 image onto the ARGB8888 frame, with the colour and
// alpha modulation of SDL's blend mode. Sprite pixels are mostly fully clear or fully opaque,
// which this loop skips or copies; SDL's general blitters pay the full blend for each.
template <Mod M>
void BlendRows(const Texture& tex, int sx, int sy, SDL_Surface* dst, int dx, int dy, int w, int h,
               uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    const SDL_Surface* src = tex.pixels();
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                          (sy + y) * src->pitch) +
                        sx;
        auto* d =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (dy + y) * dst->pitch) + dx;
        if (M == Mod::None && tex.RowOpaque(sy + y)) {
            std::copy(s, s + w, d);
            continue;
        }
        for (int x = 0; x < w; ++x) BlendPixel<M>(s[x], d[x], mr, mg, mb, ma);
    }
}

// A texture region mapped onto any parallelogram of the frame (rotated, scaled, mirrored), nearest
// texel. origin is where texel (u0, v0) lands; du, dv are the frame-space steps of one texel
// along u and v.
struct AffineBlit {
    const SDL_Surface* src;
    Vector2 origin, du, dv;  // pixels
    float u0, v0, uw, vh;    // texel rectangle
};

template <Mod M>
void BlendAffine(const AffineBlit& b, SDL_Surface* dst, SDL_Rect area, uint32_t mr, uint32_t mg, uint32_t mb,
                 uint32_t ma) {
    float det = b.du.x * b.dv.y - b.du.y * b.dv.x;
    if (std::fabs(det) < 1e-9f) return;
    // Frame pixel -> texel offset from (u0, v0).
    float ia = b.dv.y / det, ib = -b.dv.x / det, ic = -b.du.y / det, id = b.du.x / det;
    Vector2 c[4] = {b.origin, b.origin + b.du * b.uw, b.origin + b.du * b.uw + b.dv * b.vh,
                    b.origin + b.dv * b.vh};
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    int x0 = std::max(area.x, static_cast<int>(std::floor(minX))),
        x1 = std::min(area.x + area.w, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(area.y, static_cast<int>(std::floor(minY))),
        y1 = std::min(area.y + area.h, static_cast<int>(std::ceil(maxY)));
    const int sw = b.src->w, sh = b.src->h;
    for (int y = y0; y < y1; ++y) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
        float py = static_cast<float>(y) + 0.5f - b.origin.y;
        float px = static_cast<float>(x0) + 0.5f - b.origin.x;
        float u = ia * px + ib * py, v = ic * px + id * py;
        for (int x = x0; x < x1; ++x, u += ia, v += ic) {
            if (u < 0 || v < 0 || u >= b.uw || v >= b.vh) continue;
            int tx = std::min(sw - 1, static_cast<int>(b.u0 + u)),
                ty = std::min(sh - 1, static_cast<int>(b.v0 + v));
            uint32_t sp = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b.src->pixels) +
                                                            ty * b.src->pitch)[tx];
            BlendPixel<M>(sp, d[x], mr, mg, mb, ma);
        }
    }
}

// Both backends: only the SDL_Renderer's target differs.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Renderer* r, SDL_Window* window, SDL_Surface* surface)
        : renderer_(r), window_(window), surface_(surface) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        UpdateOutputSize();
    }
    ~SdlRenderer() override {
        SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    int width() const override { return width_; }
    int height() const override { return height_; }

    bool UpdateOutputSize() override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        bool changed = w != width_ || h != height_;
        width_ = w;
        height_ = h;
        return changed;
    }

    void BeginFrame(Color clear) override {
        drawCalls = 0;
        hasClip_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        SDL_RenderClear(renderer_);
    }

    void EndFrame() override {
        if (window_) SDL_RenderPresent(renderer_);
    }

    void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override {
        if (vertexCount <= 0) return;
        scratch_.resize(static_cast<size_t>(vertexCount));
        for (int i = 0; i < vertexCount; ++i) {
            const Vertex& v = vertices[i];
            Vector2 p = CanvasToPixels(v.position);
            scratch_[static_cast<size_t>(i)] =
                SDL_Vertex{{p.x, p.y},
                           {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                           {v.uv.x, v.uv.y}};
        }
        SDL_RenderGeometry(renderer_, texture ? texture->sdl() : nullptr, scratch_.data(), vertexCount,
                           indices, indexCount);
        ++drawCalls;
    }

    void SetClip(std::optional<Rect> r) override {
        hasClip_ = r.has_value();
        if (!r) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        Vector2 a = CanvasToPixels({r->x, r->y + r->height});
        Vector2 b = CanvasToPixels({r->x + r->width, r->y});
        SDL_Rect px{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), 0, 0};
        px.w = std::max(0, static_cast<int>(std::ceil(b.x)) - px.x);
        px.h = std::max(0, static_cast<int>(std::ceil(b.y)) - px.y);
        // An empty SDL clip rect means "no clip", so clip to a pixel far off-screen instead.
        if (px.w == 0 || px.h == 0) px = {-10, -10, 1, 1};
        clip_ = px;
        SDL_RenderSetClipRect(renderer_, &px);
    }

    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface) override {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
        if (!t) {
            Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_Surface* copy =
            surface_ ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        return std::make_shared<Texture>(t, surface->w, surface->h, copy);
    }

    SDL_Surface* ReadPixels() override {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return nullptr;
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
            Log::Error(std::string("cannot read the frame: ") + SDL_GetError());
            SDL_FreeSurface(s);
            return nullptr;
        }
        return s;
    }

    void DrawQuad(const Texture* texture, const Vector2 corners[4], Color color, Vector2 uvMin,
                  Vector2 uvMax) override {
        if (surface_ && texture && texture->pixels() && !IsAxisAligned(corners)) {
            BlendQuad(*texture, corners, color, uvMin, uvMax);
            return;
        }
        bool done = false;
        DrawQuadFast(texture, corners, color, uvMin, uvMax, done);
        if (!done) Renderer::DrawQuad(texture, corners, color, uvMin, uvMax);
    }

    void DrawQuadFast(const Texture* texture, const Vector2 corners[4], Color color, Vector2 uvMin,
                      Vector2 uvMax, bool& done) {
        // Unrotated quads go through RenderCopy, which the software renderer blits far faster
        // than it rasterises triangles.
        done = false;
        if (corners[0].x != corners[1].x || corners[0].y != corners[3].y || corners[2].x != corners[3].x ||
            corners[1].y != corners[2].y)
            return;
        Vector2 p0 = CanvasToPixels(corners[1]);  // upper-left
        Vector2 p1 = CanvasToPixels(corners[3]);  // lower-right
        int flip = SDL_FLIP_NONE;
        if (p1.x < p0.x) {
            std::swap(p0.x, p1.x);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (p1.y < p0.y) {
            std::swap(p0.y, p1.y);
            flip |= SDL_FLIP_VERTICAL;
        }
        SDL_FRect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
        if (dst.w <= 0 || dst.h <= 0) {
            done = true;
            return;
        }
        // Whole pixels; a texture rasterised for this size is copied 1:1, which the software
        // renderer does without scaling.
        if (texture && std::fabs(dst.w - static_cast<float>(texture->width())) < 1.0f &&
            std::fabs(dst.h - static_cast<float>(texture->height())) < 1.0f && uvMin == Vector2{0, 0} &&
            uvMax == Vector2{1, 1}) {
            dst.w = static_cast<float>(texture->width());
            dst.h = static_cast<float>(texture->height());
        }
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
        dst.w = std::round(dst.w);
        dst.h = std::round(dst.h);
        if (!texture) {
            if (FillDirect(dst, color)) {
                ++drawCalls;
                done = true;
                return;
            }
            SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                   ToByte(color.a));
            SDL_RenderFillRectF(renderer_, &dst);
        } else {
            SDL_Rect srcRect{static_cast<int>(std::lround(uvMin.x * texture->width())),
                             static_cast<int>(std::lround(uvMin.y * texture->height())), 0, 0};
            srcRect.w = static_cast<int>(std::lround(uvMax.x * texture->width())) - srcRect.x;
            srcRect.h = static_cast<int>(std::lround(uvMax.y * texture->height())) - srcRect.y;
            if (srcRect.w > 0 && srcRect.h > 0 && BlendDirect(*texture, srcRect, dst, flip, color)) {
                ++drawCalls;
                done = true;
                return;
            }
            if (surface_ && texture->pixels()) {
                // Scaled or mirrored: the affine blend, not SDL's scaler.
                BlendQuad(*texture, corners, color, uvMin, uvMax);
                done = true;
                return;
            }
            SDL_Texture* t = texture->sdl();
            SDL_SetTextureColorMod(t, ToByte(color.r), ToByte(color.g), ToByte(color.b));
            SDL_SetTextureAlphaMod(t, ToByte(color.a));
            SDL_Rect src{static_cast<int>(std::lround(uvMin.x * texture->width())),
                         static_cast<int>(std::lround(uvMin.y * texture->height())), 0, 0};
            src.w = static_cast<int>(std::lround(uvMax.x * texture->width())) - src.x;
            src.h = static_cast<int>(std::lround(uvMax.y * texture->height())) - src.y;
            if (src.w <= 0 || src.h <= 0) {
                done = true;
                return;
            }
            SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        ++drawCalls;
        done = true;
    }

private:
    SDL_Renderer* renderer_;
    SDL_Window* window_;
    SDL_Surface* surface_;
    int width_ = 0, height_ = 0;
    std::vector<SDL_Vertex> scratch_;
    bool hasClip_ = false;
    SDL_Rect clip_{0, 0, 0, 0};

    static bool IsAxisAligned(const Vector2 c[4]) {
        return c[0].x == c[1].x && c[0].y == c[3].y && c[2].x == c[3].x && c[1].y == c[2].y;
    }

    SDL_Rect DrawArea() const {
        SDL_Rect area{0, 0, width_, height_};
        if (hasClip_ && !SDL_IntersectRect(&area, &clip_, &area)) return {0, 0, 0, 0};
        return area;
    }

    // Headless: a rotated, scaled or mirrored image blended straight into the frame (SDL's
    // software triangles cost an order of magnitude more per pixel).
    void BlendQuad(const Texture& tex, const Vector2 corners[4], Color color, Vector2 uvMin, Vector2 uvMax) {
        SDL_Rect area = DrawArea();
        if (area.w <= 0 || area.h <= 0) return;
        SDL_RenderFlush(renderer_);
        Vector2 ul = CanvasToPixels(corners[1]), ur = CanvasToPixels(corners[2]),
                ll = CanvasToPixels(corners[0]);
        float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
        AffineBlit b{tex.pixels(),
                     ul,
                     {},
                     {},
                     uvMin.x * tw,
                     uvMin.y * th,
                     (uvMax.x - uvMin.x) * tw,
                     (uvMax.y - uvMin.y) * th};
        if (b.uw <= 0 || b.vh <= 0) return;
        b.du = (ur - ul) / b.uw;
        b.dv = (ll - ul) / b.vh;
        uint32_t mr = ToByte(color.r), mg = ToByte(color.g), mb = ToByte(color.b), ma = ToByte(color.a);
        if (mr != 255 || mg != 255 || mb != 255)
            BlendAffine<Mod::Color>(b, surface_, area, mr, mg, mb, ma);
        else if (ma != 255)
            BlendAffine<Mod::Alpha>(b, surface_, area, mr, mg, mb, ma);
        else
            BlendAffine<Mod::None>(b, surface_, area, mr, mg, mb, ma);
        ++drawCalls;
    }

    // The headless frame's fast path for an unscaled, unflipped image; false if it does not apply.
    // Headless: a flat colour straight into the frame, row by row; a clear colour costs nothing
    // and an opaque one is a plain fill (SDL's blended fill pays a full blend per pixel).
    bool FillDirect(const SDL_FRect& dstF, Color color) {
        if (!surface_) return false;
        const uint32_t a = ToByte(color.a);
        SDL_Rect dst{static_cast<int>(dstF.x), static_cast<int>(dstF.y), static_cast<int>(dstF.w),
                     static_cast<int>(dstF.h)};
        SDL_Rect area = DrawArea();
        SDL_Rect vis;
        if (a == 0 || area.w <= 0 || !SDL_IntersectRect(&dst, &area, &vis)) return true;
        SDL_RenderFlush(renderer_);
        const uint32_t rgb =
            uint32_t{ToByte(color.r)} << 16 | uint32_t{ToByte(color.g)} << 8 | ToByte(color.b);
        // Source-over with a constant source, byte by byte (B, G, R, A in memory) in 16 bits so the
        // compiler can run it on vector lanes: out = (d * (255 - a) + s * a) / 255, rounded.
        const uint16_t inv = static_cast<uint16_t>(255 - a);
        const uint16_t k[4] = {
            static_cast<uint16_t>((rgb & 255) * a + 128), static_cast<uint16_t>(((rgb >> 8) & 255) * a + 128),
            static_cast<uint16_t>(((rgb >> 16) & 255) * a + 128), static_cast<uint16_t>(255 * a + 128)};
        for (int y = vis.y; y < vis.y + vis.h; ++y) {
            auto* row = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + vis.x * 4;
            if (a == 255) {
                auto* d = reinterpret_cast<uint32_t*>(row);
                std::fill(d, d + vis.w, rgb | 0xff000000u);
                continue;
            }
            const int n = vis.w * 4;
            for (int i = 0; i < n; i += 4)
                for (int c = 0; c < 4; ++c) {
                    const uint16_t x = static_cast<uint16_t>(row[i + c] * inv + k[c]);
                    row[i + c] = static_cast<uint8_t>((x + (x >> 8)) >> 8);
                }
        }
        return true;
    }

    bool BlendDirect(const Texture& tex, const SDL_Rect& src, const SDL_FRect& dstF, int flip, Color color) {
        if (!surface_ || !tex.pixels() || flip != SDL_FLIP_NONE) return false;
        SDL_Rect dst{static_cast<int>(dstF.x), static_cast<int>(dstF.y), static_cast<int>(dstF.w),
                     static_cast<int>(dstF.h)};
        if (dst.w != src.w || dst.h != src.h) return false;
        SDL_Rect area = DrawArea();
        if (area.w <= 0) return true;
        SDL_Rect vis;
        if (!SDL_IntersectRect(&dst, &area, &vis)) return true;
        // Whatever SDL has queued must land first.
        SDL_RenderFlush(renderer_);
        uint32_t mr = ToByte(color.r), mg = ToByte(color.g), mb = ToByte(color.b), ma = ToByte(color.a);
        int sx = src.x + vis.x - dst.x, sy = src.y + vis.y - dst.y;
        bool tinted = mr != 255 || mg != 255 || mb != 255;
        if (tinted)
            BlendRows<Mod::Color>(tex, sx, sy, surface_, vis.x, vis.y, vis.w, vis.h, mr, mg, mb, ma);
        else if (ma != 255)
            BlendRows<Mod::Alpha>(tex, sx, sy, surface_, vis.x, vis.y, vis.w, vis.h, mr, mg, mb, ma);
        else
            BlendRows<Mod::None>(tex, sx, sy, surface_, vis.x, vis.y, vis.w, vis.h, mr, mg, mb, ma);
        return true;
    }
};

}  // namespace

void Renderer::DrawQuad(const Texture* texture, const Vector2 corners[4], Color color, Vector2 uvMin,
                        Vector2 uvMax) {
    // corners: lower-left, upper-left, upper-right, lower-right; v runs down the image.
    Vertex v[4] = {{corners[0], color, {uvMin.x, uvMax.y}},
                   {corners[1], color, {uvMin.x, uvMin.y}},
                   {corners[2], color, {uvMax.x, uvMin.y}},
                   {corners[3], color, {uvMax.x, uvMax.y}}};
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, v, 4, kIdx, 6);
}

bool Renderer::SaveScreenshot(const std::string& path) {
    SDL_Surface* s = ReadPixels();
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
    // Smooth scaling for sprites drawn at another size than their raster (PNGs, tweens).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, window, nullptr);
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::Error(std::string("cannot create the frame surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error(std::string("cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, nullptr, s);
}

}  // namespace engine
