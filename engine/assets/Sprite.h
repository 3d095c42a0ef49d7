#pragma once
#include <filesystem>
#include <string>

#include "engine/Math.h"

namespace engine {

// Nine-slice borders in image pixels, measured inwards from each edge.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// A picture found by name in a bundle: what the asset layer knows about it without decoding it.
// The UI layer rasterises `path` (SVG at the size drawn, PNG as is). Loaded sprites are shared:
// the same asset path gives the same object while it stays loaded, so sprites compare by pointer.
//
// Optional per-sprite settings live beside the image in "<name>.meta.json":
//   {"border": [left, bottom, right, top], "pivot": [0.5, 0.5]}
class Sprite {
public:
    std::string name;            // the asset name, e.g. "btn_green"
    std::string assetPath;       // path under assets/ without extension, e.g. "common/btn_green"
    std::filesystem::path path;  // the image file on disk (.svg or .png)
    Vector2 size;                // native size in canvas units (the image's own width and height)
    SpriteBorder border;
    Vector2 pivot{0.5f, 0.5f};
    bool isSvg = false;
};

}  // namespace engine
