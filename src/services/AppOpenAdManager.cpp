/*
 * Keeps one advertisement in hand for the return to the foreground. LoadAd requests into loading_,
 * a success moves the unit to ad with a time stamp, and ShowAdIfAvailable shows it while it is
 * fresh. Once closed or failed to show, it is dropped and the next load starts. A failed load ends
 * this cycle until LoadAd is called again.
 */
#include "services/AppOpenAdManager.h"

#include <cstdio>

#include "engine/Log.h"
#include "platform/ads/AdNetwork.h"
#include "services/PlatformServices.h"
#include "services/SDKApiConfig.h"
#include "state/save/RecordClock.h"

engine::DateTime AppOpenAdManager::UtcNow() const {
    return utcNow ? utcNow() : RecordClock::Now();
}

bool AppOpenAdManager::IsAdAvailable() const {
    if (!ad) return false;
    // Loaded at 08:00, the advertisement is 3.5 hours old at 11:30 and counts as available; at
    // 12:00 the age is 4.0 and it no longer does.
    const double hours = static_cast<double>(UtcNow().ticks - loadTime.ticks) /
                         static_cast<double>(3600 * engine::DateTime::kTicksPerSecond);
    return hours < kMaxAgeHours;
}

void AppOpenAdManager::LoadAd() {
    platform::AdNetwork* net = PlatformServices::Instance().ads();
    if (!net) return;
    SDKApiConfig::EnsureLoaded();
    // Only generation_ owns the counter, so replacing it in Reset expires this pointer and the
    // callbacks fall silent.
    std::weak_ptr<int> gen = generation_;
    auto live = [gen] { return !gen.expired(); };
    platform::AdCallbacks cb;
    cb.loaded = [this, live] {
        if (live()) OnLoaded();
    };
    cb.loadFailed = [this, live](const std::string& error) {
        if (!live()) return;
        engine::Log::Info("Failed to load the ad. (reason: " + error + ")");
        loading_.reset();
    };
    cb.opened = [this, live] {
        if (!live()) return;
        engine::Log::Info("Displayed app open ad");
        isShowingAd = true;
    };
    cb.showFailed = [this, live](const std::string& error) {
        if (live()) OnShowFailed(error);
    };
    cb.closed = [this, live](bool shown) {
        if (live()) OnDismissed(shown);
    };
    cb.impression = [live] {
        if (live()) engine::Log::Info("Recorded ad impression");
    };
    cb.paid = [live](const std::string& currency, int64_t valueMicros) {
        if (live())
            engine::Log::Info("Received paid event. (currency: " + currency +
                              ", value: " + std::to_string(valueMicros));
    };
    // A newer request replaces one still running; the loaded advertisement stays until it answers.
    loading_ = net->CreateUnit(platform::AdKind::AppOpen, SDKApiConfig::AppOpenAdID, std::move(cb));
    loading_->Load();
}

void AppOpenAdManager::OnLoaded() {
    // The unit changes owner but lives on, and its callbacks go on to serve the show.
    ad = std::move(loading_);
    loadTime = UtcNow();
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable() || isShowingAd) return;
    // Showing from the call on: the SDK says "opened" a frame later, and a second return to the
    // foreground before then must not show (and so drop) the advertisement on screen.
    isShowingAd = true;
    ad->Show();
}

void AppOpenAdManager::OnDismissed(bool shown) {
    // A failed show was handled by OnShowFailed.
    if (!shown) return;
    engine::Log::Info("Closed app open ad");
    isShowingAd = false;
    ad.reset();
    LoadAd();
}

void AppOpenAdManager::OnShowFailed(const std::string& error) {
    engine::Log::Info("Failed to present the ad (reason: " + error + ")");
    // ShowAdIfAvailable raised this before calling Show; left up, it would block later shows.
    isShowingAd = false;
    ad.reset();
    LoadAd();
}

void AppOpenAdManager::Reset() {
    // Replaced before the units go, so an answer during their destruction is ignored.
    generation_ = std::make_shared<int>(0);
    ad.reset();
    loading_.reset();
    isShowingAd = false;
    loadTime = {};
}
