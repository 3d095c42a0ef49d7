#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Every GameObject has one. Positions are in the reference canvas (1280x720 by default, y up,
// origin lower-left); a root object is laid out against the whole canvas.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees about z, counter-clockwise
    float localZ = 0;

    const char* TypeName() const override { return "RectTransform"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    // The rectangle in the object's own space, relative to its pivot.
    Rect rect() const;
    Vector2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }

    // Pivot position relative to the parent's pivot (what moving in local space changes).
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);

    // World space is the canvas space.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float worldRotation() const;

    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector2 out[4]) const;

    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Stretch to fill the parent.
    void StretchToParent();

    RectTransform* parent() const;
    void CopyLayoutFrom(const RectTransform& o);

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;  // anchor point (pivot-weighted) in the parent's pivot space
};

}  // namespace engine
