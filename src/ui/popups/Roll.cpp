/*
 * Applies each change to both the mask hole and the ring animation, skipping a part that is gone;
 * the methods are const because they alter the referenced objects, not the references.
 */
#include "ui/popups/Roll.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

void Roll::SetPosition(engine::Vector3 world) const {
    for (auto* go : {mask.Get(), anim.Get()})
        if (go) go->rectTransform()->SetPosition(world);
}

void Roll::SetActive(bool on) const {
    for (auto* go : {mask.Get(), anim.Get()})
        if (go) go->SetActive(on);
}

void Roll::SetScale(float s) const {
    for (auto* go : {mask.Get(), anim.Get()})
        if (go) go->rectTransform()->localScale = {s, s, 1};
}

void Roll::Destroy() const {
    for (auto* go : {mask.Get(), anim.Get()})
        if (go) engine::Destroy(go);
}
