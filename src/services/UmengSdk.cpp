#include "services/UmengSdk.h"

#include "engine/Log.h"
#include "services/PlatformServices.h"
#include "services/SDKApiConfig.h"

namespace {
void Send(const std::string& name, const platform::AnalyticsParams& params) {
    if (!UmengSdk::hasInit) return;
    if (platform::Analytics* a = PlatformServices::Instance().analytics())
        a->channel(platform::AnalyticsChannel::Umeng).Send(name, params);
}
}  // namespace

void UmengSdk::Init() {
    if (!hasInit) return;
    SDKApiConfig::EnsureLoaded();
    // The key only names the application to the service; it is no secret, but there is nothing
    // to learn from it in the log either.
    engine::Log::Info("Umeng start, channel GooglePlay");
    started_ = true;
}

void UmengSdk::Event(const std::string& name) {
    if (!hasInit) return;
    engine::Log::Info("Event: " + name);
    Send(name, {});
}

void UmengSdk::Event(const std::string& name, const std::string& paramName, const std::string& paramValue) {
    Send(name, {{paramName, paramValue}});
}

void UmengSdk::Event(const std::string& name, const platform::AnalyticsParams& params) {
    Send(name, params);
}
