#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/analytics/Analytics.h"
#include "state/BoostType.h"

class iCabkll;

// The one entry point through which the game reaches advertising, analytics, vibration, the store
// page and the phone's own part of the application. Main thread only.
class SDKApiToolClass {
public:
    // Set whenever the game itself asks for a full-screen advertisement, so the return from the
    // background it causes shows no app-open advertisement.
    static inline bool isShowedAd = false;

    static SDKApiToolClass& getInstance();

    // Start-up of the services: advertising, analytics, the cloud copy's dependency check.
    void initAdSDK();

    void showInterstitial();
    bool isRewardedAds();
    void showRewardedAds(iCabkll* receiver);
    void showRewardedAds(const std::shared_ptr<iCabkll>& receiver);

    // Analytics.
    void UMEvent_(const std::string& name);
    void UMEvents(const std::string& name, const platform::AnalyticsParams& params);
    void UMStartLevel(int level, int tier);
    void UMFinishLevel(int level, int tier);
    void UMFailLevel(int level, int tier);
    void UMUseBoost(BoostType type, int level, int tier);
    // A rewarded advertisement paid out; the tier is not reported (always 1).
    void UMFirstAdLevel(const std::string& key, int level, int tier);
    void AppsFlyerEvents(const std::string& name, const platform::AnalyticsParams& params = {});
    void LastDiamond();
    static std::string GetLevelFormat(int level, int tier);
    static std::string GetDiamondStr(int diamonds);
    // "foodproof" ... "chance" for the kinds 0 to 9, empty for any other.
    static std::string BoostName(BoostType type);
    // Whole days from the first game to now (local clock).
    static int64_t DaysSinceFirstGame();

    // The phone's part.
    void Vibrate(int64_t milliseconds);
    void toRating(const std::string& storeLink);
    void FacebookAd();
    void ShowNotification(const std::string& appName, const std::string& title, const std::string& content,
                          int32_t delaySeconds, bool repeatDaily);

private:
    SDKApiToolClass() = default;
    void LevelEvent(const char* word, int level, int tier);
};
