#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/testing/Harness.h"

namespace platformtest {

// Steps frames until pred holds, for answers that come from other threads (real servers), so
// it waits on the wall clock. False if `seconds` passed first.
inline bool StepUntilReal(engine::testing::Harness& h, const std::function<bool()>& pred,
                          double seconds = 5) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        h.Step();
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace platformtest
