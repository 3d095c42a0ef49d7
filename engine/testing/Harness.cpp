/*
 * Runs a Runtime on a fake clock with its data path moved to a temporary folder, stepping it on
 * demand.
 */
#include "engine/testing/Harness.h"

#include <cmath>
#include <random>

#include "engine/Application.h"
#include "engine/Paths.h"

namespace engine::testing {
namespace fs = std::filesystem;

Harness::Harness(uint64_t seed) : runtime_(std::make_unique<Runtime>()) {
    auto clock = std::make_unique<FakeClock>();
    // Kept as a raw pointer because the runtime takes ownership on the next line.
    clock_ = clock.get();
    runtime_->SetClock(std::move(clock));
    runtime_->random().Seed(seed);
    std::random_device rd;
    dataDir_ = fs::temp_directory_path() / ("engine-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dataDir_);
    previousDataDir_ = Paths::PersistentDataPath();
    Paths::SetPersistentDataPath(dataDir_);
}

Harness::~Harness() {
    // Goes first, so whatever the runtime does while shutting down still sees the test folder.
    runtime_.reset();
    Paths::SetPersistentDataPath(previousDataDir_);
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

void Harness::Step(int frames) {
    // frames_ carries on across calls, so splitting steps does not restart the frame sequence.
    for (int i = 0; i < frames; ++i) runtime_->Step(Application::FixedFrameDelta(frames_++, 60));
}

bool Harness::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (pred()) return true;
    }
    return false;
}

void Harness::StepSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds * 60)));
}

}  // namespace engine::testing
