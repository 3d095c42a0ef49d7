/*
 * Stands in for the phone during tests by turning each call into one line of text appended to
 * calls, so a test can compare both what was asked and in which order. Nothing reaches a real
 * device.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace platform {

// Test double: every call as a line ("Vibrate 30", "ToRating https://...",
// "ShowNotification app|title|content|60|1", "ShowAdIfAvailable 1 0", "LoadAds").
class RecordingDevice final : public Device {
public:
    std::vector<std::string> calls;
    // Only changes what Vibrate returns; the call is recorded either way.
    bool vibrateFails = false;

    bool Vibrate(int64_t milliseconds) override {
        calls.push_back("Vibrate " + std::to_string(milliseconds));
        return !vibrateFails;
    }
    void ToRating(const std::string& storeLink) override { calls.push_back("ToRating " + storeLink); }
    void LoadAds() override { calls.push_back("LoadAds"); }
    void ShowNotification(const std::string& appName, const std::string& title, const std::string& content,
                          int32_t delaySeconds, bool repeatDaily) override {
        calls.push_back("ShowNotification " + appName + "|" + title + "|" + content + "|" +
                        std::to_string(delaySeconds) + "|" + (repeatDaily ? "1" : "0"));
    }
    void ShowAdIfAvailable(bool isAdOpen, bool isRemoveAd) override {
        // The explicit std::string is needed because two character pointers cannot be joined with
        // +.
        calls.push_back(std::string("ShowAdIfAvailable ") + (isAdOpen ? "1" : "0") + " " +
                        (isRemoveAd ? "1" : "0"));
    }
};

}  // namespace platform
