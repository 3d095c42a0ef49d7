#pragma once
#include <functional>
#include <string>

// Where the record rules send their analytics: the services facade (SDKApiToolClass), unless a
// sink is put in its place (tests record through it).
class RecordAnalytics {
public:
    struct Sinks {
        // A named event with one parameter (name and value may each be empty).
        std::function<void(const std::string& name, const std::string& param, const std::string& value)>
            event;
        // A won tier, level and tier counted from 1.
        std::function<void(int level, int tier)> finishLevel;
    };

    static Sinks& sinks();

    static void Event(const std::string& name, const std::string& param, const std::string& value);
    static void FinishLevel(int level, int tier);
};
