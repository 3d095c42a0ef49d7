/*
 * Turns linear progress into eased progress with closed formulas, and converts curves to and from
 * their names. Evaluate settles both ends first, so the formulas need not hit 0 and 1 exactly.
 * Bounce and elastic curves are written once in their Out form, from which Evaluate derives the In
 * and InOut forms. The name functions rely on kNames having the order of the enum. No state is
 * kept between calls.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cmath>

namespace engine::tween {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of the same steepness. The first climbs to 1 at t = 1/2.75; the others dip to
// 0.75, 0.9375 and 0.984375 at their middles. For t = 0.5 the second one applies: the shifted t is
// about -0.045, giving about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Below 1 the asin of 1 / a would be undefined.
    float a = amplitude < 1 ? 1 : amplitude;
    // Shifts the sine so that the curve begins at 0: at t = 0 it is a * sin(-asin(1 / a)) + 1.
    // With a = 1 the shift is a quarter period.
    float s = period / (2 * kPi) * std::asin(1 / a);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

// Indexed by the enum's numeric value, so a new curve needs its name at the same position. Too few
// names would leave null pointers at the end, which ParseEase would read.
constexpr std::array<const char*, 32> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // Makes the ends exact: the InExpo formula alone would give about 0.001 at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = overshoot;
    switch (ease) {
        // The default of a tween kind is not known here, so a caller has to replace Unset first if
        // it wants anything but linear.
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            // The halves meet at 0.5: 4 * 0.125 on the left and 1 - 4 * 0.125 on the right.
            return t < 0.5f ? 4 * t * t * t : 1 + 4 * std::pow(t - 1, 3.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * std::pow(t - 1, 4.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 + std::pow(t - 1, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 + 16 * std::pow(t - 1, 5.0f);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                            : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic:
            // An In curve is the Out curve turned around, 1 - Out(1 - t). Here s serves as the
            // amplitude.
            return 1 - OutElastic(1 - t, s, period > 0 ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, s, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            // The first half squeezes the In form into 0..0.5, the second the Out form into
            // 0.5..1.
            return t < 0.5f ? 0.5f * (1 - OutElastic(1 - 2 * t, s, p))
                            : 0.5f * OutElastic(2 * t - 1, s, p) + 0.5f;
        }
        case Ease::InBack:
            // Goes below 0 early on: with the default overshoot, t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return 0.5f * (u * u * ((s2 + 1) * u - s2));
            }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached by numbers outside the enum, for instance from a cast; they act as linear.
    return t;
}

// The name "Unset" parses successfully to Ease::Unset; an empty result means that no name matched.
std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* EaseName(Ease ease) {
    // A negative value turns into a huge index, so the one upper bound check covers it as well.
    auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : "?";
}

}  // namespace engine::tween
