#pragma once
#include <cstdint>
#include <string>

namespace platform {

// The calls the game makes into the phone's own part of the application. Main thread.
class Device {
public:
    virtual ~Device() = default;
    // False only when the device failed at it; no vibration motor is not a failure.
    virtual bool Vibrate(int64_t milliseconds) = 0;
    // Opens the store page of the game; the link must be the configured https store link.
    virtual void ToRating(const std::string& storeLink) = 0;
    virtual void LoadAds() = 0;
    virtual void ShowNotification(const std::string& appName, const std::string& title,
                                  const std::string& content, int32_t delaySeconds, bool repeatDaily) = 0;
    // A full-screen advertisement opens (true) or has closed (false).
    virtual void ShowAdIfAvailable(bool isAdOpen, bool isRemoveAd) = 0;
};

}  // namespace platform
