#pragma once
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The three analytics services the game reports to: the main event channel, attribution (only
// the first rewarded advertisement goes there) and the Firebase event channel.
enum class AnalyticsChannel { Umeng = 0, AppsFlyer = 1, Firebase = 2 };
const char* AnalyticsChannelName(AnalyticsChannel channel);  // "umeng", "appsflyer", "firebase"

// Parameter names to values, both plain texts; a name may be empty.
using AnalyticsParams = std::map<std::string, std::string>;

// One channel. Sending never fails visibly. Main thread.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual AnalyticsChannel channel() const = 0;
    virtual void Send(std::string_view name, const AnalyticsParams& params = {}) = 0;
};

// The three channels together.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual AnalyticsSink& channel(AnalyticsChannel c) = 0;
};

}  // namespace platform
