/*
 * Forwards pointer gestures from an overlay to one object beneath it and counts presses that
 * follow each other quickly. A press goes to target and, if target is under the pointer, is
 * remembered in pressed_. The release and the click go to target while it is set, otherwise to
 * pressed_. Update runs down the time left for the next press, and Reset clears the count.
 */
#include "MyFramework/EventPermeate.h"

#include "MyFramework/DebugMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/EventSystem.h"

std::function<int()>& EventPermeate::PressCountSource() {
    static std::function<int()> source;
    return source;
}

void EventPermeate::SetPressCountSource(std::function<int()> source) {
    PressCountSource() = std::move(source);
}

int EventPermeate::PressCount() {
    const auto& source = PressCountSource();
    return source ? source() : kDefaultPressCount;
}

template <class H>
bool EventPermeate::PassEvent(engine::PointerEventData& e, void (H::*method)(engine::PointerEventData&),
                              engine::GameObject* goal) {
    // The result tells whether goal was under the pointer, not whether anything on it handled the
    // event.
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!goal || !events) return false;
    for (const auto& hit : events->RaycastAll(e.position)) {
        if (hit.gameObject != goal) continue;  // a child of the target does not count
        engine::ExecuteEvents::Execute<H>(goal, e, method);
        return true;
    }
    return false;
}

void EventPermeate::OnPointerDown(engine::PointerEventData& e) {
    pressed_ = {};
    if (!PassEvent<engine::IPointerDownHandler>(e, &engine::IPointerDownHandler::OnPointerDown, target.Get()))
        return;
    // Recorded before the callback runs, so a callback that clears target still leaves the release
    // and click a destination.
    pressed_ = target;
    if (onPointDownTarget) onPointDownTarget();
    ++currClickCount;
    currDuration = ResetDuration;
    // With the default of 2, the first press leaves the count at 1 and opens a 0.5 s window; a
    // second one inside it fires the callback. Reset comes first, so the next press counts from 1
    // again.
    if (currClickCount >= PressCount()) {
        Reset();
        if (onDoubleClickTarget) onDoubleClickTarget();
    }
}

void EventPermeate::OnPointerUp(engine::PointerEventData& e) {
    engine::GameObject* goal = target ? target.Get() : pressed_.Get();
    if (!PassEvent<engine::IPointerUpHandler>(e, &engine::IPointerUpHandler::OnPointerUp, goal)) return;
    // target is read again after delivery: a release that went through pressed_ reaches the object
    // but runs no callback.
    if (target && onPointUpTarget) onPointUpTarget();
}

void EventPermeate::OnPointerClick(engine::PointerEventData& e) {
    // goal must be taken before pressed_ is cleared, as it may come from there.
    engine::GameObject* goal = target ? target.Get() : pressed_.Get();
    pressed_ = {};
    if (!PassEvent<engine::IPointerClickHandler>(e, &engine::IPointerClickHandler::OnPointerClick, goal))
        return;
    DebugMgr::Log("Click");
    if (target && onClickTarget) onClickTarget();
}

void EventPermeate::Reset() {
    currClickCount = 0;
    currDuration = 0;
}

void EventPermeate::Update() {
    if (currClickCount <= 0) {
        Reset();
    } else if (currDuration <= 0) {
        currClickCount = 0;
    } else {
        currDuration -= engine::Time::deltaTime();
    }
}
