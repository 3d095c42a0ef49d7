#pragma once
#include <memory>
#include <string>

#include "platform/MainThread.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdPresenter.h"

namespace engine {
class Runtime;
}

namespace platform {

struct SimulatedAdConfig {
    double initDelaySeconds = 0.5;
    double loadDelaySeconds = 1.5;
    // Every load fails, as with a network that has no advertisement to offer.
    bool noFill = false;
    // Seconds before the close button (and, for a rewarded unit, the reward).
    double rewardedCountdownSeconds = 15;
    double interstitialCountdownSeconds = 5;
    double appOpenCountdownSeconds = 3;
    bool personalizedAds = false;
};

// The desktop advertising service: loads succeed after a delay, and a shown advertisement is put
// on screen by the presenter (the game's advertisement view, or a headless auto-presenter). All
// timing is real time, so a paused game (time scale 0) under the view does not stop it.
class SimulatedAdNetwork final : public AdNetwork {
public:
    SimulatedAdNetwork(engine::Runtime& runtime, SimulatedAdConfig config,
                       std::shared_ptr<AdPresenter> presenter = nullptr);
    ~SimulatedAdNetwork() override;

    void SetPresenter(std::shared_ptr<AdPresenter> presenter) { shared_->presenter = std::move(presenter); }

    void Initialize(std::function<void()> ready) override;
    bool IsInitialized() const override { return *initialized_; }
    void SetPersonalizedAds(bool consent) override { shared_->config.personalizedAds = consent; }
    bool personalizedAds() const override { return shared_->config.personalizedAds; }
    std::unique_ptr<AdUnit> CreateUnit(AdKind kind, std::string unitId, AdCallbacks callbacks) override;

    const SimulatedAdConfig& config() const { return shared_->config; }

private:
    class Unit;
    // What units keep, so a unit that outlives its network still behaves.
    struct Shared {
        engine::Runtime& runtime;
        SimulatedAdConfig config;
        std::shared_ptr<AdPresenter> presenter;
        std::shared_ptr<const MainThreadPoster> poster;
    };

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
};

}  // namespace platform
