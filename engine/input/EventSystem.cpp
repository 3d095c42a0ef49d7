/*
 * Collects pointer, wheel, text and key input in a queue and turns it into handler calls on UI
 * objects. HandleSdlEvent and helpers such as Tap and Drag feed the same queue, so real and
 * scripted input take one path. Process, run in the input phase, empties the queue in order and
 * passes pointer entries to HandleDown, HandleMove and HandleUp. These share one PointerEventData
 * per pointer id, which carries hover, press and drag state from event to event. Text and keys go
 * to the selected object, which a press chooses.
 */
#include "engine/input/EventSystem.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/input/ObjectPath.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
EventSystem* g_current = nullptr;
}

// The registered callback holds this, so the destructor has to remove it from the runtime.
EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime), previous_(g_current) {
    g_current = this;
    systemId_ = runtime_.AddSystem(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
    runtime_.RemoveSystem(systemId_);
    if (g_current == this) g_current = previous_;
}

EventSystem* EventSystem::Current() {
    return g_current;
}

void EventSystem::PointerDown(Vector2 pos, int id) {
    queue_.push_back({Kind::Down, id, pos, {}, {}});
}
void EventSystem::PointerMove(Vector2 pos, int id) {
    queue_.push_back({Kind::Move, id, pos, {}, {}});
}
void EventSystem::PointerUp(Vector2 pos, int id) {
    queue_.push_back({Kind::Up, id, pos, {}, {}});
}
void EventSystem::Scroll(Vector2 pos, Vector2 wheel) {
    queue_.push_back({Kind::Scroll, -1, pos, wheel, {}});
}
void EventSystem::TextInput(std::string_view t) {
    // The text is copied because the caller's buffer may be gone by the time Process runs.
    queue_.push_back({Kind::Text, -1, {}, {}, std::string(t)});
}
void EventSystem::KeyDown(std::string_view k) {
    queue_.push_back({Kind::Key, -1, {}, {}, std::string(k)});
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 pos) const {
    return UiTree::RaycastAll(pos);
}

GameObject* EventSystem::TopHit(Vector2 pos) const {
    auto hits = RaycastAll(pos);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

namespace {
// A control that would answer a tap: a pointer handler, interactable if it is a Selectable.
bool TakesTaps(GameObject* go) {
    if (!ExecuteEvents::CanHandle<IPointerClickHandler>(go) &&
        !ExecuteEvents::CanHandle<IPointerDownHandler>(go))
        return false;
    const Selectable* s = go->GetComponent<Selectable>();
    // A handler that is no Selectable has no interactable state to ask, so it counts as taking
    // taps.
    return !s || s->IsInteractable();
}
}  // namespace

// Two matching buttons are refused, with both paths in the error. With at most one control among
// the matches, the first match is used, whichever it is.
EventSystem::Aim EventSystem::AimAt(std::string_view path) const {
    std::vector<GameObject*> all = ObjectPath::FindAll(path);
    if (all.empty()) return {nullptr, {}, "no active object at " + std::string(path)};
    if (all.size() > 1) {
        std::vector<GameObject*> controls;
        for (GameObject* g : all)
            if (TakesTaps(g)) controls.push_back(g);
        if (controls.size() > 1) {
            std::string names;
            for (GameObject* g : controls) names += (names.empty() ? "" : ", ") + g->GetPath();
            return {
                nullptr,
                {},
                std::string(path) + " matches " + std::to_string(controls.size()) + " controls: " + names};
        }
    }
    return AimAt(all.front());
}

EventSystem::Aim EventSystem::AimAt(GameObject* go) const {
    if (!go || !go->activeInHierarchy()) return {nullptr, {}, "no active object"};
    Aim aim{go, UiTree::WorldCenter(*go), {}};
    GameObject* top = TopHit(aim.point);
    // Walking up from the topmost hit accepts a hit on a child, such as the label inside a button.
    for (GameObject* g = top; g; g = g->parent())
        if (g == go) return aim;
    // The target stays set beside the error, so Tap and Press still send their events to that
    // point while reporting false.
    aim.error = go->GetPath() + " is covered by " + (top ? top->GetPath() : std::string("nothing"));
    return aim;
}

namespace {
// Leaves *error untouched on success, so callers should not read it unless the result is false.
bool Report(const EventSystem::Aim& aim, std::string* error) {
    if (aim.error.empty()) return true;
    Log::Warning("pointer: " + aim.error);
    if (error) *error = aim.error;
    return false;
}
}  // namespace

// Only queues the press and release; handlers run at the next Process. True means the aim was
// clear, not that a click was handled.
bool EventSystem::Tap(std::string_view path, std::string* error) {
    Aim aim = AimAt(path);
    if (aim.target) {
        PointerDown(aim.point);
        PointerUp(aim.point);
    }
    return Report(aim, error);
}

bool EventSystem::Tap(GameObject* go, std::string* error) {
    Aim aim = AimAt(go);
    if (aim.target) {
        PointerDown(aim.point);
        PointerUp(aim.point);
    }
    return Report(aim, error);
}

bool EventSystem::Press(std::string_view path, std::string* error) {
    Aim aim = AimAt(path);
    if (aim.target) PointerDown(aim.point);
    return Report(aim, error);
}

bool EventSystem::Release(std::string_view path, std::string* error) {
    Aim aim = AimAt(path);
    // Being covered does not matter for letting go, so the aim's error is dropped as long as there
    // is a target.
    if (!aim.target) return Report(aim, error);
    PointerUp(aim.point);
    return true;
}

// Takes the first match and does not check whether it is covered. With delta (100, 0) and 5 steps
// the moves land 20, 40, 60, 80 and 100 units from the centre; at the default threshold of 10 the
// first one already starts the drag.
bool EventSystem::Drag(std::string_view path, Vector2 delta, int steps) {
    GameObject* go = ObjectPath::Find(path);
    if (!go) return false;
    Vector2 c = UiTree::WorldCenter(*go);
    PointerDown(c);
    // At least one step, which also avoids dividing by zero.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        PointerMove(c + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(c + delta);
    return true;
}

bool EventSystem::DragTo(std::string_view path, Vector2 to, std::string* error, int steps) {
    Aim aim = AimAt(path);
    if (!aim.target) return Report(aim, error);
    PointerDown(aim.point);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        PointerMove(aim.point + (to - aim.point) * (static_cast<float>(i) / static_cast<float>(steps)));
    // Releases at the exact point given, so rounding in the last step cannot shift the drop.
    PointerUp(to);
    return Report(aim, error);
}

bool EventSystem::IsPointerPressed(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.pressed;
}

// The address stays valid while other pointers come and go, as std::map does not move its entries,
// but a touch entry is erased when the finger lifts.
const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.Get();
    if (old == go) return;
    // Stored before the callbacks, so a handler that asks for the selection sees the new one, and
    // selecting the same object again returns early. The old object hears first.
    selected_ = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    // Handlers may queue more input (a test helper inside a callback); that waits a frame.
    std::vector<Raw> batch;
    // The swap also keeps the loop sound: a handler that queues input grows queue_, not the vector
    // being walked.
    batch.swap(queue_);
    for (Raw& r : batch) {
        switch (r.kind) {
            case Kind::Down: {
                PointerEventData& p = pointers_[r.id];
                p.pointerId = r.id;
                HandleDown(p, r.pos);
                break;
            }
            case Kind::Move: {
                PointerEventData& p = pointers_[r.id];
                p.pointerId = r.id;
                HandleMove(p, r.pos);
                break;
            }
            case Kind::Up: {
                PointerEventData& p = pointers_[r.id];
                p.pointerId = r.id;
                HandleUp(p, r.pos);
                // Touch ids are 0 or more. The mouse, -1, keeps its entry, so its hover and last
                // position carry over to the next event.
                if (r.id >= 0) {
                    // A lifted finger hovers nothing.
                    UpdateHover(p, nullptr);
                    // Has to come last, since p refers into this entry.
                    pointers_.erase(r.id);
                }
                break;
            }
            case Kind::Scroll: {
                // A temporary event: the wheel amount travels in delta, and the pointer's stored
                // state is not touched.
                PointerEventData e;
                e.position = r.pos;
                e.delta = r.wheel;
                ExecuteEvents::ExecuteHierarchy<IScrollHandler>(TopHit(r.pos), e, &IScrollHandler::OnScroll);
                break;
            }
            case Kind::Text:
                ExecuteEvents::Execute<ITextInputHandler>(
                    selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(r.text); });
                break;
            case Kind::Key:
                ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(),
                                                          [&](ITextInputHandler& h) { h.OnKeyDown(r.text); });
                break;
        }
    }
}

// Compares the ancestor chains of the old and new object. Moving from Panel/A/Label to Panel/B
// exits Label, then A, and enters B; Panel hears nothing.
void EventSystem::UpdateHover(PointerEventData& p, GameObject* now) {
    GameObject* old = p.pointerEnter.Get();
    if (old == now) return;
    // Exit what is no longer under the pointer, enter what newly is: objects sharing an ancestor
    // with both stay entered.
    std::vector<GameObject*> oldChain, newChain;
    for (GameObject* g = old; g; g = g->parent()) oldChain.push_back(g);
    for (GameObject* g = now; g; g = g->parent()) newChain.push_back(g);
    auto inChain = [](const std::vector<GameObject*>& c, GameObject* g) {
        return std::find(c.begin(), c.end(), g) != c.end();
    };
    // Held as Ref and looked up at each call, because an earlier handler may destroy an object
    // further down the list.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* g : oldChain)
        if (!inChain(newChain, g)) exits.emplace_back(g);
    for (GameObject* g : newChain)
        if (!inChain(oldChain, g)) enters.emplace_back(g);
    p.pointerEnter = now;
    for (auto& g : exits)
        ExecuteEvents::Execute<IPointerExitHandler>(g.Get(), p, &IPointerExitHandler::OnPointerExit);
    // The chain runs from child to root, so going backwards enters parents before their children.
    // Exits run the other way, child first.
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        ExecuteEvents::Execute<IPointerEnterHandler>(it->Get(), p, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::HandleDown(PointerEventData& p, Vector2 pos) {
    p.delta = pos - p.position;
    p.position = pos;
    // The drag threshold is measured from here, not from the previous move.
    p.pressPosition = pos;
    p.used = false;
    GameObject* hit = TopHit(pos);
    p.pointerCurrentRaycast = hit;
    // Comes before the press, so a finger that appears straight on a button enters it before
    // pressing it.
    UpdateHover(p, hit);
    p.pressed = true;
    p.eligibleForClick = true;
    p.dragging = false;
    p.rawPointerPress = hit;

    GameObject* sel = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    // A press that finds no select handler passes null, which clears the selection.
    SetSelectedGameObject(sel);

    GameObject* press =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, p, &IPointerDownHandler::OnPointerDown);
    // A control with only a click handler becomes the pressed object this way; without it HandleUp
    // would have nothing to click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    float now = Time::unscaledTime();
    if (press && press == p.pointerPress.Get() && now - p.clickTime < 0.3f)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = press;

    // The drag handler is chosen at press time and kept, even if the pointer later leaves it. It
    // is told of a possible drag now; the drag itself waits for the threshold in HandleMove.
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* d = p.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            d, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::HandleMove(PointerEventData& p, Vector2 pos) {
    p.delta = pos - p.position;
    p.position = pos;
    GameObject* hit = TopHit(pos);
    p.pointerCurrentRaycast = hit;
    UpdateHover(p, hit);
    // Hover follows every move, but dragging needs a press.
    if (!p.pressed) return;
    GameObject* drag = p.pointerDrag.Get();
    if (!drag) return;
    // The distance is from the press point, so small moves add up: with threshold 10, two moves of
    // 6 in one direction reach 6, then 12, and the second starts the drag.
    if (!p.dragging && Vector2::Distance(p.pressPosition, pos) >= pixelDragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, p, &IBeginDragHandler::OnBeginDrag);
        p.dragging = true;
        // The drag takes the pointer from whatever was pressed below it (a button in a scroll view).
        if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, p, &IPointerUpHandler::OnPointerUp);
            p.eligibleForClick = false;
            p.pointerPress = nullptr;
            p.rawPointerPress = nullptr;
        }
    }
    // Looked up again because the handlers above may have destroyed the object. The move that
    // starts a drag also sends its first OnDrag.
    if (p.dragging && p.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.Get(), p, &IDragHandler::OnDrag);
}

void EventSystem::HandleUp(PointerEventData& p, Vector2 pos) {
    // A release without a press sends no events.
    if (!p.pressed) return;
    // A release at a new place is first treated as a move, so the drag sees its final position.
    // This has to precede reading pointerPress, which the move may clear by starting a drag.
    if (pos != p.position) HandleMove(p, pos);
    p.delta = {0, 0};
    GameObject* hit = TopHit(pos);
    p.pointerCurrentRaycast = hit;
    GameObject* press = p.pointerPress.Get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, p, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to find the same handler that was pressed. Press A and release
    // over B, and A gets only OnPointerUp.
    if (press && press == clickHandler && p.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, p, &IPointerClickHandler::OnPointerClick);
    if (p.dragging) {
        // The object under the pointer gets its drop before the dragged one hears that the drag
        // ended.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, p, &IDropHandler::OnDrop);
        if (GameObject* d = p.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(d, p, &IEndDragHandler::OnEndDrag);
    }
    // Cleared after the handlers, which can therefore still read the press and drag state.
    // pointerEnter stays, so hover outlives the release.
    p.pressed = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerDrag = nullptr;
}

void EventSystem::HandleSdlEvent(const SDL_Event& e, const Renderer& renderer, int windowWidth,
                                 int windowHeight) {
    // Window coordinates may differ from output pixels on high-DPI screens.
    float sx =
        windowWidth > 0 ? static_cast<float>(renderer.width()) / static_cast<float>(windowWidth) : 1.0f;
    float sy =
        windowHeight > 0 ? static_cast<float>(renderer.height()) / static_cast<float>(windowHeight) : 1.0f;
    auto fromWindow = [&](float x, float y) { return renderer.PixelsToCanvas({x * sx, y * sy}); };
    // SDL gives finger positions as fractions from 0 to 1 of the window, so they scale by the
    // output size directly.
    auto fromTouch = [&](float x, float y) {
        return renderer.PixelsToCanvas(
            {x * static_cast<float>(renderer.width()), y * static_cast<float>(renderer.height())});
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event. Those are skipped because the finger
            // events below already queue it, and one tap would otherwise press twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerDown(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerUp(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                PointerMove(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The position is asked for separately, in window coordinates like the other mouse
            // events.
            SDL_GetMouseState(&mx, &my);
            Scroll(fromWindow(static_cast<float>(mx), static_cast<float>(my)),
                   {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        }
        case SDL_FINGERDOWN:
            PointerDown(fromTouch(e.tfinger.x, e.tfinger.y),
                        static_cast<int>(e.tfinger.fingerId & 0x7fffffff));
            break;
        case SDL_FINGERMOTION:
            PointerMove(fromTouch(e.tfinger.x, e.tfinger.y),
                        static_cast<int>(e.tfinger.fingerId & 0x7fffffff));
            break;
        case SDL_FINGERUP:
            PointerUp(fromTouch(e.tfinger.x, e.tfinger.y), static_cast<int>(e.tfinger.fingerId & 0x7fffffff));
            break;
        case SDL_TEXTINPUT:
            TextInput(e.text.text);
            break;
        case SDL_KEYDOWN:
            // These keys bring no SDL_TEXTINPUT, so they are passed on by name. A held key
            // repeats, since repeat events are not filtered.
            if (e.key.keysym.sym == SDLK_BACKSPACE) KeyDown("Backspace");
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) KeyDown("Return");
            if (e.key.keysym.sym == SDLK_ESCAPE) KeyDown("Escape");
            break;
        default:
            break;
    }
}

}  // namespace engine
