#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace platform {

// Test double: keeps every event in the order it was sent.
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        AnalyticsChannel channel;
        std::string name;
        AnalyticsParams params;
        bool operator==(const Event&) const = default;
    };

    RecordingAnalytics();
    ~RecordingAnalytics() override;
    AnalyticsSink& channel(AnalyticsChannel c) override;

    const std::vector<Event>& events() const { return events_; }
    // The events of one channel.
    std::vector<Event> On(AnalyticsChannel c) const;
    void Clear() { events_.clear(); }

private:
    class Channel;
    std::vector<Event> events_;
    std::array<std::unique_ptr<Channel>, 3> channels_;
};

}  // namespace platform
