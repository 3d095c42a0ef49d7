#pragma once
#include "engine/assets/ComponentRegistry.h"

// A counter place customers walk to; `isUsed` while a customer holds it.
struct CharacterPos {
    bool isUsed = false;
    float posX = 0;  // anchored x in the 1280x720 reference canvas
};

// In templates: {"posX": -300} or just the number.
template <>
struct engine::FieldCodec<CharacterPos> {
    static void Bind(CharacterPos& out, const Json& j, BindContext& ctx) {
        if (j.is_object()) {
            if (!j.contains("posX")) ctx.Fail("a counter place is {\"posX\": x}");
            BindContext::Scope s(ctx, "posX");
            FieldCodec<float>::Bind(out.posX, j["posX"], ctx);
            return;
        }
        FieldCodec<float>::Bind(out.posX, j, ctx);
    }
};
