#pragma once
// Records with every member changed from its new value; dates that are new at the minimum become
// `now`, the others the minimum.
#include "state/save/AccountData.h"
#include "state/save/GameProgressData.h"
#include "state/save/GiftData.h"
#include "state/save/SettingData.h"
#include "state/save/TimeData.h"

namespace records_test {

AccountData SampleAccountData(engine::DateTime now);
GameProgressData SampleGameProgressData(engine::DateTime now);
TimeData SampleTimeData(engine::DateTime now);
SettingData SampleSettingData(engine::DateTime now);
GiftData SampleGiftData(engine::DateTime now);

}  // namespace records_test
