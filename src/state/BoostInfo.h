#pragma once

// The boosts in force in a level run. The member order is the order of the advertisement-boost
// index (0 ultra cooker ... 4 auto-feed).
struct BoostInfo {
    bool isUltraCookerOn = false;
    bool isDoublePriceOn = false;
    bool isInstantCookOn = false;
    bool isComboTwistOn = false;
    bool isAutoFeedOn = false;

    bool operator==(const BoostInfo&) const = default;
};
