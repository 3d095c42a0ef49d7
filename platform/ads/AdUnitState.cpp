/*
 * Keeps one unit's phase and turns network events into callbacks on the main thread. BeginLoad and
 * BeginShow change the phase at once, while the Deliver methods post a task that checks the phase
 * when it runs, updates it and then calls the game. The normal path is Idle, Loading, Loaded,
 * Showing and back to Idle; a failed load or show also returns to Idle.
 */
#include "platform/ads/AdUnitState.h"

#include <utility>

namespace platform {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::AppOpen:
            return "app-open";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "unknown";
}

AdUnitState::AdUnitState(std::shared_ptr<const MainThreadPoster> poster, AdKind kind, std::string unitId,
                         AdCallbacks callbacks)
    : poster_(std::move(poster)), kind_(kind), unitId_(std::move(unitId)), callbacks_(std::move(callbacks)) {}

bool AdUnitState::BeginLoad() {
    if (phase_ != Phase::Idle) return false;
    phase_ = Phase::Loading;
    return true;
}

bool AdUnitState::BeginShow() {
    if (phase_ != Phase::Loaded) return false;
    phase_ = Phase::Showing;
    return true;
}

// The task keeps the state alive while a callback runs, and the callback is copied first: the
// game may destroy the unit, and with it these callbacks, from inside its own handler.
template <class F>
void AdUnitState::Deliver(F&& f) {
    poster_->Post([self = shared_from_this(), f = std::forward<F>(f)]() mutable {
        // Checked when the task runs, not when it is posted, so Kill also silences events already
        // queued.
        if (self->alive_) f(*self);
    });
}

void AdUnitState::DeliverLoaded() {
    Deliver([](AdUnitState& s) {
        // An event that does not fit the phase is dropped: a second "loaded" finds Loaded and does
        // nothing.
        if (s.phase_ != Phase::Loading) return;
        s.phase_ = Phase::Loaded;
        if (auto cb = s.callbacks_.loaded) cb();
    });
}

void AdUnitState::DeliverLoadFailed(std::string error) {
    Deliver([error = std::move(error)](AdUnitState& s) {
        if (s.phase_ != Phase::Loading) return;
        s.phase_ = Phase::Idle;
        if (auto cb = s.callbacks_.loadFailed) cb(error);
    });
}

void AdUnitState::DeliverOpened() {
    Deliver([](AdUnitState& s) {
        // BeginShow has already moved the phase to Showing, so this only reports it.
        if (s.phase_ != Phase::Showing) return;
        if (auto cb = s.callbacks_.opened) cb();
    });
}

void AdUnitState::DeliverRewardEarned() {
    Deliver([](AdUnitState& s) {
        if (s.phase_ != Phase::Showing || s.kind_ != AdKind::Rewarded) return;
        if (auto cb = s.callbacks_.rewardEarned) cb();
    });
}

void AdUnitState::DeliverClosed() {
    Deliver([](AdUnitState& s) {
        if (s.phase_ != Phase::Showing) return;
        // Idle comes before the callback, so the closed handler can start the next load straight
        // away.
        s.phase_ = Phase::Idle;
        if (auto cb = s.callbacks_.closed) cb(true);
    });
}

void AdUnitState::DeliverShowFailed(std::string error) {
    Deliver([error = std::move(error)](AdUnitState& s) {
        // Also reported when nothing was loaded: then a running load goes on.
        if (s.phase_ == Phase::Showing) s.phase_ = Phase::Idle;
        auto failed = s.callbacks_.showFailed;
        auto closed = s.callbacks_.closed;
        auto keep = s.shared_from_this();
        if (failed) failed(error);
        // alive_ is read again because the showFailed handler may have destroyed the handle, and
        // then closed must not follow.
        if (closed && keep->alive_) closed(false);
    });
}

void AdUnitState::DeliverImpression() {
    // Impressions and payments do not check the phase, so they are still reported after a close
    // while the handle lives.
    Deliver([](AdUnitState& s) {
        if (auto cb = s.callbacks_.impression) cb();
    });
}

void AdUnitState::DeliverPaid(std::string currency, int64_t valueMicros) {
    Deliver([currency = std::move(currency), valueMicros](AdUnitState& s) {
        if (auto cb = s.callbacks_.paid) cb(currency, valueMicros);
    });
}

}  // namespace platform
