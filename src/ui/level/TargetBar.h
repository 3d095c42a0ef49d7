#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// A goal marker that jumps into place and hands over to its icon.
class TargetBar final : public engine::Component {
public:
    std::function<void()> onAnimComplete;  // kept for the template; nothing calls it

    // After the delay the target jumps to the anchored position; then its child "Anim" is hidden,
    // the origin icon shows with a small pulse and the target hides.
    void ShowJumpAnim(engine::RectTransform* target, engine::Vector2 anchoredPos,
                      engine::GameObject* originIcon, float delay);

    const char* TypeName() const override { return "TargetBar"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};
