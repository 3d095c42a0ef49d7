#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Graphic;
}

// The full-screen cover played before a covered scene change. It lives across scenes, is
// hidden until Show, fades in over `duration` and then runs the completion action, staying
// visible until Hide.
class TransitionView final : public engine::Component {
public:
    static inline engine::Ref<TransitionView> instance;
    static inline std::function<void()> onAnimComplete;

    float duration = 0.35f;  // seconds of the effect, real time
    float factor = 0;        // 0 invisible .. 1 covering the screen
    engine::Ref<engine::Graphic> cover;

    // Stores the action and plays the effect from the start; without an overlay it runs at once.
    // Showing again while shown restarts the effect, and the action still runs.
    static void Show(std::function<void()> done);
    static void Hide();
    // Makes the persistent overlay (a black cover above every canvas) unless one exists.
    static TransitionView* Create();

    const char* TypeName() const override { return "TransitionView"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Restart();
    float elapsed_ = 0;
    bool pending_ = false;
};
