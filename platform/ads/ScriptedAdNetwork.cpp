/*
 * Provides advertisement units whose outcomes are driven by calls from outside. Each unit shares
 * its state with a record kept in the network, so a handle's Load and Show update the counters and
 * phase, and the script methods reach the same state by index. Answers go through that state's
 * deliveries, so a handler runs only when the posted task does.
 */
#include "platform/ads/ScriptedAdNetwork.h"

#include "platform/ads/AdUnitState.h"

namespace platform {

class ScriptedAdNetwork::Unit final : public AdUnit {
public:
    Unit(ScriptedAdNetwork& net, size_t index) : net_(net), index_(index), state_(net.units_[index].state) {}
    // Only marks the state dead; the network's record keeps it, which lets unitAlive answer after
    // the handle is gone.
    ~Unit() override { state_->Kill(); }

    AdKind kind() const override { return state_->kind(); }
    const std::string& unitId() const override { return state_->unitId(); }
    bool IsLoaded() const override { return state_->phase() == AdUnitState::Phase::Loaded; }
    bool IsLoading() const override { return state_->phase() == AdUnitState::Phase::Loading; }

    void Load() override {
        if (!state_->BeginLoad()) return;
        ++net_.units_[index_].loads;
        // Even here the unit reads as loading until the posted delivery runs.
        if (net_.autoLoad) state_->DeliverLoaded();
    }

    void Show() override {
        // Counts every call, including those that fail, unlike loads.
        ++net_.units_[index_].shows;
        bool fail = net_.failNextShow;
        // Spent by the next Show on whichever unit it comes, loaded or not.
        net_.failNextShow = false;
        if (fail || !state_->BeginShow()) {
            state_->DeliverShowFailed(fail ? "scripted failure" : "no advertisement loaded");
            return;
        }
        state_->DeliverOpened();
        state_->DeliverImpression();
    }

private:
    ScriptedAdNetwork& net_;
    size_t index_;
    std::shared_ptr<AdUnitState> state_;
};

ScriptedAdNetwork::ScriptedAdNetwork(engine::Runtime& runtime)
    : poster_(std::make_shared<const MainThreadPoster>(runtime)) {}

ScriptedAdNetwork::~ScriptedAdNetwork() = default;

void ScriptedAdNetwork::Initialize(std::function<void()> ready) {
    ++initializeCalls_;
    ready_ = std::move(ready);
}

void ScriptedAdNetwork::FinishInitialize() {
    std::weak_ptr<int> token = token_;
    poster_->Post([this, token, ready = std::move(ready_)] {
        // The task uses this, and unit states share the poster, so the poster may outlive the
        // network; the token belongs to the network alone and expires with it.
        if (token.expired()) return;
        initialized_ = true;
        if (ready) ready();
    });
}

std::unique_ptr<AdUnit> ScriptedAdNetwork::CreateUnit(AdKind kind, std::string unitId,
                                                      AdCallbacks callbacks) {
    UnitRecord rec{kind, unitId, 0, 0,
                   std::make_shared<AdUnitState>(poster_, kind, unitId, std::move(callbacks))};
    units_.push_back(std::move(rec));
    // The record must be in place first, as the unit's constructor reads its state from it. The
    // unit keeps an index because growing the vector moves the records.
    return std::make_unique<Unit>(*this, units_.size() - 1);
}

void ScriptedAdNetwork::FinishLoad(size_t unit) {
    // An index that was never created makes at() throw std::out_of_range, here and in the methods
    // below.
    units_.at(unit).state->DeliverLoaded();
}
void ScriptedAdNetwork::FailLoad(size_t unit, std::string error) {
    units_.at(unit).state->DeliverLoadFailed(std::move(error));
}
void ScriptedAdNetwork::EarnReward(size_t unit) {
    units_.at(unit).state->DeliverRewardEarned();
}
void ScriptedAdNetwork::Close(size_t unit) {
    units_.at(unit).state->DeliverClosed();
}
void ScriptedAdNetwork::Paid(size_t unit, std::string currency, int64_t valueMicros) {
    units_.at(unit).state->DeliverPaid(std::move(currency), valueMicros);
}

bool ScriptedAdNetwork::unitAlive(size_t i) const {
    return units_.at(i).state->alive();
}

}  // namespace platform
