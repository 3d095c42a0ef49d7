/*
 * Keeps rewarded and interstitial units loaded and carries a rewarded result from the advertising
 * service to the game. initAdSDK hooks OnUpdate into the frame and, once the service is ready, the
 * slots are filled and start loading. A reward or a close only raises a flag for the game;
 * OnUpdate hands it to the receiver named by the last showRewardedAds. The callbacks hold a weak
 * pointer to generation_, so Reset silences the older ones by replacing it.
 */
#include "services/AdmobSDK.h"

#include <algorithm>
#include <limits>

#include "MyFramework/MonoMgr.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "platform/ads/AdNetwork.h"
#include "platform/device/Device.h"
#include "services/PlatformServices.h"
#include "services/SDKApiConfig.h"
#include "services/iCabkll.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace {
constexpr float kCoolDownSeconds = 30;

platform::AdNetwork* Network() {
    return PlatformServices::Instance().ads();
}
}  // namespace

void AdmobSDK::initAdSDK() {
    SDKApiConfig::EnsureLoaded();
    // A repeated call reaches Initialize again but must not add the listener twice, or OnUpdate
    // would run twice a frame.
    if (!listening_) {
        listening_ = true;
        MonoMgr::Instance().AddUpdateListener(CallBack<>(this, &AdmobSDK::OnUpdate));
    }
    engine::Log::Info("initAdSDK 初始化 " + std::to_string(SDKApiConfig::AndroidRewardedAdIDs.size()));
    // New slots stay empty until OnReady creates the units in them.
    rewardedAds.resize(SDKApiConfig::AndroidRewardedAdIDs.size());
    interstitials.resize(SDKApiConfig::AndroidInterstitialIDs.size());
    platform::AdNetwork* net = Network();
    if (!net) return;
    std::weak_ptr<int> gen = generation_;
    net->Initialize([this, gen] {
        if (!gen.expired()) OnReady();
    });
}

void AdmobSDK::OnReady() {
    if (platform::AdNetwork* net = Network()) net->SetPersonalizedAds(SDKApiConfig::PersonalizedAdsConsent);
    engine::Log::Info("initAdSDK 初始化成功 ");
    initialized_ = true;
    CreateSlots();
}

void AdmobSDK::CreateSlots() {
    for (size_t i = 0; i < SDKApiConfig::AndroidRewardedAdIDs.size(); ++i)
        initRewardedAds(static_cast<int>(i));
    for (size_t i = 0; i < SDKApiConfig::AndroidInterstitialIDs.size(); ++i)
        initInterstitial(static_cast<int>(i));
}

platform::AdUnit* AdmobSDK::initRewardedAds(int index) {
    platform::AdNetwork* net = Network();
    const auto i = static_cast<size_t>(index);
    if (!net || index < 0 || i >= SDKApiConfig::AndroidRewardedAdIDs.size()) return nullptr;
    // isRewardedAds can come here before initAdSDK has sized the lists. The callbacks below index
    // the loading flags without a check and rely on this growth.
    if (rewardedAds.size() <= i) rewardedAds.resize(i + 1);
    if (SDKApiConfig::IsRewardedAdLoading.size() <= i) SDKApiConfig::IsRewardedAdLoading.resize(i + 1, false);

    std::weak_ptr<int> gen = generation_;
    auto live = [gen] { return !gen.expired(); };
    platform::AdCallbacks cb;
    cb.loaded = [index, live] {
        if (!live()) return;
        SDKApiConfig::IsRewardedAdLoading[static_cast<size_t>(index)] = false;
        engine::Log::Info("[加载成功]" + std::to_string(index));
    };
    cb.loadFailed = [index, live](const std::string& error) {
        if (!live()) return;
        engine::Log::Info("[加载失败]index:" + std::to_string(index) + " " + error);
        SDKApiConfig::IsRewardedAdLoading[static_cast<size_t>(index)] = false;
    };
    cb.opened = [this, live] {
        if (live()) showAdIfAvailable(true);
    };
    cb.closed = [this, index, live](bool) {
        if (!live()) return;
        engine::Log::Info("广告关闭");
        // Replacing the slot destroys the handle whose notification this is; nothing of it is
        // used after this line.
        initRewardedAds(index);
        showAdIfAvailable(false);
        // Raised on any close, with or without a reward; it leads to onCloseCallBack.
        isRewardFailed = true;
    };
    cb.rewardEarned = [this, live] {
        if (!live()) return;
        engine::Log::Info("获得激励视频奖励");
        isRewardComplete = true;
    };
    rewardedAds[i] =
        net->CreateUnit(platform::AdKind::Rewarded, SDKApiConfig::AndroidRewardedAdIDs[i], std::move(cb));
    // Set before Load: an answer given during that call clears the flag, and setting it afterwards
    // would leave it stuck at true.
    SDKApiConfig::IsRewardedAdLoading[i] = true;
    rewardedAds[i]->Load();
    return rewardedAds[i].get();
}

platform::AdUnit* AdmobSDK::initInterstitial(int index) {
    platform::AdNetwork* net = Network();
    const auto i = static_cast<size_t>(index);
    if (!net || index < 0 || i >= SDKApiConfig::AndroidInterstitialIDs.size()) return nullptr;
    if (interstitials.size() <= i) interstitials.resize(i + 1);

    std::weak_ptr<int> gen = generation_;
    platform::AdCallbacks cb;
    cb.opened = [this, gen] {
        if (!gen.expired()) showAdIfAvailable(true);
    };
    cb.closed = [this, index, gen](bool) {
        if (gen.expired()) return;
        // The same unit is loaded again, whereas a closed rewarded slot gets a new one.
        loadInterstitial(index);
        showAdIfAvailable(false);
    };
    interstitials[i] = net->CreateUnit(platform::AdKind::Interstitial,
                                       SDKApiConfig::AndroidInterstitialIDs[i], std::move(cb));
    interstitials[i]->Load();
    return interstitials[i].get();
}

void AdmobSDK::OnUpdate() {
    // exchange reads and clears in one step, so a notification arriving in between is kept for the
    // next frame. When both flags are up, the reward goes first. With the receiver gone, the
    // result is dropped.
    if (isRewardComplete.exchange(false)) {
        if (iCabkll* r = receiver()) r->onCompleteCallBack();
    }
    if (isRewardFailed.exchange(false)) {
        if (iCabkll* r = receiver()) r->onCloseCallBack();
    }
}

// Asking also drives the loading. The answer is true only for a loaded first slot and false while
// its request runs; otherwise a new request starts and the answer is still false, so the caller
// has to ask again later.
bool AdmobSDK::isRewardedAds() {
    if (!rewardedAds.empty() && rewardedAds[0]) {
        if (rewardedAds[0]->IsLoaded()) return true;
        if (!SDKApiConfig::IsRewardedAdLoading.empty() && SDKApiConfig::IsRewardedAdLoading[0]) return false;
    }
    // No slot yet, or its last load failed: ask again.
    initRewardedAds(0);
    return false;
}

bool AdmobSDK::isRewardAdloading() const {
    return !rewardedAds.empty() && rewardedAds[0] && !SDKApiConfig::IsRewardedAdLoading.empty() &&
           SDKApiConfig::IsRewardedAdLoading[0];
}

void AdmobSDK::showRewardedAds(iCabkll* receiver) {
    cabkllShared_.reset();
    // A cross-cast from the interface to the engine object behind it, so that the Ref can tell
    // when the receiver is destroyed. A null receiver stays null.
    cabkllObject_ = dynamic_cast<engine::Object*>(receiver);
    if (receiver && !cabkllObject_)
        engine::Log::Warning("showRewardedAds: a receiver that is no engine object is not kept");
    for (size_t i = 0; i < rewardedAds.size(); ++i) {
        if (!rewardedAds[i] || !rewardedAds[i]->IsLoaded()) continue;
        engine::Log::Info("[显示视频] index: " + std::to_string(i));
        // The cool-down starts here, so a call that finds no loaded slot leaves the earlier time
        // in place.
        adOpenTimeUs_ = engine::Time::unscaledTimeMicros();
        rewardedAds[i]->Show();
        return;
    }
}

void AdmobSDK::showRewardedAds(const std::shared_ptr<iCabkll>& receiver) {
    // The other overload clears both kinds of receiver, so the shared one is stored after it.
    // Results wait for OnUpdate, so this is in time although Show has already been called.
    showRewardedAds(static_cast<iCabkll*>(nullptr));
    cabkllShared_ = receiver;
}

iCabkll* AdmobSDK::receiver() const {
    if (auto shared = cabkllShared_.lock()) return shared.get();  // the owner still holds it
    return dynamic_cast<iCabkll*>(cabkllObject_.Get());
}

float AdmobSDK::Seconds() const {
    // Shown 12.5 s ago gives 17.5, and 31 s ago gives -1. Before the first one, the lowest float
    // fails a test for zero or more.
    if (!adOpenTimeUs_) return std::numeric_limits<float>::lowest();
    const double since = static_cast<double>(engine::Time::unscaledTimeMicros() - *adOpenTimeUs_) / 1e6;
    return static_cast<float>(kCoolDownSeconds - since);
}

void AdmobSDK::showInterstitial() {
    for (size_t i = 0; i < interstitials.size(); ++i) {
        if (interstitials[i] && interstitials[i]->IsLoaded()) {
            interstitials[i]->Show();
            return;
        }
        // Slots passed over on the way are asked to load: with 0 unloaded and 1 loaded, 0 starts
        // loading, 1 is shown and 2 is left alone.
        loadInterstitial(static_cast<int>(i));
    }
}

void AdmobSDK::loadInterstitial(int index) {
    if (index < 0 || static_cast<size_t>(index) >= interstitials.size()) return;
    auto& slot = interstitials[static_cast<size_t>(index)];
    // An empty slot is not filled here; initInterstitial does that.
    if (slot && !slot->IsLoaded()) slot->Load();
}

void AdmobSDK::showAdIfAvailable(bool isAdOpen) {
    platform::Device* device = PlatformServices::Instance().device();
    if (!device) return;
    GameManager& gm = GameManager::Instance();
    // Without a save manager, the flag counts as not set.
    const bool removeAd = gm.HasSaveManager() && gm.SaveManager().GiftData.isRemoveAd;
    device->ShowAdIfAvailable(isAdOpen, removeAd);
}

void AdmobSDK::Reset() {
    // Comes first, so that callbacks fired while the slots below are destroyed already count as
    // expired.
    generation_ = std::make_shared<int>(0);
    interstitials.clear();
    rewardedAds.clear();
    isRewardComplete = false;
    isRewardFailed = false;
    cabkllObject_ = nullptr;
    cabkllShared_.reset();
    adOpenTimeUs_.reset();
    initialized_ = false;
    // These flags live in SDKApiConfig and would outlast the cleared slots.
    std::fill(SDKApiConfig::IsRewardedAdLoading.begin(), SDKApiConfig::IsRewardedAdLoading.end(), false);
    if (listening_ && MonoMgr::HasInstance() && engine::Runtime::TryCurrent())
        MonoMgr::Instance().RemoveUpdateListener(CallBack<>(this, &AdmobSDK::OnUpdate));
    listening_ = false;
}
