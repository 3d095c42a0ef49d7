#pragma once
#include <functional>

#include "engine/Component.h"

// The display's row of chosen boosts: their fly-in before the tier starts.
class HudBoostIntro : public engine::Component {
public:
    virtual void CheckShowBoost(std::function<void()> onComplete) = 0;
};
