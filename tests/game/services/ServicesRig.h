#pragma once
#include <string>
#include <vector>

#include "MyFramework/MonoMgr.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/state/GameManagerTestSupport.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/cloud/MemoryCloudDatabase.h"
#include "platform/device/RecordingDevice.h"
#include "platform/login/ScriptedLogin.h"
#include "services/ApplicationLifecycle.h"
#include "services/PlatformServices.h"
#include "services/SDKApiConfig.h"
#include "services/SDKApiToolClass.h"
#include "state/SaveManager.h"

// The running game (fixture configuration, fresh data folder) with every platform service
// replaced by its test double. The advertisement units: "rw" rewarded, "it" interstitial, "ao"
// app-open.
class ServicesRig {
public:
    struct Options {
        bool withCloud = true;
        // The host's start, pause and quit handling attached before the game starts, as the
        // game's start-up does.
        bool lifecycle = false;
    };
    ServicesRig() : ServicesRig(Options{}) {}
    explicit ServicesRig(Options o) {
        const bool withCloud = o.withCloud;
        SDKApiConfig::SetUnits("rw", "it", "ao");
        SDKApiConfig::PersonalizedAdsConsent = false;
        PlatformServices::Instance().Install(
            {&ads, &analytics, &login, withCloud ? &cloud : nullptr, &device});
        if (o.lifecycle) {
            ApplicationLifecycle::Install();
            MonoMgr::Instance().controller();
        }
        game.gm.Init();
    }
    ~ServicesRig() {
        PlatformServices::Instance().Reset();
        MonoMgr& mono = MonoMgr::Instance();
        mono.onApplicationStart = nullptr;
        mono.onApplicationPause = nullptr;
        mono.onApplicationQuit = nullptr;
    }
    ServicesRig(const ServicesRig&) = delete;
    ServicesRig& operator=(const ServicesRig&) = delete;

    engine::testing::Harness& harness() { return game.harness; }
    SaveManager& save() { return game.gm.SaveManager(); }
    void Step(int frames = 1) { game.harness.Step(frames); }

    // Names (and parameters) of the events one channel received, as "name {k=v,...}".
    std::vector<std::string> Events(platform::AnalyticsChannel c) const {
        std::vector<std::string> out;
        for (const auto& e : analytics.On(c)) {
            std::string s = e.name;
            if (!e.params.empty()) {
                s += " {";
                bool first = true;
                for (const auto& [k, v] : e.params) {
                    s += (first ? "" : ",") + k + "=" + v;
                    first = false;
                }
                s += "}";
            }
            out.push_back(s);
        }
        return out;
    }
    std::vector<std::string> Umeng() const { return Events(platform::AnalyticsChannel::Umeng); }

    // The advertisement network started, with the rewarded advertisement loaded.
    void ReadyAdvertisement() {
        SDKApiToolClass::getInstance().initAdSDK();
        ads.FinishInitialize();
        Step();
        ads.FinishLoad(0);
        Step();
    }
    // The records as the save files hold them.
    template <class F>
    auto FromFiles(F read) {
        SaveManager fresh;
        return read(fresh);
    }

    fwtest::LogCapture log{false};
    GameStart game;
    platform::RecordingAnalytics analytics;
    platform::ScriptedAdNetwork ads{game.harness.runtime()};
    platform::ScriptedLogin login{game.harness.runtime()};
    platform::MemoryCloudDatabase cloud{game.harness.runtime()};
    platform::RecordingDevice device;
};
