/*
 * Copies from a sprite what drawing needs, and returns nothing for a null sprite or one without an
 * image path.
 */
#include "engine/ui/SpriteInfo.h"

#include "engine/assets/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::optional<SpriteInfo> DescribeSprite(const Sprite* sprite) {
    if (!sprite || sprite->path.empty()) return std::nullopt;
    SpriteInfo info;
    info.path = sprite->path.string();
    info.size = sprite->size;
    // A sprite without a usable size takes the image's own; the uv range keeps its default, the
    // whole image.
    if (info.size.x <= 0 || info.size.y <= 0) info.size = TextureCache::NativeSize(info.path);
    info.border[0] = sprite->border.left;
    info.border[1] = sprite->border.bottom;
    info.border[2] = sprite->border.right;
    info.border[3] = sprite->border.top;
    return info;
}

}  // namespace engine
