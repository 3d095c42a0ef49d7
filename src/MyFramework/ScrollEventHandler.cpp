/*
 * Watches a ScrollRect through its change event and reports once per press when the released view
 * has almost stopped. The pointer handlers arm the check and OnValueChanged measures each step.
 */
#include "MyFramework/ScrollEventHandler.h"

#include <cmath>

#include "engine/GameObject.h"

void ScrollEventHandler::Start() {
    deltaValue = 0;
    isStarted = false;
    isPointerDown = false;
    _scroll = GetComponent<engine::ScrollRect>();
    if (_scroll) {
        engine::Ref<ScrollEventHandler> self(this);
        // The listener holds a Ref, so a change arriving after this component is gone does
        // nothing.
        listenerId_ = _scroll->onValueChanged.AddListener([self](engine::Vector2 v) {
            if (self) self->OnValueChanged(v);
        });
    }
}

void ScrollEventHandler::OnDestroy() {
    if (_scroll && listenerId_) _scroll->onValueChanged.RemoveListener(listenerId_);
}

void ScrollEventHandler::OnPointerDown(engine::PointerEventData& e) {
    isStarted = true;
    isMoving = true;
    isPointerDown = true;
    lastValue = e.position.x;
}

void ScrollEventHandler::OnPointerUp(engine::PointerEventData&) {
    isPointerDown = false;
}

void ScrollEventHandler::OnValueChanged(engine::Vector2 v) {
    deltaValue = std::fabs(v.x - lastValue);
    lastValue = v.x;
    // A step from 0.500 to 0.495 counts as rest. isMoving is cleared first, so a change raised by
    // StopMovement can't report a second end.
    if (deltaValue < 0.01f && !isPointerDown && isMoving) {
        isMoving = false;
        if (_scroll) _scroll->StopMovement();
        onScrollEnd.Invoke(v);
    }
}
