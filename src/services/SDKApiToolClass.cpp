/*
 * Passes the game's requests on to the advertising wrapper, the analytics channels and the device,
 * and builds the texts that the events report. The only state kept here is isShowedAd, raised
 * before an advertisement is requested; the rest is read from the save manager. That one may be
 * absent, so methods that need it return early or skip the part that depends on it. Level, boost
 * and diamond events share the same formatters, which keeps a level spelled alike in all of them.
 */
#include "services/SDKApiToolClass.h"

#include <array>
#include <exception>

#include "engine/Log.h"
#include "platform/device/Device.h"
#include "services/AdmobSDK.h"
#include "services/FirebaseManager.h"
#include "services/PlatformServices.h"
#include "services/UmengSdk.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/RecordClock.h"

namespace {
SaveManager* Save() {
    GameManager& gm = GameManager::Instance();
    return gm.HasSaveManager() ? &gm.SaveManager() : nullptr;
}
}  // namespace

SDKApiToolClass& SDKApiToolClass::getInstance() {
    static SDKApiToolClass instance;
    return instance;
}

void SDKApiToolClass::initAdSDK() {
    AdmobSDK::getInstance().initAdSDK();
    UmengSdk::Init();
    FirebaseManager::initFirebase();
    // The attribution channel has no debug switch of its own: it is a sink like the others.
}

void SDKApiToolClass::showInterstitial() {
    isShowedAd = true;
    UMEvent_("ad_insert_impression");
    SaveManager* save = Save();
    if (save) save->GiftData.showInstisteralTimes += 1;
    // The flag, the event and the counter above have been updated by now, so they include requests
    // from players who removed advertisements. Without a save the purchase cannot be known, and
    // the request goes ahead.
    if (save && save->GiftData.isRemoveAd) return;
    AdmobSDK::getInstance().showInterstitial();
}

bool SDKApiToolClass::isRewardedAds() {
    return AdmobSDK::getInstance().isRewardedAds();
}

void SDKApiToolClass::showRewardedAds(iCabkll* receiver) {
    isShowedAd = true;
    UMEvent_("ad_reward_impression");
    AdmobSDK::getInstance().showRewardedAds(receiver);
}

void SDKApiToolClass::showRewardedAds(const std::shared_ptr<iCabkll>& receiver) {
    isShowedAd = true;
    UMEvent_("ad_reward_impression");
    AdmobSDK::getInstance().showRewardedAds(receiver);
}

void SDKApiToolClass::UMEvent_(const std::string& name) {
    UmengSdk::Event(name);
}

void SDKApiToolClass::UMEvents(const std::string& name, const platform::AnalyticsParams& params) {
    UmengSdk::Event(name, params);
}

std::string SDKApiToolClass::GetLevelFormat(int level, int tier) {
    // Level 12 with tier 3 gives "level 12-3".
    return "level " + std::to_string(level) + "-" + std::to_string(tier);
}

std::string SDKApiToolClass::GetDiamondStr(int g) {
    // Upper bounds are inclusive and the first match wins, so the tests must stay in rising order:
    // 10 gives gem0-10, 11 gives gem11-20 and 5001 falls through to gem5000+. A negative amount
    // lands in the first bucket.
    if (g <= 10) return "gem0-10";
    if (g <= 20) return "gem11-20";
    if (g <= 50) return "gem21-50";
    if (g <= 100) return "gem51-100";
    if (g <= 200) return "gem101-200";
    if (g <= 500) return "gem201-500";
    if (g <= 1000) return "gem501-1000";
    if (g <= 2000) return "gem1001-2000";
    if (g <= 5000) return "gem2001-5000";
    return "gem5000+";
}

std::string SDKApiToolClass::BoostName(BoostType type) {
    // The index is the numeric value of BoostType, so the order here must follow the enum, and a
    // new kind needs its name at the matching position.
    static constexpr std::array<const char*, 10> kNames = {
        "foodproof", "fastcook", "doublesales", "freezer", "cookhelper",
        "cake",      "candy",    "customers",   "time",    "chance"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(i)] : "";
}

int64_t SDKApiToolClass::DaysSinceFirstGame() {
    SaveManager* save = Save();
    // Zero stands both for no save and for less than one full day: from 23:00 to 01:00 the next
    // day counts 0, while 25 hours count 1.
    if (!save) return 0;
    // Whole days of elapsed time, truncated, as a time span's day count is.
    return (RecordClock::Now().ticks - save->TimeData.firstGameDate.ticks) / engine::DateTime::kTicksPerDay;
}

void SDKApiToolClass::LevelEvent(const char* word, int level, int tier) {
    const std::string text = GetLevelFormat(level, tier);
    if (SaveManager* save = Save()) {
        const auto& season = save->GiftData.seasonData;
        // The season data may be empty, so it is tested before its fields are read. This event
        // passes the level text first and the word second, the reverse of the level event below.
        if (season && season->buyGoldPass && season->isFirst)
            UmengSdk::Event("goldenpass_purchase", text, word);
    }
    // Level 1000 is still reported and 1001 is not; the pass event above has no such limit.
    if (level <= 1000) UmengSdk::Event("level-1-1000", word, text);
}

void SDKApiToolClass::UMStartLevel(int level, int tier) {
    LevelEvent("start", level, tier);
}
void SDKApiToolClass::UMFinishLevel(int level, int tier) {
    LevelEvent("win", level, tier);
}
void SDKApiToolClass::UMFailLevel(int level, int tier) {
    LevelEvent("fail", level, tier);
}

void SDKApiToolClass::UMUseBoost(BoostType type, int level, int tier) {
    const std::string name = BoostName(type);
    // An empty name marks a kind outside the table, and nothing is sent for it.
    if (name.empty()) return;
    UmengSdk::Event("boost_use", name, GetLevelFormat(level, tier));
}

void SDKApiToolClass::UMFirstAdLevel(const std::string& key, int level, int /*tier*/) {
    const std::string v = GetLevelFormat(level, 1);
    UmengSdk::Event("all_ad_level", key, v);
    UmengSdk::Event(key, "level", v);
    const int64_t d = DaysSinceFirstGame();
    // Day 30 is still reported and day 31 is not. The two events above go out whatever the
    // player's age in days.
    if (d <= 30) UmengSdk::Event("ad_user_start", "day" + std::to_string(d), key);
    SaveManager* save = Save();
    // Here isFirstAd set to true means that the first advertisement has already been reported. The
    // mark lives in the save, so without a save manager the three first-time events are left out.
    if (save && !save->TimeData.isFirstAd) {
        // Written by the next save of the records.
        save->TimeData.isFirstAd = true;
        UmengSdk::Event("first_ad_level", key, v);
        FirebaseManager::FirebaseEvent("first_ad_impression", key, v);
        AppsFlyerEvents("first_ad_impression", {{key, v}});
    }
}

void SDKApiToolClass::AppsFlyerEvents(const std::string& name, const platform::AnalyticsParams& params) {
    if (platform::Analytics* a = PlatformServices::Instance().analytics())
        a->channel(platform::AnalyticsChannel::AppsFlyer).Send(name, params);
}

void SDKApiToolClass::LastDiamond() {
    SaveManager* save = Save();
    if (!save) return;
    const int64_t d = DaysSinceFirstGame();
    // Both events below stop after day 30. Without the check for a missing save above, day 0 would
    // be reported for a player whose start date is unknown.
    if (d > 30) return;
    const std::string day = "day" + std::to_string(d);
    UmengSdk::Event("leave_gem", day, GetDiamondStr(save->AccountData.diamonds));
    // On day 0 only the diamonds are reported; the level event starts with the first full day.
    if (d >= 1) {
        GameManager& gm = GameManager::Instance();
        // The reported level is one above the current one: 7 gives "level 8-1". Without global
        // values the fallback 0 gives "level 1-1".
        const int level = gm.HasGlobalValues() ? gm.GlobalValues().GetCurrentLevel() : 0;
        UmengSdk::Event("level_user_start", day, GetLevelFormat(level + 1, 1));
    }
}

void SDKApiToolClass::Vibrate(int64_t milliseconds) {
    SaveManager* save = Save();
    if (!save || !save->SettingData.isVibrateOn) return;
    platform::Device* device = PlatformServices::Instance().device();
    if (!device) return;
    // A returned false and a thrown exception both end in a log line, so callers need no handling
    // of their own. The catch-all has to stay last; the handler before it can add the exception's
    // text.
    try {
        if (!device->Vibrate(milliseconds)) engine::Log::Info("振动错误！");
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("振动错误！") + e.what());
    } catch (...) {
        engine::Log::Info("振动错误！");
    }
}

void SDKApiToolClass::toRating(const std::string& storeLink) {
    // With no device installed the call does nothing, and the two methods below follow the same
    // pattern.
    if (platform::Device* device = PlatformServices::Instance().device()) device->ToRating(storeLink);
}

void SDKApiToolClass::FacebookAd() {
    if (platform::Device* device = PlatformServices::Instance().device()) device->LoadAds();
}

void SDKApiToolClass::ShowNotification(const std::string& appName, const std::string& title,
                                       const std::string& content, int32_t delaySeconds, bool repeatDaily) {
    if (platform::Device* device = PlatformServices::Instance().device())
        device->ShowNotification(appName, title, content, delaySeconds, repeatDaily);
}
