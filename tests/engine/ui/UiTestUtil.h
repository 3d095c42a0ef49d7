#pragma once
#include <SDL.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace uitest {

// An object whose rect is r (x, y = lower-left, in its parent's rect space from the parent's
// lower-left corner).
inline engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Rect r) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    engine::RectTransform* rt = go->rectTransform();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    return go;
}

// A root covering the whole 1280x720 canvas.
inline engine::GameObject* CanvasRoot(const std::string& name = "Canvas") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->rectTransform()->StretchToParent();
    return go;
}

inline std::string Fixture(const std::string& name) {
    return std::string(HOTPLATE_SOURCE_DIR) + "/tests/fixtures/ui/" + name;
}

struct Rgba {
    int r, g, b, a;
};

// Pixel of an RGBA32 surface at canvas point p (canvas y up; the surface shows the canvas scaled
// by scale).
inline Rgba PixelAt(SDL_Surface* s, engine::Vector2 p, float scale = 1) {
    int x = static_cast<int>(p.x * scale), y = s->h - 1 - static_cast<int>(p.y * scale);
    const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {px[0], px[1], px[2], px[3]};
}

}  // namespace uitest
