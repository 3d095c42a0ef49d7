/*
 * Scrolling is done by moving the content's anchoredPosition while the viewport stays still. Drag
 * events remember where pointer and content started and place the content from that, wheel events
 * add a step, and LateUpdate carries on with inertia or pulls the content back to an edge. These
 * three go through SetContentPosition, which honours the axis switches and raises onValueChanged;
 * SetAxis writes the position itself. CalculateOffset supplies the edge correction for them,
 * working on bounds measured in the viewport's space. The velocity field links the phases:
 * dragging feeds it, and LateUpdate spends it after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Turns a distance past the edge into a smaller one that approaches viewSize but does not reach
// it, so the pull gets stiffer. With 100 over an edge of a 200 view, 100 * 0.55 / 200 is 0.275,
// and (1 - 1 / 1.275) * 200 gives about 43. The sign of the input is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target (the usual game-engine SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step reached or passed the target, so it lands exactly there and the speed becomes zero;
    // otherwise the content would swing around the edge. The division needs a nonzero dt, which
    // LateUpdate ensures by returning early.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

float& Axis(Vector2& v, int a) {
    return a ? v.y : v.x;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return rectTransform();
}

// Bounds are read from the content's rect, so its layout has to run before a normalized position
// is computed or applied.
void ScrollRect::EnsureLayout() {
    if (RectTransform* c = content.Get()) UiTree::Layout(c->gameObject());
}

Rect ScrollRect::ViewBounds() {
    RectTransform* v = View();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    // Both rects are compared in the viewport's space, so the content's corners go through world
    // space first. Taking the minimum and maximum of four corners also covers a rotated or flipped
    // content.
    Affine toView = v->WorldToLocal() * c->LocalToWorld();
    Rect r = c->rect();
    Vector2 pts[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vector2 p : pts) {
        Vector2 q = toView.Apply(p);
        mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
        mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
    }
    // Content smaller than the view counts as view-sized, grown around its pivot.
    Rect view = ViewBounds();
    for (int a = 0; a < 2; ++a) {
        float size = Axis(mx, a) - Axis(mn, a);
        float viewSize = a ? view.height : view.width;
        if (size < viewSize) {
            // A content of 60 in a view of 100 with pivot 0.25 has an excess of 40: the minimum
            // moves down by 10 and the maximum up by 30. After this neither side is smaller than
            // the view, so the hidden length is not negative beyond rounding.
            float excess = viewSize - size;
            float pivot = a ? c->pivot.y : c->pivot.x;
            Axis(mn, a) -= excess * pivot;
            Axis(mx, a) += excess * (1 - pivot);
        }
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

// Returns the move that closes a gap between content and view edge once the content has moved by
// delta, or zero if there is none. A content minimum at 20 with the view minimum at 0 gives -20.
// Since the bounds are at least view-sized, gaps on both sides cannot occur together beyond
// rounding. The small thresholds keep float noise from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vector2 mn = cb.Min() + delta, mx = cb.Max() + delta;
    if (horizontal) {
        float maxOffset = vb.x + vb.width - mx.x, minOffset = vb.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = vb.y + vb.height - mx.y, minOffset = vb.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition;
    // A locked axis keeps its present value, whatever the caller computed for it.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        c->anchoredPosition = p;
        // Working out the position lays the content out; skip it when nobody listens.
        if (onValueChanged.listenerCount() + onValueChanged.GetPersistentEventCount() > 0)
            onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() {
    EnsureLayout();
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        // The hidden length is how far the content can travel. With the view from 0 to 100 and the
        // content from -50 to 250, 200 is hidden and the result is 50 / 200 = 0.25. Nothing is
        // clamped, so content pulled past an edge reports a value below 0 or above 1.
        float hidden = (a ? cb.height - vb.height : cb.width - vb.width);
        float cmin = a ? cb.y : cb.x, vmin = a ? vb.y : vb.x;
        // With nothing to scroll the division would blow up, so the answer is 0, or 1 if the
        // content sits above the view's minimum.
        if (std::fabs(hidden) < 0.001f)
            Axis(out, a) = cmin > vmin + 0.001f ? 1.0f : 0.0f;
        else
            Axis(out, a) = (vmin - cmin) / hidden;
    }
    return out;
}

void ScrollRect::SetAxis(float v, int a) {
    RectTransform* c = content.Get();
    if (!c) return;
    EnsureLayout();
    Rect cb = ContentBounds(), vb = ViewBounds();
    float hidden = a ? cb.height - vb.height : cb.width - vb.width;
    float vmin = a ? vb.y : vb.x, cmin = a ? cb.y : cb.x;
    // The inverse of normalizedPosition: 0.25 with 200 hidden and the view minimum at 0 puts the
    // content minimum at -50. The value is not clamped, and the axis switches are not consulted
    // here.
    float targetMin = vmin - v * hidden;
    Vector2 p = c->anchoredPosition;
    float shift = targetMin - cmin;
    if (std::fabs(shift) < 0.0001f) return;
    Axis(p, a) += shift;
    c->anchoredPosition = p;
    // Leftover inertia would carry the content away from the position just set.
    velocity = {0, 0};
    onValueChanged.Invoke(normalizedPosition());
}

// The axes are applied one after the other, so listeners can be called twice, the first time with
// y still at its old value.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetAxis(p.x, 0);
    SetAxis(p.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing on gliding content stops it, even if no drag follows.
    velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c || !isActiveAndEnabled()) return;
    // anchoredPosition moves in the parent's space, so the pointer is measured there as well. The
    // content's own space would shift along with the drag.
    RectTransform* space = c->parent() ? c->parent() : View();
    pointerStartLocal_ = space->WorldToLocal().Apply(e.position);
    contentStartPosition_ = c->anchoredPosition;
    dragging_ = true;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!dragging_ || !c || !isActiveAndEnabled()) return;
    RectTransform* space = c->parent() ? c->parent() : View();
    Vector2 local = space->WorldToLocal().Apply(e.position);
    // The position comes from the start of the drag and not from the last event, so rounding and
    // edge corrections do not add up over a long drag.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        // Adding the offset has put the content back on the edge; this lets it out again by the
        // damped amount. A pull of 100 too far in a 200 view has offset -100, and subtracting
        // about -43 leaves it 43 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // OnDisable may have ended the drag already, and then onEndDrag is not raised. The velocity is
    // left alone so that LateUpdate can glide on.
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c || !isActiveAndEnabled()) return;
    // A wheel notch moves a few lines; wheel up shows what is above.
    Vector2 delta{e.delta.x * 30, -e.delta.y * 30};
    if (vertical && !horizontal) {
        // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list. A delta of (-90, -30) becomes (0, -90).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = c->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may overshoot here, and LateUpdate then springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Unscaled time keeps scrolling alive while the game's time scale is zero. A zero step is
    // refused below because the speed is computed by dividing by it.
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vector2{0, 0} || velocity != Vector2{0, 0})) {
        Vector2 pos = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            if (a == 0 ? !horizontal : !vertical) {
                Axis(velocity, a) = 0;
                continue;
            }
            // Past an edge the spring takes over from inertia, starting with the current speed so
            // that the motion stays smooth.
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                float speed = Axis(velocity, a);
                Axis(pos, a) =
                    SmoothDamp(Axis(pos, a), Axis(pos, a) + Axis(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity, a) = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.135, a speed of 1000 drops to 135. Below 1 unit per second it is cut
                // to zero, since the decay alone would not end.
                Axis(velocity, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(Axis(velocity, a)) < 1) Axis(velocity, a) = 0;
                Axis(pos, a) += Axis(velocity, a) * dt;
            } else {
                Axis(velocity, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition);
        SetContentPosition(pos);
    }
    if (dragging_ && inertia && hasPrev_) {
        // hasPrev_ guards the first frame, when there is no earlier position to measure from.
        // Blending evens out jerky pointer movement: a frame of 0.02 s takes 20% of the new speed,
        // and one of 0.1 s or longer takes it whole.
        Vector2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    prevPosition_ = c->anchoredPosition;
    hasPrev_ = true;
}

}  // namespace engine
