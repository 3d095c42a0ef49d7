#pragma once
#include "engine/Component.h"

namespace engine {

// Fades and blocks a whole subtree.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    const char* TypeName() const override { return "CanvasGroup"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace engine
