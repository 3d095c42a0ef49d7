#pragma once
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {

class Sprite;

// What drawing needs to know of a sprite: its image file, the part of it the sprite uses and
// its nine-slice borders.
struct SpriteInfo {
    std::string path;
    Vector2 uvMin{0, 0}, uvMax{1, 1};  // v down, as in the file
    Vector2 size;                      // canvas units at native size
    float border[4] = {0, 0, 0, 0};    // left, bottom, right, top, in canvas units
};

std::optional<SpriteInfo> DescribeSprite(const Sprite* sprite);

}  // namespace engine
