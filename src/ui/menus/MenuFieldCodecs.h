/*
 * Teaches the component registry to read two structs from templates by handing each member to the
 * codec of its own type. The specializations have to be included wherever such a field is
 * registered, before that use.
 */
#pragma once
// How templates write the menus' grouped fields: a JSON object with one entry per member.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "ui/menus/BoostItem.h"
#include "ui/menus/LevelPopup.h"

namespace engine {

namespace menus_detail {
// A missing key leaves the member at the value it already has, so a template may list just some of
// the entries.
template <class T>
void BindMember(T& out, const Json& j, const char* key, BindContext& ctx) {
    if (!j.contains(key)) return;
    // The scope lasts until the function returns, so an error met while binding the member can be
    // placed under its key.
    BindContext::Scope s(ctx, key);
    FieldCodec<T>::Bind(out, j[key], ctx);
}
}  // namespace menus_detail

template <>
struct FieldCodec<BoostItems> {
    static void Bind(BoostItems& out, const Json& j, BindContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object of the five boost cells");
        menus_detail::BindMember(out.instantCook, j, "instantCook", ctx);
        menus_detail::BindMember(out.ultraCooker, j, "ultraCooker", ctx);
        menus_detail::BindMember(out.doublePrice, j, "doublePrice", ctx);
        menus_detail::BindMember(out.comboTwist, j, "comboTwist", ctx);
        menus_detail::BindMember(out.autoFeed, j, "autoFeed", ctx);
    }
    static void Remap(BoostItems& v, const RefMap& m) {
        // Rewrites the five references through the map; a cell added to Bind has to be added here
        // as well, or it keeps its old target.
        for (auto* r : {&v.instantCook, &v.ultraCooker, &v.doublePrice, &v.comboTwist, &v.autoFeed})
            r->Remap(m);
    }
};

template <>
struct FieldCodec<LevelPopup::LevelSprites> {
    static void Bind(LevelPopup::LevelSprites& out, const Json& j, BindContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object of the level cell pictures");
        menus_detail::BindMember(out.lockedBag, j, "lockedBag", ctx);
        menus_detail::BindMember(out.unlockBag, j, "unlockBag", ctx);
        menus_detail::BindMember(out.currBag, j, "currBag", ctx);
        menus_detail::BindMember(out.levelStars, j, "levelStars", ctx);
    }
};

}  // namespace engine
