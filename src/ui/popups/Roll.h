#pragma once
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// One highlight ring of the tutorial overlay: a hole in the dark mask and the ring animation
// above it (with the fingers "Finger" and "Finger_Double"). Either part may be gone already.
struct Roll {
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> anim;

    void SetPosition(engine::Vector3 world) const;
    void SetActive(bool on) const;
    void SetScale(float s) const;
    void Destroy() const;
};
