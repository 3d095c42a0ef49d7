#pragma once
#include <string>
#include <vector>

namespace engine {
class Settings;
}

// Deployment settings of the services: advertisement units, the analytics key, the store link and
// the cloud address. Read from the settings once, when first used; tests may set them directly.
class SDKApiConfig {
public:
    static inline std::string AndroidRewardedAdID_1;
    static inline std::vector<std::string> AndroidRewardedAdIDs;
    static inline std::string AndroidInterstitialID;
    static inline std::vector<std::string> AndroidInterstitialIDs;
    // One flag per rewarded slot: a load request is running.
    static inline std::vector<bool> IsRewardedAdLoading;
    // The app-open unit has a setting of its own; without one it shares the rewarded unit.
    static inline std::string AppOpenAdID;
    static inline std::string UmengAppKey;
    static inline std::string StoreLink;
    static inline std::string CloudUrl;
    static inline double CloudTimeoutSeconds = 10;
    // Personalised advertising only with the player's consent, never assumed.
    static inline bool PersonalizedAdsConsent = false;

    // Reads the game's settings unless done already.
    static void EnsureLoaded();
    // Reads these settings (again), and sizes the slot lists to the units.
    static void Load(const engine::Settings& settings);
    // Sets the unit ids without any settings file (tests).
    static void SetUnits(std::string rewarded, std::string interstitial, std::string appOpen = {});

private:
    static void Resize();
    static inline bool loaded_ = false;
};
