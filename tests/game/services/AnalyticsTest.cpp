/*
 * Checks which analytics events and device calls SDKApiToolClass sends, comparing them as text
 * with the rig's recorded lists. The outcome depends on the save data, the simulated calendar and
 * the on or off state of each channel, so the tests set these before calling. Most comparisons
 * cover the whole list in order, so an extra or misplaced event fails as well as a missing one.
 * The Umeng switch is static and has to be put back by the test that turns it off.
 */
#include <gtest/gtest.h>

#include "game/services/ServicesRig.h"
#include "services/FirebaseManager.h"
#include "services/SDKApiToolClass.h"
#include "services/UmengSdk.h"

namespace {

using Calls = std::vector<std::string>;
SDKApiToolClass& Sdk() {
    return SDKApiToolClass::getInstance();
}

TEST(Analytics, DiamondBucketsAtTheirBoundaries) {
    // Upper bounds belong to their bucket: 10 is still "gem0-10" and 11 starts the next. Negative
    // amounts fall into the first bucket, and "gem5000+" begins at 5001.
    const std::pair<int, const char*> cases[] = {
        {-5, "gem0-10"},        {0, "gem0-10"},         {10, "gem0-10"},        {11, "gem11-20"},
        {20, "gem11-20"},       {21, "gem21-50"},       {50, "gem21-50"},       {51, "gem51-100"},
        {100, "gem51-100"},     {101, "gem101-200"},    {200, "gem101-200"},    {201, "gem201-500"},
        {500, "gem201-500"},    {501, "gem501-1000"},   {1000, "gem501-1000"},  {1001, "gem1001-2000"},
        {2000, "gem1001-2000"}, {2001, "gem2001-5000"}, {5000, "gem2001-5000"}, {5001, "gem5000+"},
    };
    for (auto [g, bucket] : cases) EXPECT_EQ(SDKApiToolClass::GetDiamondStr(g), bucket) << g;
}

TEST(Analytics, LevelEventsByLevelAndGoldPass) {
    struct Case {
        int level;
        bool goldPass;  // bought and first
        Calls events;
    };
    // 1000 is the last level that is reported. With the gold pass, its own event goes out ahead of
    // the level event.
    const Case cases[] = {
        {12, false, {"level-1-1000 {start=level 12-2}"}},
        {1000, false, {"level-1-1000 {start=level 1000-2}"}},
        {1001, false, {}},
        {5, true, {"goldenpass_purchase {level 5-2=start}", "level-1-1000 {start=level 5-2}"}},
    };
    for (const Case& c : cases) {
        // A rig per case, so that each starts with an empty event list and no season data.
        ServicesRig rig;
        if (c.goldPass) {
            // seasonData is optional and must be created before its members can be set.
            rig.save().GiftData.seasonData.emplace();
            rig.save().GiftData.seasonData->buyGoldPass = true;
            rig.save().GiftData.seasonData->isFirst = true;
        }
        Sdk().UMStartLevel(c.level, 2);
        EXPECT_EQ(rig.Umeng(), c.events) << c.level;
    }
    ServicesRig rig;
    Sdk().UMFinishLevel(3, 1);
    Sdk().UMFailLevel(3, 2);
    EXPECT_EQ(rig.Umeng(), (Calls{"level-1-1000 {win=level 3-1}", "level-1-1000 {fail=level 3-2}"}));
}

TEST(Analytics, BoostNamesForTheTenKindsAndNothingElse) {
    ServicesRig rig;
    const char* names[] = {"foodproof", "fastcook", "doublesales", "freezer", "cookhelper",
                           "cake",      "candy",    "customers",   "time",    "chance"};
    // Runs to 10, one past the last name. That extra kind must send nothing, so eleven calls give
    // ten events.
    for (int i = 0; i <= 10; ++i) Sdk().UMUseBoost(static_cast<BoostType>(i), 7, 3);
    Calls expected;
    for (const char* n : names) expected.push_back(std::string("boost_use {") + n + "=level 7-3}");
    EXPECT_EQ(rig.Umeng(), expected);
}

TEST(Analytics, FirstRewardedAdOnceEverAlsoAfterARestart) {
    ServicesRig rig;
    // Firebase needs its check to finish in a frame; events sent before that would be missing from
    // its list.
    FirebaseManager::initFirebase();
    rig.Step();
    Sdk().UMFirstAdLevel("ad_win", 4, 3);
    EXPECT_EQ(rig.Umeng(), (Calls{"all_ad_level {ad_win=level 4-1}", "ad_win {level=level 4-1}",
                                  "ad_user_start {day0=ad_win}", "first_ad_level {ad_win=level 4-1}"}));
    EXPECT_EQ(rig.Events(platform::AnalyticsChannel::Firebase),
              (Calls{"first_ad_impression {ad_win=level 4-1}"}));
    EXPECT_EQ(rig.Events(platform::AnalyticsChannel::AppsFlyer),
              (Calls{"first_ad_impression {ad_win=level 4-1}"}));
    EXPECT_TRUE(rig.save().TimeData.isFirstAd);

    // The flag must reach the files before the reset, or Init would load progress that has never
    // seen an advertisement.
    rig.save().SaveGameData();
    rig.game.gm.Reset();
    rig.game.gm.Init();  // the same data folder: a restart
    // Leaves only what is sent after the restart in the lists below.
    rig.analytics.Clear();
    Sdk().UMFirstAdLevel("ad_win", 4, 1);
    // The same events as before except first_ad_level, which the saved flag now holds back.
    EXPECT_EQ(rig.Umeng(), (Calls{"all_ad_level {ad_win=level 4-1}", "ad_win {level=level 4-1}",
                                  "ad_user_start {day0=ad_win}"}));
    EXPECT_TRUE(rig.Events(platform::AnalyticsChannel::AppsFlyer).empty());
}

// The day count since the first game decides the day events.
TEST(Analytics, DayEventsUpToThirtyDays) {
    struct Case {
        int day;
        Calls lastDiamond;
        bool adUserStart;
    };
    // Day 0 has no level_user_start, day 30 is the last that reports, and day 31 sends neither day
    // event.
    const Case cases[] = {
        {0, {"leave_gem {day0=gem21-50}"}, true},
        {1, {"leave_gem {day1=gem21-50}", "level_user_start {day1=level 1-1}"}, true},
        {30, {"leave_gem {day30=gem21-50}", "level_user_start {day30=level 1-1}"}, true},
        {31, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        ServicesRig rig;
        // 45 diamonds fall into the gem21-50 bucket expected in the rows above.
        rig.save().AccountData.diamonds = 45;
        // Marks the first advertisement as already seen, which keeps the once-only events out of
        // this test.
        rig.save().TimeData.isFirstAd = true;
        // The clock moves after the rig has made its save, so the first game stays at day 0 and
        // the distance equals c.day.
        rig.harness().clock().AdvanceDays(c.day);
        Sdk().LastDiamond();
        EXPECT_EQ(rig.Umeng(), c.lastDiamond);
        rig.analytics.Clear();
        Sdk().UMFirstAdLevel("ad_energy", 2, 1);
        const Calls events = rig.Umeng();
        // Searches the list for one entry, because UMFirstAdLevel also sends events that do not
        // depend on the day.
        EXPECT_EQ(std::find(events.begin(), events.end(),
                            "ad_user_start {day" + std::to_string(c.day) + "=ad_energy}") != events.end(),
                  c.adUserStart);
    }
}

TEST(Analytics, ChannelsOffSendNothing) {
    ServicesRig rig;
    FirebaseManager::FirebaseEvent("Test");
    EXPECT_TRUE(rig.analytics.events().empty()) << "Firebase events wait for its check";
    UmengSdk::hasInit = false;
    Sdk().UMEvent_("x");
    Sdk().UMEvents("y", {{"a", "b"}});
    EXPECT_TRUE(rig.analytics.events().empty());
    // Needed for the check below and also for later tests, since the static flag outlives this
    // rig.
    UmengSdk::hasInit = true;
    Sdk().UMEvents("y", {{"a", "b"}});
    EXPECT_EQ(rig.Umeng(), (Calls{"y {a=b}"}));
}

TEST(Analytics, VibrationFollowsTheSettingAndSwallowsFailures) {
    ServicesRig rig;
    rig.save().SettingData.isVibrateOn = false;
    Sdk().Vibrate(30);
    EXPECT_TRUE(rig.device.calls.empty());
    rig.save().SettingData.isVibrateOn = true;
    // The device records the call before failing, so the attempt can be seen while the error ends
    // up in the log.
    rig.device.vibrateFails = true;
    Sdk().Vibrate(25);
    EXPECT_EQ(rig.device.calls, (Calls{"Vibrate 25"}));
    EXPECT_TRUE(rig.log.Contains("振动错误！"));
    Sdk().toRating("https://example.invalid/store");
    // The trailing true appears as 1 in the recorded call.
    Sdk().ShowNotification("app", "t", "c", 60, true);
    Sdk().FacebookAd();
    EXPECT_EQ(rig.device.calls, (Calls{"Vibrate 25", "ToRating https://example.invalid/store",
                                       "ShowNotification app|t|c|60|1", "LoadAds"}));
}

}  // namespace
