/*
 * Reads and sets the current runtime's TimeState, converting microseconds to seconds; without a
 * runtime, these calls end the process in Runtime::Current.
 */
#include "engine/Time.h"

#include "engine/Runtime.h"

namespace engine {
namespace {
const TimeState& T() {
    return Runtime::Current().time();
}
}  // namespace

float Time::deltaTime() {
    return static_cast<float>(T().deltaUs) / 1e6f;
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(T().unscaledDeltaUs) / 1e6f;
}
float Time::time() {
    // Divided as a double first: a float holds whole numbers exactly only up to 16777216, under 17
    // s in microseconds.
    return static_cast<float>(static_cast<double>(T().timeUs) / 1e6);
}
float Time::unscaledTime() {
    return static_cast<float>(static_cast<double>(T().unscaledTimeUs) / 1e6);
}
double Time::timeAsDouble() {
    return static_cast<double>(T().timeUs) / 1e6;
}
int64_t Time::timeMicros() {
    return T().timeUs;
}
int64_t Time::unscaledTimeMicros() {
    return T().unscaledTimeUs;
}
float Time::fixedDeltaTime() {
    return static_cast<float>(T().fixedDeltaUs) / 1e6f;
}
int64_t Time::frameCount() {
    return T().frameCount;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so scaled time never runs backwards. The new scale counts from the
    // next Step, as this frame's delta is already computed.
    Runtime::Current().time().timeScale = scale < 0 ? 0 : scale;
}
void Time::SetTargetFrameRate(int fps) {
    Runtime::Current().time().targetFrameRate = fps;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}

}  // namespace engine
