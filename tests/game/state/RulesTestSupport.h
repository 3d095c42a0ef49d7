#pragma once
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/testing/Harness.h"
#include "state/RecordAnalytics.h"

// Records what the record rules report, in place of the analytics sinks, as "name|param|value"
// and "finish level/tier".
class AnalyticsRecorder {
public:
    AnalyticsRecorder() : saved_(RecordAnalytics::sinks()) {
        RecordAnalytics::sinks().event = [this](const std::string& n, const std::string& p,
                                                const std::string& v) {
            reports.push_back(n + "|" + p + "|" + v);
        };
        RecordAnalytics::sinks().finishLevel = [this](int level, int tier) {
            reports.push_back("finish " + std::to_string(level) + "/" + std::to_string(tier));
        };
    }
    ~AnalyticsRecorder() { RecordAnalytics::sinks() = saved_; }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    std::vector<std::string> reports;

private:
    RecordAnalytics::Sinks saved_;
};

// A runtime with a fake clock and a seeded random source for the record rules, and the
// analytics recorder.
class RulesWorld {
public:
    explicit RulesWorld(uint64_t seed = 1) : harness(seed) {}

    engine::FakeClock& clock() { return harness.clock(); }
    engine::DateTime Now() { return harness.clock().Now(); }
    void SetHours(engine::DateTime start, double hours) { clock().Set(start.AddSeconds(hours * 3600.0)); }

    engine::testing::Harness harness;
    AnalyticsRecorder recorder;
    std::vector<std::string>& reports = recorder.reports;
};
