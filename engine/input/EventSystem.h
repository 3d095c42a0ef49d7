#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerEvents.h"

union SDL_Event;

namespace engine {

class Runtime;
class Renderer;
class InputField;

// Turns raw pointer input (SDL mouse and touch, or injected by tests) into pointer events on the
// UI tree during the frame's input phase. One per runtime; Current() is the latest one alive.
class EventSystem {
public:
    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    // Movement (canvas units) before a press turns into a drag.
    float pixelDragThreshold = 10;

    // Raw input, queued for the next input phase. Positions are canvas space (y up).
    void PointerDown(Vector2 pos, int pointerId = -1);
    void PointerMove(Vector2 pos, int pointerId = -1);
    void PointerUp(Vector2 pos, int pointerId = -1);
    void Scroll(Vector2 pos, Vector2 wheel);
    void TextInput(std::string_view utf8);
    // Named keys for focused input fields: "Backspace", "Return", "Escape".
    void KeyDown(std::string_view key);

    // Where a pointer aimed at an object lands: the centre of its rect, and whether the topmost
    // hit there is the object or inside it. By path (see ObjectPath): the first active match; a
    // path matching several objects that take taps is refused, naming them.
    struct Aim {
        GameObject* target = nullptr;
        Vector2 point;
        std::string error;  // empty: a pointer at `point` reaches target
    };
    Aim AimAt(std::string_view path) const;
    Aim AimAt(GameObject* go) const;

    // Scripts and tests drive pointers through these, so input reaches what a player's would:
    // press and release on the object's centre. The events go out whenever there is a target;
    // false (and why, in *error) when there is none or something else lies on top of it.
    bool Tap(std::string_view path, std::string* error = nullptr);
    bool Tap(GameObject* go, std::string* error = nullptr);
    bool Press(std::string_view path, std::string* error = nullptr);
    // Lets go over the object's centre, whatever lies on top there.
    bool Release(std::string_view path, std::string* error = nullptr);
    // Press on the object, move by delta in steps (one per queued move), release.
    bool Drag(std::string_view path, Vector2 delta, int steps = 5);
    // Press on the object, move to a canvas point in steps, release there.
    bool DragTo(std::string_view path, Vector2 to, std::string* error = nullptr, int steps = 5);

    // Handles the queued input now (the input phase calls this).
    void Process();

    // SDL mouse/touch/text events from the window; needs the renderer to map window pixels.
    void HandleSdlEvent(const SDL_Event& e, const Renderer& renderer, int windowWidth, int windowHeight);

    // Objects under the pointer, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 pos) const;
    GameObject* currentSelected() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);
    bool IsPointerPressed(int pointerId = -1) const;
    const PointerEventData* pointer(int pointerId = -1) const;

private:
    enum class Kind { Down, Move, Up, Scroll, Text, Key };
    struct Raw {
        Kind kind;
        int id;
        Vector2 pos;
        Vector2 wheel;
        std::string text;
    };
    void HandleDown(PointerEventData& p, Vector2 pos);
    void HandleMove(PointerEventData& p, Vector2 pos);
    void HandleUp(PointerEventData& p, Vector2 pos);
    void UpdateHover(PointerEventData& p, GameObject* now);
    GameObject* TopHit(Vector2 pos) const;

    Runtime& runtime_;
    int systemId_ = 0;
    std::vector<Raw> queue_;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    EventSystem* previous_ = nullptr;
};

}  // namespace engine
