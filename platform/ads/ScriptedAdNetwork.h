#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/MainThread.h"
#include "platform/ads/AdNetwork.h"

namespace engine {
class Runtime;
}

namespace platform {

class AdUnitState;

// Test double: records what the game asks for and lets the test say what the network answers.
// Answers are delivered like the real ones: on the main thread, at the start of the next frame.
// Its units must not outlive it.
class ScriptedAdNetwork final : public AdNetwork {
public:
    struct UnitRecord {
        AdKind kind;
        std::string unitId;
        int loads = 0;  // accepted load requests
        int shows = 0;
        std::shared_ptr<AdUnitState> state;
    };

    explicit ScriptedAdNetwork(engine::Runtime& runtime);
    ~ScriptedAdNetwork() override;

    void Initialize(std::function<void()> ready) override;
    bool IsInitialized() const override { return initialized_; }
    void SetPersonalizedAds(bool consent) override { personalized_ = consent; }
    bool personalizedAds() const override { return personalized_; }
    std::unique_ptr<AdUnit> CreateUnit(AdKind kind, std::string unitId, AdCallbacks callbacks) override;

    // Script. Units are numbered in the order they were created.
    void FinishInitialize();
    // Loads answer by themselves, at once (true) or wait for FinishLoad/FailLoad (false).
    bool autoLoad = false;
    // The next Show() fails.
    bool failNextShow = false;
    void FinishLoad(size_t unit);
    void FailLoad(size_t unit, std::string error = "no fill");
    void EarnReward(size_t unit);
    void Close(size_t unit);
    void Paid(size_t unit, std::string currency, int64_t valueMicros);

    size_t unitCount() const { return units_.size(); }
    const UnitRecord& unit(size_t i) const { return units_.at(i); }
    // The handle of unit i still exists.
    bool unitAlive(size_t i) const;
    int initializeCalls() const { return initializeCalls_; }

private:
    class Unit;

    std::shared_ptr<const MainThreadPoster> poster_;
    std::vector<UnitRecord> units_;
    std::function<void()> ready_;
    bool initialized_ = false;
    bool personalized_ = false;
    int initializeCalls_ = 0;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace platform
