#pragma once
#include <string>

#include "platform/analytics/Analytics.h"

// The main analytics channel. Sends only while hasInit is set.
class UmengSdk {
public:
    static inline bool hasInit = true;

    // Starts the channel with the application key and the channel name "GooglePlay".
    static void Init();
    static bool started() { return started_; }

    static void Event(const std::string& name);
    static void Event(const std::string& name, const std::string& paramName, const std::string& paramValue);
    static void Event(const std::string& name, const platform::AnalyticsParams& params);

    // Forgets the started channel (the platform layer dropping its wrappers).
    static void Reset() {
        hasInit = true;
        started_ = false;
    }

private:
    static inline bool started_ = false;
};
