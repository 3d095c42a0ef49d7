/*
 * Tracks one advertisement on screen: the time left is computed from the start time on each call,
 * and closing runs the hook once.
 */
#include <algorithm>
#include <utility>

#include "engine/Time.h"
#include "platform/ads/AdPresenter.h"

namespace platform {

AdSession::AdSession(AdKind kind, std::string unitId, double countdownSeconds, int64_t startUs,
                     std::function<void()> onClose)
    : kind_(kind),
      unitId_(std::move(unitId)),
      countdownSeconds_(countdownSeconds),
      startUs_(startUs),
      onClose_(std::move(onClose)) {}

double AdSession::secondsLeft() const {
    double elapsed = static_cast<double>(engine::Time::unscaledTimeMicros() - startUs_) / 1e6;
    // With a 30 s countdown, 12.5 s elapsed leaves 17.5, and 31 s gives 0.
    return std::max(0.0, countdownSeconds_ - elapsed);
}

void AdSession::Close() {
    if (closed_) return;
    closed_ = true;
    // closed_ is already set, so a hook that calls Close again returns at once.
    if (auto fn = std::move(onClose_)) fn();
}

}  // namespace platform
