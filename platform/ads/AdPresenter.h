#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace platform {

// One advertisement on screen, as the view that covers the screen sees it. The countdown runs on
// real (unscaled) time; the view shows what is left and calls Close when the player closes it.
class AdSession {
public:
    AdSession(AdKind kind, std::string unitId, double countdownSeconds, int64_t startUs,
              std::function<void()> onClose);

    AdKind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    double countdownSeconds() const { return countdownSeconds_; }
    double secondsLeft() const;
    // For a rewarded advertisement: the reward is earned.
    bool countdownDone() const { return countdownDone_; }
    bool closed() const { return closed_; }
    // The player closed the view. Closing before the countdown ends forfeits the reward.
    void Close();

    // Network side.
    void MarkCountdownDone() { countdownDone_ = true; }

private:
    AdKind kind_;
    std::string unitId_;
    double countdownSeconds_;
    int64_t startUs_;
    std::function<void()> onClose_;
    bool countdownDone_ = false;
    bool closed_ = false;
};

// Puts an advertisement on screen. Returns false when it cannot (the show then fails, which
// counts as a close); otherwise it keeps the session and closes it later.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual bool Present(std::shared_ptr<AdSession> session) = 0;
};

}  // namespace platform
