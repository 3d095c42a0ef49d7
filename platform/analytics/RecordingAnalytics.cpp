/*
 * Events are collected in memory: the channel objects append to one shared vector, which keeps the
 * order between channels, and On filters that vector by channel.
 */
#include "platform/analytics/RecordingAnalytics.h"

namespace platform {

class RecordingAnalytics::Channel final : public AnalyticsSink {
public:
    Channel(std::vector<Event>& events, AnalyticsChannel c) : events_(events), channel_(c) {}
    AnalyticsChannel channel() const override { return channel_; }
    void Send(std::string_view name, const AnalyticsParams& params) override {
        events_.push_back({channel_, std::string(name), params});
    }

private:
    // The owner's own vector, not a copy, so Clear() empties what the channels go on filling.
    std::vector<Event>& events_;
    AnalyticsChannel channel_;
};

RecordingAnalytics::RecordingAnalytics() {
    for (int i = 0; i < 3; ++i)
        channels_[i] = std::make_unique<Channel>(events_, static_cast<AnalyticsChannel>(i));
}

RecordingAnalytics::~RecordingAnalytics() = default;

AnalyticsSink& RecordingAnalytics::channel(AnalyticsChannel c) {
    return *channels_.at(static_cast<size_t>(c));
}

// Returns copies, so the result stays usable after Clear() or further events.
std::vector<RecordingAnalytics::Event> RecordingAnalytics::On(AnalyticsChannel c) const {
    std::vector<Event> out;
    for (const auto& e : events_)
        if (e.channel == c) out.push_back(e);
    return out;
}

}  // namespace platform
