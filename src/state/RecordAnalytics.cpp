/*
 * Sends record events and won tiers to a sink when one is set, else to SDKApiToolClass; each kind
 * is decided on its own at the time of the call.
 */
#include "state/RecordAnalytics.h"

#include "services/SDKApiToolClass.h"

RecordAnalytics::Sinks& RecordAnalytics::sinks() {
    static Sinks s;
    return s;
}

void RecordAnalytics::Event(const std::string& name, const std::string& param, const std::string& value) {
    if (sinks().event)
        sinks().event(name, param, value);
    else
        SDKApiToolClass::getInstance().UMEvents(name, {{param, value}});
}

void RecordAnalytics::FinishLevel(int level, int tier) {
    if (sinks().finishLevel)
        sinks().finishLevel(level, tier);
    else
        SDKApiToolClass::getInstance().UMFinishLevel(level, tier);
}
