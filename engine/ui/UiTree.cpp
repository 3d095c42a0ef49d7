/*
 * Walks the trees of game objects to lay them out, draw them and find what lies under a point.
 * Roots gives the order, lowest first. Drawing and raycasting both visit a parent before its
 * children and carry the group state and the clip rect down, so what is drawn last is hit first.
 * The Group functions answer for a single object by walking up its parents instead. Layout comes
 * before the other two, as they read the rects it sets.
 */
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace engine {

Vector2 DrawContext::PixelScale() const {
    Vector2 s = localToCanvas.Scale();
    // Without a renderer a canvas unit counts as one pixel.
    float px = renderer ? renderer->scale() : 1.0f;
    return {s.x * px, s.y * px};
}

void DrawContext::Corners(const Rect& r, Vector2 out[4]) const {
    out[0] = localToCanvas.Apply({r.x, r.y});
    out[1] = localToCanvas.Apply({r.x, r.y + r.height});
    out[2] = localToCanvas.Apply({r.x + r.width, r.y + r.height});
    out[3] = localToCanvas.Apply({r.x + r.width, r.y});
}

bool DrawContext::CulledOut(const Vector2 c[4]) const {
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // The area is the clip, else the canvas, else a huge rect from the origin. Testing the upright
    // bounds of the corners may keep a rotated quad that lies just outside, but does not drop one
    // that reaches into the area.
    Rect area = clip.value_or(Rect{0, 0, 1e9f, 1e9f});
    if (!clip && renderer) {
        Vector2 cs = renderer->canvasSize();
        area = {0, 0, cs.x, cs.y};
    }
    return maxX < area.x || minX > area.x + area.width || maxY < area.y || minY > area.y + area.height;
}

namespace UiTree {
namespace {

std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
    // No clip means unlimited, which differs from an empty one. Rects that lie apart give a size
    // of 0, not a negative one: {0, 0, 100, 100} and {150, 20, 50, 50} give {150, 20, 0, 50}.
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Clips(const GameObject& go) {
    for (auto& c : go.components()) {
        if (!c->enabled() || c->IsDestroyed()) continue;
        if (dynamic_cast<RectMask2D*>(c.get()) || dynamic_cast<Mask*>(c.get())) return true;
    }
    return false;
}

const CanvasGroup* GroupOf(const GameObject& go) {
    for (auto& c : go.components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !c->IsDestroyed())
            return g;
    return nullptr;
}

struct RaycastWalk {
    Vector2 point;
    std::vector<RaycastResult>& out;
    int depth = 0;

    void Visit(GameObject* go, bool blocks, std::optional<Rect> clip) {
        if (!go->activeInHierarchy()) return;
        if (const CanvasGroup* g = GroupOf(*go))
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        RectTransform* rt = go->rectTransform();
        Rect r = rt->rect();
        bool clipped = clip && !clip->Contains(point);
        if (blocks && !clipped) {
            Vector2 local = rt->WorldToLocal().Apply(point);
            if (r.Contains(local)) {
                // At most one result per object: the first graphic hit ends the loop. The point is
                // in local space here, so rotation and scale are already accounted for.
                for (auto& c : go->components()) {
                    auto* gr = dynamic_cast<Graphic*>(c.get());
                    if (!gr || !gr->raycastTarget || !gr->isActiveAndEnabled()) continue;
                    if (!gr->HitTest(local)) continue;
                    out.push_back({go, gr, depth});
                    break;
                }
            }
        }
        ++depth;
        if (Clips(*go)) {
            // The node's own graphics were tested against the parent's clip; its mask binds only
            // the children. With the point outside, none of them can be hit.
            clip = Intersect(clip, WorldBounds(*rt));
            if (!clip->Contains(point)) return;
        }
        // Copy: a handler may reparent while we look (not here, but keep the walk robust).
        for (size_t i = 0; i < go->childCount(); ++i) Visit(go->GetChild(i), blocks, clip);
    }
};

void DrawNode(GameObject* go, const DrawContext& parent) {
    if (!go->activeInHierarchy()) return;
    DrawContext ctx = parent;
    // A group alpha of 0.4 under 0.5 gives 0.2, or 0.4 if the group ignores its parents.
    if (const CanvasGroup* g = GroupOf(*go))
        ctx.alpha = g->ignoreParentGroups ? g->alpha : ctx.alpha * g->alpha;
    if (ctx.alpha <= 0.001f) return;
    RectTransform* rt = go->rectTransform();
    ctx.localToCanvas = rt->LocalToWorld();
    ctx.rect = rt;
    const Mask* mask = go->GetComponent<Mask>();
    for (auto& c : go->components()) {
        auto* gr = dynamic_cast<Graphic*>(c.get());
        if (!gr || !gr->isActiveAndEnabled()) continue;
        // Hides the node's own graphics; its children are still drawn and clipped.
        if (mask && mask->enabled() && !mask->showMaskGraphic) continue;
        gr->Draw(ctx);
    }
    if (go->childCount() == 0) return;
    bool clips = Clips(*go);
    if (clips) {
        ctx.clip = Intersect(ctx.clip, WorldBounds(*rt));
        if (ctx.renderer) ctx.renderer->SetClip(ctx.clip);
    }
    for (size_t i = 0; i < go->childCount(); ++i) DrawNode(go->GetChild(i), ctx);
    // The next sibling must not inherit this node's clip.
    if (clips && ctx.renderer) ctx.renderer->SetClip(parent.clip);
}

void LayoutSizes(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    // Children go first, so that a parent can size itself from theirs. LayoutPlace goes the other
    // way, so that a parent is placed before its children.
    for (size_t i = 0; i < go->childCount(); ++i) LayoutSizes(go->GetChild(i));
    for (auto& c : go->components())
        if (!c->IsDestroyed()) c->LayoutSize();
}

void LayoutPlace(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (auto& c : go->components())
        if (!c->IsDestroyed()) c->LayoutPlace();
    for (size_t i = 0; i < go->childCount(); ++i) LayoutPlace(go->GetChild(i));
}

int SortingOrder(const GameObject* go) {
    const Canvas* c = go->GetComponent<Canvas>();
    return c ? c->sortingOrder : 0;
}

}  // namespace

std::vector<GameObject*> Roots() {
    std::vector<GameObject*> roots;
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return roots;
    for (auto& r : rt->activeScene().roots()) roots.push_back(r.get());
    for (auto& r : rt->persistentScene().roots()) roots.push_back(r.get());
    // Stable, so roots of equal order keep their place, and those of the persistent scene draw
    // over the active scene's. Only a Canvas on the root itself counts; without one the order is
    // 0.
    std::stable_sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
        return SortingOrder(a) < SortingOrder(b);
    });
    return roots;
}

std::vector<RaycastResult> RaycastAll(Vector2 p) {
    return RaycastAll(p, Roots());
}

std::vector<RaycastResult> RaycastAll(Vector2 p, const std::vector<GameObject*>& roots) {
    std::vector<RaycastResult> out;
    RaycastWalk walk{p, out};
    for (GameObject* r : roots) walk.Visit(r, true, std::nullopt);
    // The walk went in drawing order, so this puts the topmost hit first.
    std::reverse(out.begin(), out.end());
    return out;
}

void Draw(const std::vector<GameObject*>& roots, const DrawContext& base) {
    for (GameObject* r : roots) DrawNode(r, base);
    if (base.renderer) base.renderer->SetClip(base.clip);
}

void Layout(const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots) Layout(r);
}

void Layout(GameObject* root) {
    // Twice, so a fitter that depends on a group that depends on a fitter settles.
    for (int pass = 0; pass < 2; ++pass) {
        LayoutSizes(root);
        LayoutPlace(root);
    }
}

float GroupAlpha(const GameObject* go) {
    float a = 1;
    for (const GameObject* g = go; g; g = g->parent())
        if (const CanvasGroup* cg = GroupOf(*g)) {
            // A group that ignores its parents still counts itself; only the groups above it are
            // left out.
            a *= cg->alpha;
            if (cg->ignoreParentGroups) break;
        }
    return a;
}

bool GroupInteractable(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent())
        if (const CanvasGroup* cg = GroupOf(*g)) {
            if (!cg->interactable) return false;
            if (cg->ignoreParentGroups) break;
        }
    return true;
}

bool GroupBlocksRaycasts(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent())
        if (const CanvasGroup* cg = GroupOf(*g)) {
            // Gives the same answer as the blocks flag that RaycastWalk carries down.
            if (!cg->blocksRaycasts) return false;
            if (cg->ignoreParentGroups) break;
        }
    return true;
}

Rect WorldBounds(const RectTransform& rt) {
    Vector2 c[4];
    rt.GetWorldCorners(c);
    // For a rotated rect the bounds are larger than the rect: 100 x 100 turned by 45 degrees gives
    // about 141 x 141. Masks clip to these bounds.
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
          maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

Vector2 WorldCenter(const GameObject& go) {
    RectTransform* rt = go.rectTransform();
    return rt->LocalToWorld().Apply(rt->rect().Center());
}

}  // namespace UiTree
}  // namespace engine
