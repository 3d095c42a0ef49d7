#pragma once
#include <string>

#include "platform/device/Device.h"

struct _SDL_Haptic;

namespace platform {

struct DeviceConfig {
    // The only link ToRating opens; https only.
    std::string storeLink;
    // False (headless runs, tests): links and haptics are only logged.
    bool interactive = true;
    std::string opener = "xdg-open";
};

// The desktop: vibration through an SDL haptic device when one is present, the store page in
// the system browser, notifications in the log.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DeviceConfig config);
    ~DesktopDevice() override;

    bool Vibrate(int64_t milliseconds) override;
    void ToRating(const std::string& storeLink) override;
    void LoadAds() override;
    void ShowNotification(const std::string& appName, const std::string& title, const std::string& content,
                          int32_t delaySeconds, bool repeatDaily) override;
    void ShowAdIfAvailable(bool isAdOpen, bool isRemoveAd) override;

    // Whether ToRating would open this link.
    bool AcceptsStoreLink(const std::string& link) const;
    int linksOpened() const { return linksOpened_; }

private:
    bool OpenHaptic();

    DeviceConfig config_;
    _SDL_Haptic* haptic_ = nullptr;
    bool hapticTried_ = false;
    bool hapticSubsystem_ = false;
    int linksOpened_ = 0;
};

}  // namespace platform
