#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
}

// The short notice that the progress could not be saved: a bar at the top of the screen, above
// every scene and popup, that lets pointers through and fades away after a few seconds. Shown
// again by the next failure.
class SaveNotice final : public engine::Component {
public:
    static constexpr float kSeconds = 4;
    static constexpr const char* kTextKey = "save_failed";

    const char* TypeName() const override { return "SaveNotice"; }

    // Shows the notice (or keeps it up longer); nothing without a running game.
    static void Show();
    static bool IsShowing() { return static_cast<bool>(instance_); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SaveNotice> instance_;
    engine::Ref<engine::CanvasGroup> group_;
    float left_ = kSeconds;
};
