#pragma once
#include <memory>
#include <string>

#include "platform/MainThread.h"
#include "platform/ads/AdNetwork.h"

namespace platform {

// The state of one unit shared by the handle and the network's pending work. Events change the
// state when they are delivered on the main thread, so what the game reads always matches what
// it was told. Every network builds its units on this, so all keep the same ordering rules.
class AdUnitState : public std::enable_shared_from_this<AdUnitState> {
public:
    enum class Phase { Idle, Loading, Loaded, Showing };

    AdUnitState(std::shared_ptr<const MainThreadPoster> poster, AdKind kind, std::string unitId,
                AdCallbacks callbacks);

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    Phase phase() const { return phase_; }
    bool alive() const { return alive_; }
    // The handle is gone: nothing more is delivered.
    void Kill() { alive_ = false; }

    // Immediate changes, made by the calls themselves.
    bool BeginLoad();  // false if a load runs or an advertisement is loaded
    bool BeginShow();  // false unless loaded

    // Deliveries, each posted to the main thread.
    void DeliverLoaded();
    void DeliverLoadFailed(std::string error);
    void DeliverOpened();
    void DeliverRewardEarned();
    void DeliverClosed();
    // Counts as a close: showFailed, then closed(false).
    void DeliverShowFailed(std::string error);
    void DeliverImpression();
    void DeliverPaid(std::string currency, int64_t valueMicros);

private:
    template <class F>
    void Deliver(F&& f);

    std::shared_ptr<const MainThreadPoster> poster_;
    AdKind kind_;
    std::string unitId_;
    AdCallbacks callbacks_;
    Phase phase_ = Phase::Idle;
    bool alive_ = true;
};

}  // namespace platform
