/*
 * Events from the three channel objects end up in one log file. A channel holds only its identity
 * and a reference to its owner, so sending through it leads to the owner's Write, which stamps the
 * time, builds the line and flushes it. The file is opened by the first event, not by the
 * constructor, and a failed opening turns later events into no-ops.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace platform {

const char* AnalyticsChannelName(AnalyticsChannel channel) {
    switch (channel) {
        case AnalyticsChannel::Umeng:
            return "umeng";
        case AnalyticsChannel::AppsFlyer:
            return "appsflyer";
        case AnalyticsChannel::Firebase:
            return "firebase";
    }
    return "unknown";
}

// Owned by the analytics object it refers back to, so a reference obtained from channel() is valid
// only as long as that object lives.
class JsonLinesAnalytics::Channel final : public AnalyticsSink {
public:
    Channel(JsonLinesAnalytics& owner, AnalyticsChannel c) : owner_(owner), channel_(c) {}
    AnalyticsChannel channel() const override { return channel_; }
    void Send(std::string_view name, const AnalyticsParams& params) override {
        owner_.Write(channel_, name, params);
    }

private:
    JsonLinesAnalytics& owner_;
    AnalyticsChannel channel_;
};

namespace {
std::string IsoTime(engine::DateTime t) {
    int y, mo, d, h, mi, s;
    t.ToCivil(y, mo, d, h, mi, s);
    // Milliseconds are the ticks left over within the second, at 10'000 ticks each: a remainder of
    // 1,234,567 gives .123.
    int ms = static_cast<int>((t.ticks % engine::DateTime::kTicksPerSecond) / 10'000);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", y, mo, d, h, mi, s, ms);
    return buf;
}
}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const engine::Clock& clock, std::filesystem::path file)
    : clock_(clock), file_(std::move(file)) {
    // Slot i holds the channel whose enum value is i; channel() indexes by that value.
    for (int i = 0; i < 3; ++i)
        channels_[i] = std::make_unique<Channel>(*this, static_cast<AnalyticsChannel>(i));
}

// Defined here because Channel must be a complete type when the unique_ptr array is destroyed.
JsonLinesAnalytics::~JsonLinesAnalytics() = default;

std::filesystem::path JsonLinesAnalytics::DefaultPath() {
    return engine::Paths::PersistentDataPath() / "analytics.jsonl";
}

AnalyticsSink& JsonLinesAnalytics::channel(AnalyticsChannel c) {
    // at() throws std::out_of_range for a value outside the enum.
    return *channels_.at(static_cast<size_t>(c));
}

void JsonLinesAnalytics::Write(AnalyticsChannel channel, std::string_view name,
                               const AnalyticsParams& params) {
    if (failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        // The error code is not looked at: without the directory the opening below fails and is
        // handled there.
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        out_.open(file_, std::ios::app | std::ios::binary);
        if (!out_) {
            // Said once: the game goes on without analytics.
            failed_ = true;
            engine::Log::Warning("analytics log cannot be opened: " + file_.string());
            return;
        }
    }
    // params starts as an empty object, so an event without parameters is written with {} and not
    // null.
    nlohmann::json line = {{"time", IsoTime(clock_.Now())},
                           {"channel", AnalyticsChannelName(channel)},
                           {"name", std::string(name)},
                           {"params", nlohmann::json::object()}};
    for (const auto& [k, v] : params) line["params"][k] = v;
    // Texts from the game are meant to be UTF-8; a broken one is repaired rather than thrown on.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace platform
