/*
 * Plays the part of an advertising service with timers and a presenter. Load answers after a
 * configured delay; Show opens a session, schedules its countdown and hands it to the presenter,
 * whose later Close comes back through the session's hook as a closed event. Units share the
 * configuration, presenter and poster with the network through one block, so they do not refer to
 * the network object. Timers and hooks hold weak references and do nothing once their target is
 * gone.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/ads/AdUnitState.h"

namespace platform {

class SimulatedAdNetwork::Unit final : public AdUnit {
public:
    Unit(std::shared_ptr<Shared> net, std::shared_ptr<AdUnitState> state)
        : net_(std::move(net)), state_(std::move(state)) {}
    ~Unit() override { state_->Kill(); }

    AdKind kind() const override { return state_->kind(); }
    const std::string& unitId() const override { return state_->unitId(); }
    bool IsLoaded() const override { return state_->phase() == AdUnitState::Phase::Loaded; }
    bool IsLoading() const override { return state_->phase() == AdUnitState::Phase::Loading; }

    void Load() override {
        if (!state_->BeginLoad()) return;
        std::weak_ptr<AdUnitState> weak = state_;
        // Read when the load starts, so a later change to the setting affects only later loads.
        bool noFill = net_->config.noFill;
        // Scheduled delays run on the main thread; a unit destroyed meanwhile is skipped.
        net_->runtime.scheduler().Delay(
            nullptr, net_->config.loadDelaySeconds,
            [weak, noFill] {
                auto s = weak.lock();
                if (!s || !s->alive()) return;
                if (noFill)
                    s->DeliverLoadFailed("no fill");
                else
                    s->DeliverLoaded();
            },
            true);
    }

    void Show() override {
        if (!state_->BeginShow()) {
            state_->DeliverShowFailed("no advertisement loaded");
            return;
        }
        auto presenter = net_->presenter;
        if (!presenter) {
            // BeginShow has already set the phase to Showing; this delivery puts it back to Idle
            // so that the unit can load again.
            state_->DeliverShowFailed("no advertisement view");
            return;
        }
        AdKind k = kind();
        double countdown = k == AdKind::Rewarded       ? net_->config.rewardedCountdownSeconds
                           : k == AdKind::Interstitial ? net_->config.interstitialCountdownSeconds
                                                       : net_->config.appOpenCountdownSeconds;
        // Weak, so a presenter that holds on to the session does not keep the unit's state alive.
        std::weak_ptr<AdUnitState> weak = state_;
        // A close during Present comes after "opened", so it is held until then.
        auto presenting = std::make_shared<int>(1);  // 1 presenting, 2 closed while presenting, 0 on screen
        auto session = std::make_shared<AdSession>(k, unitId(), countdown, engine::Time::unscaledTimeMicros(),
                                                   [weak, presenting] {
                                                       // Both 1 and 2 count as still presenting, so the
                                                       // hook only notes the close; once the value is 0, it
                                                       // delivers the close itself.
                                                       if (*presenting) {
                                                           *presenting = 2;
                                                           return;
                                                       }
                                                       if (auto s = weak.lock()) s->DeliverClosed();
                                                   });
        // The countdown is scheduled before the view gets the session, so a view that closes
        // exactly at the end still sees the reward first.
        std::weak_ptr<AdSession> weakSession = session;
        // Scheduled for every kind. The countdown is marked done in each case, but
        // DeliverRewardEarned drops the event unless the unit is rewarded.
        net_->runtime.scheduler().Delay(
            nullptr, countdown,
            [weak, weakSession] {
                auto session = weakSession.lock();
                auto s = weak.lock();
                // Closing early forfeits the reward: with a 5 s countdown, a close at 3 s leaves
                // the session closed when the timer fires, so nothing is earned. A close at 6 s
                // comes after the reward.
                if (!session || session->closed() || !s) return;
                session->MarkCountdownDone();
                s->DeliverRewardEarned();
            },
            true);
        if (!presenter->Present(session)) {
            // The closed session also stops the countdown timer from granting a reward for a view
            // that never appeared.
            session->Close();  // while still "presenting": spends the hook without a close
            state_->DeliverShowFailed("the advertisement view refused");
            return;
        }
        // Must be read before the reset below, which would wipe out the 2 left by a close during
        // Present.
        bool closedEarly = *presenting == 2;
        *presenting = 0;
        state_->DeliverOpened();
        state_->DeliverImpression();
        // The hook has run and will not run again, so the close it held back has to be delivered
        // here, after opened and impression.
        if (closedEarly) state_->DeliverClosed();
    }

private:
    std::shared_ptr<Shared> net_;
    std::shared_ptr<AdUnitState> state_;
};

SimulatedAdNetwork::SimulatedAdNetwork(engine::Runtime& runtime, SimulatedAdConfig config,
                                       std::shared_ptr<AdPresenter> presenter)
    : shared_(std::make_shared<Shared>(Shared{runtime, config, std::move(presenter),
                                              std::make_shared<const MainThreadPoster>(runtime)})) {}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::Initialize(std::function<void()> ready) {
    // The delay is not cancelled when the network goes away; if the flag has gone by then, ready
    // is not called.
    std::weak_ptr<bool> weak = initialized_;
    shared_->runtime.scheduler().Delay(
        nullptr, shared_->config.initDelaySeconds,
        [weak, ready = std::move(ready)] {
            auto flag = weak.lock();
            if (!flag) return;
            *flag = true;
            if (ready) ready();
        },
        true);
}

std::unique_ptr<AdUnit> SimulatedAdNetwork::CreateUnit(AdKind kind, std::string unitId,
                                                       AdCallbacks callbacks) {
    auto state =
        std::make_shared<AdUnitState>(shared_->poster, kind, std::move(unitId), std::move(callbacks));
    // The state takes the poster and callbacks, while the unit takes the shared block; destroying
    // the unit kills only its own state.
    return std::make_unique<Unit>(shared_, std::move(state));
}

}  // namespace platform
