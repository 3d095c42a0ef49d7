#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdPresenter.h"

namespace engine {
class Runtime;
}

namespace platform {

// The headless stand-in for the advertisement view: "watches" every advertisement for a fixed
// number of real seconds, then closes it.
class AutoAdPresenter final : public AdPresenter {
public:
    AutoAdPresenter(engine::Runtime& runtime, double watchSeconds);
    bool Present(std::shared_ptr<AdSession> session) override;

    int presented() const { return presented_; }
    std::shared_ptr<AdSession> current() const { return current_.lock(); }

private:
    engine::Runtime& runtime_;
    double watchSeconds_;
    int presented_ = 0;
    std::weak_ptr<AdSession> current_;
};

}  // namespace platform
