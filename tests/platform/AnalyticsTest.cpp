#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/testing/Harness.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/analytics/RecordingAnalytics.h"

using namespace platform;
using engine::testing::Harness;

namespace {
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}
}  // namespace

TEST(AnalyticsJsonLines, EachEventIsOneLineWithTimeChannelNameAndParams) {
    Harness h;
    h.clock().Set(engine::DateTime::FromCivil(2026, 6, 1, 10, 0, 5).AddSeconds(0.25));
    JsonLinesAnalytics analytics(h.clock());
    EXPECT_EQ(analytics.file(), h.dataDir() / "analytics.jsonl");

    analytics.channel(AnalyticsChannel::Umeng).Send("level-1-1000", {{"start", "level 12-2"}});
    analytics.channel(AnalyticsChannel::AppsFlyer).Send("first_ad_impression", {{"ad_win", "level 3-1"}});
    analytics.channel(AnalyticsChannel::Firebase).Send("Test");
    // An empty parameter name is a real case (the streak events use it).
    analytics.channel(AnalyticsChannel::Umeng).Send("streak_fail_win", {{"", "4"}});

    auto lines = ReadLines(analytics.file());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time":"2026-06-01T10:00:05.250","channel":"umeng",
        "name":"level-1-1000","params":{"start":"level 12-2"}})"));
    EXPECT_EQ(lines[1]["channel"], "appsflyer");
    EXPECT_EQ(lines[1]["params"], nlohmann::json({{"ad_win", "level 3-1"}}));
    EXPECT_EQ(lines[2]["channel"], "firebase");
    EXPECT_EQ(lines[2]["params"], nlohmann::json::object());
    EXPECT_EQ(lines[3]["params"], nlohmann::json({{"", "4"}}));
}

TEST(AnalyticsJsonLines, AppendsAcrossRunsAndSurvivesBrokenText) {
    Harness h;
    {
        JsonLinesAnalytics first(h.clock());
        first.channel(AnalyticsChannel::Umeng).Send("振动", {{"key", "value"}});
    }
    JsonLinesAnalytics second(h.clock());
    second.channel(AnalyticsChannel::Umeng).Send("broken\xff", {{"k", "\xc3"}});
    auto lines = ReadLines(second.file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "振动");
    EXPECT_TRUE(lines[1]["name"].get<std::string>().starts_with("broken"));
}

TEST(AnalyticsJsonLines, UnwritableLogIsSilent) {
    Harness h;
    // A folder where the file should be: opening fails, sending goes on without effect.
    std::filesystem::create_directories(h.dataDir() / "analytics.jsonl");
    JsonLinesAnalytics analytics(h.clock());
    analytics.channel(AnalyticsChannel::Umeng).Send("a");
    analytics.channel(AnalyticsChannel::Umeng).Send("b");
    EXPECT_TRUE(std::filesystem::is_directory(h.dataDir() / "analytics.jsonl"));
}

TEST(AnalyticsRecording, KeepsOrderAndChannel) {
    RecordingAnalytics rec;
    rec.channel(AnalyticsChannel::Umeng).Send("a", {{"x", "1"}});
    rec.channel(AnalyticsChannel::Firebase).Send("b");
    rec.channel(AnalyticsChannel::Umeng).Send("c");
    using E = RecordingAnalytics::Event;
    EXPECT_EQ(rec.events(), (std::vector<E>{{AnalyticsChannel::Umeng, "a", {{"x", "1"}}},
                                            {AnalyticsChannel::Firebase, "b", {}},
                                            {AnalyticsChannel::Umeng, "c", {}}}));
    EXPECT_EQ(rec.On(AnalyticsChannel::Umeng).size(), 2u);
    EXPECT_TRUE(rec.On(AnalyticsChannel::AppsFlyer).empty());
    EXPECT_EQ(rec.channel(AnalyticsChannel::AppsFlyer).channel(), AnalyticsChannel::AppsFlyer);
}
