#pragma once
#include <functional>
#include <memory>

#include "MyFramework/SingletonBase.h"
#include "engine/Clock.h"
#include "platform/ads/AdNetwork.h"

// The advertisement shown when the application comes back from the background. One loaded at a
// time; it counts as stale 4 hours after it was loaded and is then neither shown nor replaced
// until the next load.
class AppOpenAdManager : public SingletonBase<AppOpenAdManager> {
public:
    static constexpr double kMaxAgeHours = 4.0;

    // The loaded advertisement, or none.
    std::unique_ptr<platform::AdUnit> ad;
    bool isShowingAd = false;
    engine::DateTime loadTime{};

    bool IsAdAvailable() const;
    void LoadAd();
    void ShowAdIfAvailable();

    // The clock the age is measured on. The device clock has no time zone, so it stands for
    // UTC; tests move it.
    std::function<engine::DateTime()> utcNow;
    engine::DateTime UtcNow() const;

    // Forgets the advertisement and any running load (the services are being replaced).
    void Reset();

private:
    void OnLoaded();
    void OnDismissed(bool shown);
    void OnShowFailed(const std::string& error);

    // The request of LoadAd until it answers; a success moves it to `ad`.
    std::unique_ptr<platform::AdUnit> loading_;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};
