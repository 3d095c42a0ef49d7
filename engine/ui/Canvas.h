#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class DrawContext;

// Marks a root of UI; roots draw in sortingOrder (then scene order), later on top.
class Canvas final : public Component {
public:
    int sortingOrder = 0;
    const char* TypeName() const override { return "Canvas"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

// The one traversal drawing and hit testing share: children in sibling order, later on top.
namespace UiTree {

// Roots of the active scene, then the persistent one, stably sorted by Canvas::sortingOrder.
std::vector<GameObject*> Roots();

// Every raycast target under the canvas point, topmost first.
std::vector<RaycastResult> RaycastAll(Vector2 canvasPoint);
std::vector<RaycastResult> RaycastAll(Vector2 canvasPoint, const std::vector<GameObject*>& roots);

// Draws the trees; base carries the renderer and caches.
void Draw(const std::vector<GameObject*>& roots, const DrawContext& base);

// Runs the layout groups and size fitters of the trees (children before parents size, parents
// before children place).
void Layout(const std::vector<GameObject*>& roots);
void Layout(GameObject* root);

// The effective CanvasGroup values at go (alpha multiplied, flags and-ed up the chain).
float GroupAlpha(const GameObject* go);
bool GroupInteractable(const GameObject* go);
bool GroupBlocksRaycasts(const GameObject* go);

// Canvas-space axis-aligned bounds of a rect transform.
Rect WorldBounds(const RectTransform& rt);
// Centre of an object's rect in canvas space (where a test taps it).
Vector2 WorldCenter(const GameObject& go);

}  // namespace UiTree

}  // namespace engine
