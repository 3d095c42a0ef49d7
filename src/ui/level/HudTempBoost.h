#pragma once
#include <functional>

#include "engine/Component.h"

// The display's box of the advertisement boost: its fly-in, then its timed run once the tier starts.
class HudTempBoost : public engine::Component {
public:
    virtual void CheckTempBoost(std::function<void()> onComplete) = 0;
    virtual void StartTimer() = 0;
};
