#pragma once
#include <optional>

#include "engine/Math.h"

namespace engine {

class Renderer;
class TextureCache;
class TextCache;
class RectTransform;

// What a Graphic needs while it draws: where it is, how opaque its groups make it, and the caches.
class DrawContext {
public:
    Renderer* renderer = nullptr;
    TextureCache* textures = nullptr;
    TextCache* texts = nullptr;
    Affine localToCanvas;  // the object's pivot space to canvas space
    const RectTransform* rect = nullptr;
    float alpha = 1;           // product of the CanvasGroups above
    std::optional<Rect> clip;  // canvas-space mask rect, if any

    // Canvas pixels per canvas unit times the object's scale: how big one local unit is on screen.
    Vector2 PixelScale() const;
    // The four corners of a local rect in canvas space (lower-left, upper-left, upper-right, lower-right).
    void Corners(const Rect& local, Vector2 out[4]) const;
    // True when the quad lies wholly outside the clip (nothing to draw).
    bool CulledOut(const Vector2 corners[4]) const;
};

}  // namespace engine
