#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Clock.h"
#include "engine/Runtime.h"

namespace engine::testing {

// A runtime for tests: fixed 1/60 s frames, a fake clock, a seeded random source and a fresh data
// folder that is removed afterwards.
class Harness {
public:
    explicit Harness(uint64_t seed = 1);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Runtime& runtime() { return *runtime_; }
    Scene& scene() { return runtime_->activeScene(); }
    FakeClock& clock() { return *clock_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void Step(int frames = 1);
    // Steps until pred holds (checked after each frame); false if maxFrames passed first.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // Steps frames worth the given seconds of game time.
    void StepSeconds(double seconds);
    int64_t framesStepped() const { return frames_; }

private:
    std::unique_ptr<Runtime> runtime_;
    FakeClock* clock_;
    std::filesystem::path dataDir_;
    std::filesystem::path previousDataDir_;
    int64_t frames_ = 0;
};

}  // namespace engine::testing
