/*
 * Fills a rectangle with one flat colour while leaving circular gaps. Draw reduces the rect's
 * corners to axis-aligned bounds, cuts them to the clip, gathers circles from the active children
 * of the holes layer, and emits quads for what is left. The layer is read again on each draw, so
 * moving or hiding a hole needs no notice to the mask.
 */
#include "ui/popups/GuideMask.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawContext.h"

namespace {

struct Circle {
    engine::Vector2 centre;
    float radius;
};

// Canvas units per band: fine enough that a hole's edge looks round at 1280x720.
constexpr float kBand = 2;

}  // namespace

void GuideMask::Draw(engine::DrawContext& ctx) const {
    if (!ctx.renderer) return;
    const engine::Color c = DrawColor(ctx.alpha);
    if (c.a <= 0) return;
    engine::Vector2 corners[4];
    ctx.Corners(rectTransform()->rect(), corners);
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (ctx.clip) {
        x0 = std::max(x0, ctx.clip->x), x1 = std::min(x1, ctx.clip->x + ctx.clip->width);
        y0 = std::max(y0, ctx.clip->y), y1 = std::min(y1, ctx.clip->y + ctx.clip->height);
    }
    if (x1 <= x0 || y1 <= y0) return;

    std::vector<Circle> circles;
    if (engine::GameObject* layer = holes.Get(); layer && layer->activeInHierarchy()) {
        for (const auto& child : layer->children()) {
            if (!child->activeInHierarchy()) continue;
            const engine::Rect b = engine::UiTree::WorldBounds(*child->rectTransform());
            // The radius comes from the width alone; a child without width makes no hole.
            if (b.width <= 0) continue;
            circles.push_back({engine::UiTree::WorldCenter(*child), b.width / 2});
        }
    }

    // Axis-aligned flat quads: the renderers fill those as rectangles, the cheapest thing they draw.
    auto quad = [&](float ax, float bx, float ay, float by) {
        // Dropping empty and reversed rectangles here lets the calls below pass edges that meet or
        // cross.
        if (bx <= ax || by <= ay) return;
        const engine::Vector2 q[4] = {{ax, ay}, {ax, by}, {bx, by}, {bx, ay}};
        ctx.renderer->DrawQuad(nullptr, q, c, {0, 0}, {1, 1});
    };

    if (circles.empty()) {
        quad(x0, x1, y0, y1);
    } else {
        // Rows above and below every hole are one quad each; only rows crossing a hole are banded.
        float top = y0, bottom = y1;
        // Larger y is higher: top becomes the highest hole edge and bottom the lowest, both held
        // inside the rect. For y from -360 to 360 and one hole at 0 with radius 50 they are 50 and
        // -50, which makes 50 bands.
        for (const auto& h : circles) top = std::max(top, std::min(y1, h.centre.y + h.radius));
        for (const auto& h : circles) bottom = std::min(bottom, std::max(y0, h.centre.y - h.radius));
        quad(x0, x1, top, y1);
        quad(x0, x1, y0, bottom);
        std::vector<std::pair<float, float>> spans;
        for (float y = bottom; y < top; y += kBand) {
            const float ya = y, yb = std::min(top, y + kBand), ym = (ya + yb) / 2;
            spans.clear();
            for (const auto& h : circles) {
                const float dy = ym - h.centre.y;
                if (std::fabs(dy) >= h.radius) continue;
                // Half the chord that the band's middle row cuts from the circle: radius 50 and dy
                // 30 give 40.
                const float half = std::sqrt(h.radius * h.radius - dy * dy);
                spans.emplace_back(h.centre.x - half, h.centre.x + half);
            }
            // Sorted by left edge so that one sweep fills the gaps. x marks the right end of what
            // is already passed, and taking the maximum keeps it from moving back when one span
            // lies within another.
            std::sort(spans.begin(), spans.end());
            float x = x0;
            for (const auto& [a, b] : spans) {
                quad(x, std::min(a, x1), ya, yb);
                x = std::max(x, b);
            }
            quad(x, x1, ya, yb);
        }
    }
}
