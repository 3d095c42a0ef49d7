/*
 * Draws a sprite or a flat tint into the object's rect, as one quad or, for radial fills, a
 * triangle fan. Draw looks the sprite up through DescribeSprite, may shrink the rect to keep its
 * aspect, then picks one of four routes: composed sliced texture, linear fill, radial fill or
 * plain quad. Local y points up while texture v runs down, so the code flips v when mapping a
 * point to the texture. HitTest, SetNativeSize and PreferredSize work from the same sprite
 * description.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/SpriteInfo.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Distance along dir from p (inside or on r) to r's edge.
float RayToEdge(const Rect& r, Vector2 p, Vector2 dir) {
    // Takes the nearest edge the ray is heading for. The 1e-6 thresholds matter when p lies on an
    // edge: cos(90°) in floats is a tiny nonzero number, and counting it as movement towards the
    // left edge from a bottom-left corner would give distance 0 instead of the full height.
    float t = 1e30f;
    if (dir.x > 1e-6f) t = std::min(t, (r.x + r.width - p.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.x - p.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.y + r.height - p.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.y - p.y) / dir.y);
    // A zero direction meets no edge and gives 0; the max absorbs rounding that puts p slightly
    // outside.
    return t < 1e29f ? std::max(0.0f, t) : 0.0f;
}

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

// The filled part of a radial fill as a fan around its centre (first point).
std::vector<Vector2> RadialFillPolygon(const Rect& r, Image::FillMethod method, int origin, bool clockwise,
                                       float amount) {
    std::vector<Vector2> poly;
    amount = math::Clamp01(amount);
    if (amount <= 0) return poly;
    Vector2 center;
    float lo = 0, range = 360;  // angles covered: [lo, lo + range]
    switch (method) {
        case Image::FillMethod::Radial90: {
            static constexpr float kLo[4] = {0, 270, 180,
                                             90};  // bottom-left, top-left, top-right, bottom-right
            // Keeps the table index within 0 to 3 for whatever origin is passed, negative ones
            // included.
            origin &= 3;
            center = {origin >= 2 ? r.x + r.width : r.x, (origin == 1 || origin == 2) ? r.y + r.height : r.y};
            lo = kLo[origin];
            range = 90;
            break;
        }
        case Image::FillMethod::Radial180: {
            static constexpr float kLo[4] = {0, 270, 180, 90};  // bottom, left, top, right
            origin &= 3;
            Vector2 c = r.Center();
            Vector2 pts[4] = {{c.x, r.y}, {r.x, c.y}, {c.x, r.y + r.height}, {r.x + r.width, c.y}};
            center = pts[origin];
            lo = kLo[origin];
            range = 180;
            break;
        }
        default: {
            static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
            center = r.Center();
            origin &= 3;
            // The sweep starts at the origin direction; store it as [lo, lo + range] walked either way.
            lo = kStart[origin];
            range = 360;
            break;
        }
    }
    bool radial360 = method != Image::FillMethod::Radial90 && method != Image::FillMethod::Radial180;
    // Quarter and half fills cover a fixed arc, so a clockwise one starts at its upper end:
    // Radial90 from bottom-left at amount 0.5 runs from 90 down to 45 degrees. A full circle has
    // the same start both ways.
    float start = radial360 ? lo : (clockwise ? lo + range : lo);
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = amount * range;
    auto at = [&](float deg) {
        float rad = deg * kPi / 180.0f;
        Vector2 d{std::cos(rad), std::sin(rad)};
        return center + d * RayToEdge(r, center, d);
    };
    poly.push_back(center);
    poly.push_back(at(start));
    Vector2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    std::vector<std::pair<float, Vector2>> inside;
    for (Vector2 c : corners) {
        Vector2 d = c - center;
        // A quarter fill is centred on a corner, and that corner has no direction from itself.
        if (d.Length() < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * 180.0f / kPi;
        // Degrees travelled from the start to this corner. In a square filled clockwise from the
        // bottom (start 270), the bottom-left corner at -135 gives 405, wrapped to 45.
        float s = Wrap360((a - start) * dir);
        // Corners at either end of the sweep are left out, since the two edge points already cover
        // them.
        if (s > 1e-3f && s < sweep - 1e-3f) inside.push_back({s, c});
    }
    // The corners were visited in fixed order; the fan needs them in sweep order or its triangles
    // would overlap.
    std::sort(inside.begin(), inside.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [s, c] : inside) poly.push_back(c);
    poly.push_back(at(start + dir * sweep));
    return poly;
}

void Image::SetNativeSize() {
    auto info = DescribeSprite(sprite.get());
    if (!info || !rectTransform()) return;
    // With both anchors at one point, sizeDelta is the size itself rather than an offset from the
    // parent's.
    rectTransform()->anchorMax = rectTransform()->anchorMin;
    rectTransform()->sizeDelta = info->size;
}

Vector2 Image::PreferredSize() const {
    auto info = DescribeSprite(sprite.get());
    return info ? info->size : Vector2{-1, -1};
}

bool Image::HitTest(Vector2 local) const {
    // The alpha test is opt-in; without a threshold or a sprite the whole rect takes the pointer.
    if (alphaHitTestMinimumThreshold <= 0 || !rectTransform()) return true;
    auto info = DescribeSprite(sprite.get());
    if (!info) return true;
    Rect r = rectTransform()->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    float u = (local.x - r.x) / r.width, v = 1 - (local.y - r.y) / r.height;
    // Maps into the sprite's own part of the texture, which may be an atlas.
    Vector2 uv{math::Lerp(info->uvMin.x, info->uvMax.x, u), math::Lerp(info->uvMin.y, info->uvMax.y, v)};
    return TextureCache::AlphaAt(info->path, uv) >= alphaHitTestMinimumThreshold;
}

void Image::Draw(DrawContext& ctx) const {
    if (!ctx.rect || !ctx.renderer) return;
    Rect r = ctx.rect->rect();
    if (r.width <= 0 || r.height <= 0) return;
    Color col = DrawColor(ctx.alpha);
    if (col.a <= 0) return;
    auto info = DescribeSprite(sprite.get());
    Vector2 uvMin = info ? info->uvMin : Vector2{0, 0}, uvMax = info ? info->uvMax : Vector2{1, 1};
    Vector2 px = ctx.PixelScale();

    if (info && preserveAspect && info->size.x > 0 && info->size.y > 0 && type != Type::Sliced) {
        // The smaller ratio fits the sprite inside: 50x50 in a 200x100 rect scales by 2 to
        // 100x100, centred with 50 free on each side.
        float s = std::min(r.width / info->size.x, r.height / info->size.y);
        Vector2 sz = info->size * s;
        r = {r.x + (r.width - sz.x) / 2, r.y + (r.height - sz.y) / 2, sz.x, sz.y};
    }

    bool sliced = type == Type::Sliced && info &&
                  (info->border[0] > 0 || info->border[1] > 0 || info->border[2] > 0 || info->border[3] > 0);
    Vector2 c[4];
    if (sliced) {
        if (!ctx.textures) return;
        ctx.Corners(r, c);
        if (ctx.CulledOut(c)) return;
        // Composed once per drawn size, so a panel is one copy instead of nine stretched pieces.
        auto tex =
            ctx.textures->GetSliced(info->path, info->size, info->border, px.y,
                                    static_cast<int>(std::lround(std::fabs(r.width * px.x))),
                                    static_cast<int>(std::lround(std::fabs(r.height * px.y))), fillCenter);
        if (tex) ctx.renderer->DrawQuad(tex.get(), c, col);
        return;
    }

    std::shared_ptr<Texture> tex;
    if (info) {
        // SVGs rasterise at the size drawn.
        Vector2 want{r.width * px.x / std::max(1e-3f, uvMax.x - uvMin.x),
                     r.height * px.y / std::max(1e-3f, uvMax.y - uvMin.y)};
        if (ctx.textures)
            tex = ctx.textures->Get(info->path, static_cast<int>(std::lround(std::fabs(want.x))),
                                    static_cast<int>(std::lround(std::fabs(want.y))));
        // A sprite without a texture draws nothing; an image without a sprite goes on with a null
        // texture.
        if (!tex) return;
    }

    if (type == Type::Filled && fillAmount < 1) {
        if (fillAmount <= 0) return;
        if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
            Rect q = r;
            Vector2 a = uvMin, b = uvMax;
            // Rect and uv range are cut by the same fraction, so the picture is revealed rather
            // than squeezed. At 0.25 of a width of 200 from origin 1, the quad is the rightmost 50
            // units with the last quarter of u.
            if (fillMethod == FillMethod::Horizontal) {
                q.width = r.width * fillAmount;
                float du = (uvMax.x - uvMin.x) * fillAmount;
                if (fillOrigin == 1) {
                    q.x = r.x + r.width - q.width;
                    a.x = uvMax.x - du;
                } else {
                    b.x = uvMin.x + du;
                }
            } else {
                q.height = r.height * fillAmount;
                float dv = (uvMax.y - uvMin.y) * fillAmount;
                // Origin 1 fills from the top, where v is smallest, so the lower end of the v
                // range is kept.
                if (fillOrigin == 1) {
                    q.y = r.y + r.height - q.height;
                    b.y = uvMin.y + dv;
                } else {
                    a.y = uvMax.y - dv;
                }
            }
            ctx.Corners(q, c);
            if (!ctx.CulledOut(c)) ctx.renderer->DrawQuad(tex.get(), c, col, a, b);
            return;
        }
        std::vector<Vector2> poly = RadialFillPolygon(r, fillMethod, fillOrigin, fillClockwise, fillAmount);
        if (poly.size() < 3) return;
        std::vector<Vertex> verts;
        verts.reserve(poly.size());
        for (Vector2 p : poly) {
            float u = (p.x - r.x) / r.width, v = 1 - (p.y - r.y) / r.height;
            verts.push_back({ctx.localToCanvas.Apply(p),
                             col,
                             {math::Lerp(uvMin.x, uvMax.x, u), math::Lerp(uvMin.y, uvMax.y, v)}});
        }
        std::vector<int> idx;
        // Each triangle joins the centre to two neighbouring outline points: five points give
        // (0,1,2), (0,2,3) and (0,3,4).
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            idx.push_back(0);
            idx.push_back(static_cast<int>(i));
            idx.push_back(static_cast<int>(i + 1));
        }
        ctx.renderer->DrawGeometry(tex.get(), verts.data(), static_cast<int>(verts.size()), idx.data(),
                                   static_cast<int>(idx.size()));
        return;
    }

    ctx.Corners(r, c);
    if (ctx.CulledOut(c)) return;
    ctx.renderer->DrawQuad(tex.get(), c, col, uvMin, uvMax);
}

}  // namespace engine
