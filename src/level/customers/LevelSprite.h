#pragma once
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"

// One sprite set of a slot, indexed by the slot's own level.
struct LevelSprite {
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;

    // The entry at a level; a level past the end (an old save) takes the last one.
    std::shared_ptr<const engine::Sprite> At(int level) const { return SpriteAt(sprites, level); }
    static std::shared_ptr<const engine::Sprite> SpriteAt(
        const std::vector<std::shared_ptr<const engine::Sprite>>& list, int level) {
        if (list.empty()) return nullptr;
        if (level < 0) level = 0;
        if (level >= static_cast<int>(list.size())) level = static_cast<int>(list.size()) - 1;
        return list[static_cast<size_t>(level)];
    }
};

// In templates: {"sprites": ["a", "b"]}, or the array (or sprite-list name) alone.
template <>
struct engine::FieldCodec<LevelSprite> {
    static void Bind(LevelSprite& out, const Json& j, BindContext& ctx) {
        if (j.is_object()) {
            if (!j.contains("sprites")) ctx.Fail("a level sprite set is {\"sprites\": [...]}");
            BindContext::Scope s(ctx, "sprites");
            FieldCodec<std::vector<std::shared_ptr<const Sprite>>>::Bind(out.sprites, j["sprites"], ctx);
            return;
        }
        FieldCodec<std::vector<std::shared_ptr<const Sprite>>>::Bind(out.sprites, j, ctx);
    }
};
