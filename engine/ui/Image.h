#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A sprite drawn into the object's rect: stretched, nine-sliced or partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Horizontal: Left/Right. Vertical: Bottom/Top. Radial360: Bottom/Right/Top/Left.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    // Pointers over pixels whose alpha is below this miss (0: the whole rect hits).
    float alphaHitTestMinimumThreshold = 0;

    const char* TypeName() const override { return "Image"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    void SetSprite(std::shared_ptr<const Sprite> s) { sprite = std::move(s); }
    void SetFillAmount(float v) { fillAmount = v < 0 ? 0 : (v > 1 ? 1 : v); }
    // Sizes the rect to the sprite's own size.
    void SetNativeSize();

    void Draw(DrawContext& ctx) const override;
    bool HitTest(Vector2 localPoint) const override;
    Vector2 PreferredSize() const override;
};

// The filled part of a radial fill of r as a triangle fan (centre first); empty at amount 0.
std::vector<Vector2> RadialFillPolygon(const Rect& r, Image::FillMethod method, int origin, bool clockwise,
                                       float amount);

}  // namespace engine
