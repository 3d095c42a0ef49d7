#pragma once
#include <optional>
#include <string_view>

namespace engine::tween {

// The usual easing curves. Numeric values are kept stable: templates and clips may store them.
enum class Ease {
    Unset = 0,  // the default of the tween kind (OutQuad for tweeners, Linear for sequences)
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in 0..1 (Back and Elastic leave 0..1 in between; every curve maps 0->0, 1->1).
// overshoot is the Back overshoot and the Elastic amplitude; period 0 picks the Elastic default.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

// "OutBack" -> Ease::OutBack (case-sensitive, as written in clips).
std::optional<Ease> ParseEase(std::string_view name);
const char* EaseName(Ease ease);

}  // namespace engine::tween
