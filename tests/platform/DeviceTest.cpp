#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/device/DesktopDevice.h"

using namespace platform;

namespace {
struct LogCapture {
    std::vector<std::string> lines;
    engine::Log::Sink previous;
    LogCapture() {
        previous =
            engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { engine::Log::SetSink(previous); }
};
const std::string kStore = "https://store.example.com/app/hotplate";
}  // namespace

TEST(DeviceStorePage, OnlyTheConfiguredHttpsLinkOpens) {
    struct Case {
        std::string configured, asked;
        bool opens;
    };
    const Case cases[] = {
        {kStore, kStore, true},
        {kStore, "https://elsewhere.example.com/", false},
        {kStore, "", false},
        {"http://store.example.com/app", "http://store.example.com/app", false},
        {"https://store.example.com/a b", "https://store.example.com/a b", false},
        {"file:///etc/passwd", "file:///etc/passwd", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        LogCapture log;
        DesktopDevice device({c.configured, false, "xdg-open"});
        device.ToRating(c.asked);
        EXPECT_EQ(device.linksOpened(), c.opens ? 1 : 0);
        EXPECT_EQ(device.AcceptsStoreLink(c.asked), c.opens);
    }
}

TEST(DeviceStorePage, OpenerRunsWithoutAShell) {
    LogCapture log;
    // "true" accepts any argument and does nothing: the spawn path without a browser.
    DesktopDevice device({kStore, true, "true"});
    device.ToRating(kStore);
    EXPECT_EQ(device.linksOpened(), 1);
    DesktopDevice missing({kStore, true, "hotplate-no-such-opener"});
    missing.ToRating(kStore);
    EXPECT_EQ(missing.linksOpened(), 0);
}

TEST(DeviceCalls, VibrateWithoutHardwareAndNotificationsInTheLog) {
    LogCapture log;
    DesktopDevice headless({kStore, false, "xdg-open"});
    EXPECT_TRUE(headless.Vibrate(30));
    DesktopDevice window({kStore, true, "xdg-open"});
    EXPECT_TRUE(window.Vibrate(25)) << "no haptic device is not a failure";
    EXPECT_TRUE(window.Vibrate(-5));
    headless.ShowNotification("Hotplate", "Lunch rush", "Your diner awaits", 3600, true);
    ASSERT_FALSE(log.lines.empty());
    const std::string& last = log.lines.back();
    EXPECT_NE(last.find("Lunch rush"), std::string::npos);
    EXPECT_NE(last.find("3600"), std::string::npos);
    EXPECT_NE(last.find("daily"), std::string::npos);
}
