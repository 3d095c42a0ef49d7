#pragma once
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Graphic;

// What a pointer handler learns about the pointer. Positions are in canvas space (y up).
struct PointerEventData {
    int pointerId = -1;  // -1: the mouse; touches use their finger index
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Ref<GameObject> pointerEnter;     // topmost object under the pointer
    Ref<GameObject> pointerPress;     // got the down, gets up and click
    Ref<GameObject> rawPointerPress;  // what was hit at the down, handler or not
    Ref<GameObject> pointerDrag;      // gets the drag events
    Ref<GameObject> pointerCurrentRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool pressed = false;
    bool used = false;
    int clickCount = 0;
    float clickTime = 0;
    void Use() { used = true; }
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int depth = 0;  // draw order; higher is on top
};

// A component that wants pointer events implements the matching interfaces.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    // e.delta holds the wheel movement.
    virtual void OnScroll(PointerEventData& e) = 0;
};

// Keyboard focus: the pressed object that handles select becomes the selected object.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Typed text and named keys ("Backspace", "Return", "Escape") go to the selected object.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnKeyDown(std::string_view key) = 0;
};

// "Send this event to that object": the explicit dispatch pass-through widgets use.
namespace ExecuteEvents {

template <class H>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Calls fn on every enabled H of go; true if there was one.
template <class H, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    if (!go || !go->activeInHierarchy()) return false;
    Ref<GameObject> keep(go);
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.Get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
    return !targets.empty();
}

template <class H>
bool Execute(GameObject* go, PointerEventData& e, void (H::*method)(PointerEventData&)) {
    return Execute<H>(go, [&](H& h) { (h.*method)(e); });
}

// The first object from go up the parent chain that handles H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (CanHandle<H>(g)) return g;
    return nullptr;
}

// Bubbles: runs the event on the first handler up the chain; returns that object.
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& e, void (H::*method)(PointerEventData&)) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, e, method);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
