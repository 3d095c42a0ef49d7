#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/input/PointerEvents.h"

// A full-screen layer of the tutorial overlay that passes a gesture through to the one object it
// points at, and counts repeated presses on it (the taps that throw food away).
class EventPermeate final : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerClickHandler {
public:
    static constexpr float ResetDuration = 0.5f;
    static constexpr int kDefaultPressCount = 2;

    // How many presses make a throw-away: the player's setting, which lives above this layer, so
    // the game's start-up hands over where to read it. Null goes back to the default.
    static void SetPressCountSource(std::function<int()> source);
    static int PressCount();

    engine::Ref<engine::GameObject> target;
    std::function<void()> onPointDownTarget;
    std::function<void()> onPointUpTarget;
    std::function<void()> onClickTarget;
    std::function<void()> onDoubleClickTarget;
    int currClickCount = 0;
    float currDuration = 0;

    const char* TypeName() const override { return "EventPermeate"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override {
        target.Remap(map);
        pressed_.Remap(map);
    }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void Reset();

protected:
    void Update() override;

private:
    static std::function<int()>& PressCountSource();

    // The object a press went through to: its release and click follow it there even when the
    // step that let the press through has ended on it (buttons act on the click).
    engine::Ref<engine::GameObject> pressed_;

    // Delivers the event to target when target itself is under the pointer.
    template <class H>
    bool PassEvent(engine::PointerEventData& e, void (H::*method)(engine::PointerEventData&),
                   engine::GameObject* goal);
};
