/*
 * Fills the static settings from the engine's settings or directly through SetUnits. Both end in
 * Resize, which rebuilds the slot lists and marks the configuration as loaded, so a later
 * EnsureLoaded does not overwrite it.
 */
#include "services/SDKApiConfig.h"

#include "engine/assets/Settings.h"

void SDKApiConfig::EnsureLoaded() {
    if (!loaded_) Load(engine::Settings::Instance());
}

void SDKApiConfig::Load(const engine::Settings& s) {
    AndroidRewardedAdID_1 = s.GetString("ads.rewardedUnitId");
    AndroidInterstitialID = s.GetString("ads.interstitialUnitId");
    AppOpenAdID = s.GetString("ads.appOpenUnitId", AndroidRewardedAdID_1);
    // Covers a setting that is present but empty, which then shares the rewarded unit too.
    if (AppOpenAdID.empty()) AppOpenAdID = AndroidRewardedAdID_1;
    PersonalizedAdsConsent = s.GetBool("ads.personalizedConsent", false);
    UmengAppKey = s.GetString("analytics.appKey");
    StoreLink = s.GetString("store.url");
    CloudUrl = s.GetString("cloud.url");
    CloudTimeoutSeconds = s.GetFloat("cloud.timeoutSeconds", 10);
    Resize();
}

void SDKApiConfig::SetUnits(std::string rewarded, std::string interstitial, std::string appOpen) {
    AndroidRewardedAdID_1 = std::move(rewarded);
    AndroidInterstitialID = std::move(interstitial);
    // The rewarded id has to be assigned before this line, since the fallback copies it.
    AppOpenAdID = appOpen.empty() ? AndroidRewardedAdID_1 : std::move(appOpen);
    Resize();
}

void SDKApiConfig::Resize() {
    AndroidRewardedAdIDs = {AndroidRewardedAdID_1};
    AndroidInterstitialIDs = {AndroidInterstitialID, AndroidInterstitialID, AndroidInterstitialID};
    IsRewardedAdLoading.assign(AndroidRewardedAdIDs.size(), false);
    loaded_ = true;
}
