#pragma once
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/analytics/Analytics.h"

namespace engine {
class Clock;
}

namespace platform {

// The desktop analytics: every event becomes one JSON line
//   {"time":"2026-06-01T10:00:00.000","channel":"umeng","name":"...","params":{...}}
// appended to a log file (by default analytics.jsonl in the data directory). Lines are flushed
// one by one so a crash loses nothing already sent.
class JsonLinesAnalytics final : public Analytics {
public:
    // The clock stamps the events; it must outlive this object.
    explicit JsonLinesAnalytics(const engine::Clock& clock, std::filesystem::path file = DefaultPath());
    ~JsonLinesAnalytics() override;

    static std::filesystem::path DefaultPath();
    AnalyticsSink& channel(AnalyticsChannel c) override;
    const std::filesystem::path& file() const { return file_; }

private:
    class Channel;
    void Write(AnalyticsChannel channel, std::string_view name, const AnalyticsParams& params);

    const engine::Clock& clock_;
    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;
    std::array<std::unique_ptr<Channel>, 3> channels_;
};

}  // namespace platform
