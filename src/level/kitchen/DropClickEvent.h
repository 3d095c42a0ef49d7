#pragma once
#include <functional>

#include "engine/Component.h"

class MechineBase;

// Counts quick taps: each must follow the last within ResetDuration, on frame time (the level's
// pause does not stop the window).
struct DropTapWindow {
    static constexpr float ResetDuration = 0.5f;
    int currClickCount = 0;
    float currDuration = 0;
    // One more tap; true when the player's setting of taps is reached.
    bool Add();
    void Reset() { currClickCount = 0, currDuration = 0; }
    void Tick(float dt);
};

// Throws burnt food off a cooking machine after the setting's number of quick taps.
class DropClickEvent : public engine::Component {
public:
    MechineBase* _mechine = nullptr;
    DropTapWindow window;

    virtual void OnClick();
    void AddClickCount();
    void Reset() { window.Reset(); }

    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "DropClickEvent"; }
};

// Throws a refused dish off a plate after the setting's number of quick refusals.
class PlateDropCheck : public engine::Component {
public:
    std::function<void()> onDropHandle;
    DropTapWindow window;

    void AddClickCount();
    void Reset() { window.Reset(); }
    void Update() override;
    const char* TypeName() const override { return "PlateDropCheck"; }
};

// The trash sounds of a throw-away: the trigger now, the lid 0.5 s later.
void PlayTrashSounds(engine::Component& from);
