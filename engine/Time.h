#pragma once
#include <cstdint>

namespace engine {

// Frame time of the current runtime. Kept in integer microseconds so fixed 1/60 s frames add up
// exactly (120 frames are exactly 2 s).
struct TimeState {
    int64_t timeUs = 0;          // scaled
    int64_t unscaledTimeUs = 0;  // real
    int64_t deltaUs = 0;
    int64_t unscaledDeltaUs = 0;
    int64_t fixedTimeUs = 0;
    int64_t fixedDeltaUs = 20000;
    int64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static int64_t timeMicros();
    static int64_t unscaledTimeMicros();
    static float fixedDeltaTime();
    static int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static void SetTargetFrameRate(int fps);
    static int targetFrameRate();
};

}  // namespace engine
