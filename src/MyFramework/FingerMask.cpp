/*
 * Places a finger over a target and, on a click, relays that click to the tagged objects under the
 * pointer before deactivating its own object.
 */
#include "MyFramework/FingerMask.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"

void FingerMask::SetTarget(engine::RectTransform* target) {
    if (target && finger) finger->SetPosition(target->position());
}

void FingerMask::OnPointerClick(engine::PointerEventData& e) {
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        // Hits are collected as Refs before any click is delivered, because a handler may remove
        // another element; each Ref is tested again just before use.
        std::vector<engine::Ref<engine::GameObject>> elements;
        for (const auto& hit : events->RaycastAll(e.position))
            if (hit.gameObject && hit.gameObject->tag() == "LevelElement")
                elements.emplace_back(hit.gameObject);
        for (auto& el : elements)
            if (engine::GameObject* go = el.Get())
                engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
                    go, e, &engine::IPointerClickHandler::OnPointerClick);
    }
    // Runs even when nothing was hit.
    gameObject()->SetActive(false);
}
