/*
 * Works out rectangles and 2D transforms from anchors, pivot and size on each call; nothing is
 * cached, so a change to a parent shows at the next read. Data flows down from the root:
 * ParentRect feeds rect and AnchorReference, which feed localPosition and LocalToWorld. The
 * setters solve the same formulas backwards, so their result depends on the anchors and pivot at
 * the time of the call.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

RectTransform* RectTransform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->rectTransform() : nullptr;
}

void RectTransform::CopyLayoutFrom(const RectTransform& o) {
    anchorMin = o.anchorMin;
    anchorMax = o.anchorMax;
    pivot = o.pivot;
    anchoredPosition = o.anchoredPosition;
    sizeDelta = o.sizeDelta;
    localScale = o.localScale;
    localRotation = o.localRotation;
    localZ = o.localZ;
    SetEnabled(o.enabled());
}

// The parent's rectangle in the parent's pivot space; a root is laid out against the canvas,
// whose origin is its lower-left corner.
Rect RectTransform::ParentRect() const {
    if (RectTransform* p = parent()) return p->rect();
    Vector2 canvas = Runtime::TryCurrent() ? Runtime::Current().canvasSize() : Vector2{1280, 720};
    return {0, 0, canvas.x, canvas.y};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // Anchors 0.25 and 0.75 in a parent 400 wide with sizeDelta.x 20 give 0.5 * 400 + 20 = 220; a
    // pivot of 0.5 then puts the left edge at -110.
    float w = (anchorMax.x - anchorMin.x) * pr.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * pr.height + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 amin{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    Vector2 amax{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    return amin + Vector2::Scale(amax - amin, pivot);
}

Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    // Stored relative to the anchors, so changing anchors or pivot afterwards moves the object;
    // set those first.
    anchoredPosition = Vector2{p.x, p.y} - AnchorReference();
    localZ = p.z;
}

Affine RectTransform::LocalToWorld() const {
    Vector3 lp = localPosition();
    Affine local = Affine::TRS({lp.x, lp.y}, localRotation, {localScale.x, localScale.y});
    if (RectTransform* p = parent()) return p->LocalToWorld() * local;
    return local;
}

Vector3 RectTransform::position() const {
    Vector2 w = LocalToWorld().Apply({0, 0});
    return {w.x, w.y, localZ};
}

void RectTransform::SetPosition(Vector3 world) {
    Vector2 local{world.x, world.y};
    // The parent's inverse takes the canvas point into the space anchoredPosition is measured in.
    // world.z is ignored and localZ kept.
    if (RectTransform* p = parent()) local = p->WorldToLocal().Apply(local);
    SetLocalPosition({local.x, local.y, localZ});
}

Vector3 RectTransform::lossyScale() const {
    Vector2 s = LocalToWorld().Scale();
    return {s.x, s.y, 1};
}

float RectTransform::worldRotation() const {
    return LocalToWorld().RotationDegrees();
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    Affine m = LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    // With anchors 0 and 1 in a parent 400 wide, asking for 300 stores a sizeDelta.x of -100,
    // which rect() adds back to 400.
    Rect pr = ParentRect();
    if (horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * pr.width;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * pr.height;
}

// Pivot, scale and rotation are left alone, so the object covers the parent exactly only while
// unscaled and unrotated.
void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

}  // namespace engine
