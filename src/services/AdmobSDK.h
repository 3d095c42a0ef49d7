#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "MyFramework/SingletonBase.h"
#include "engine/Object.h"
#include "platform/ads/AdNetwork.h"

class iCabkll;

// The advertising wrapper: one rewarded slot and three interstitial slots, and the hand-over of a
// rewarded advertisement's result to its receiver in the frame update.
class AdmobSDK : public SingletonBase<AdmobSDK> {
public:
    static AdmobSDK& getInstance() { return Instance(); }

    // Slot i holds the advertisement of unit i, or none before the service is ready.
    std::vector<std::unique_ptr<platform::AdUnit>> interstitials;
    std::vector<std::unique_ptr<platform::AdUnit>> rewardedAds;
    // Set by the service's notifications, consumed by the frame update.
    std::atomic<bool> isRewardComplete{false};
    std::atomic<bool> isRewardFailed{false};

    // Registers the frame update with the host and starts the service; the slots are made when
    // it reports that it is ready.
    void initAdSDK();
    // Hands a reward, then a close, to the receiver.
    void OnUpdate();

    bool isRewardedAds();
    bool isRewardAdloading() const;
    // The receiver is held weakly: one destroyed before the result comes is never called. It must
    // be an engine object (a component), or be kept alive by its shared owner.
    void showRewardedAds(iCabkll* receiver);
    void showRewardedAds(const std::shared_ptr<iCabkll>& receiver);
    // 30 minus the seconds since the last rewarded advertisement was shown, on the monotonic
    // frame clock; zero or more is the button's cool-down. Far below zero before the first one.
    float Seconds() const;

    void showInterstitial();
    void loadInterstitial(int index);
    platform::AdUnit* initInterstitial(int index);
    platform::AdUnit* initRewardedAds(int index);
    // Tells the phone's part that a full-screen advertisement opens (true) or closed (false).
    void showAdIfAvailable(bool isAdOpen);

    // The receiver kept for the last rewarded advertisement, while it still exists.
    iCabkll* receiver() const;
    bool isInitialized() const { return initialized_; }

    // Forgets slots, receiver and flags (the services are being replaced).
    void Reset();

private:
    void OnReady();
    void CreateSlots();

    bool initialized_ = false;
    bool listening_ = false;
    engine::Ref<engine::Object> cabkllObject_;
    std::weak_ptr<iCabkll> cabkllShared_;
    std::optional<int64_t> adOpenTimeUs_;
    // Answers of a service that was replaced must not reach the new slots.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};
