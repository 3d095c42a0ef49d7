/*
 * Pins the easing curves by number: their end points, sampled values, the lookup by name, and the
 * curves that leave the range 0 to 1. The curves are evaluated directly, so no runtime or frame
 * stepping is needed.
 */
#include <gtest/gtest.h>

#include "engine/motion/Ease.h"

using namespace engine::tween;

namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum as integers, so the curves must stay contiguous; one placed outside these two
    // ends would go untested.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(e, 0), 0) << EaseName(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6f) << EaseName(e);
        EXPECT_NEAR(Evaluate(e, 0.999f), 1, 0.05f) << EaseName(e);  // no jump at the end
        EXPECT_EQ(ParseEase(EaseName(e)), e);
    }
    EXPECT_FALSE(ParseEase("outBack").has_value());
}

TEST(Ease, KnownValues) {
    struct Row {
        Ease ease;
        float t, value;
    };
    // The two InOutQuart rows mirror each other: 8 * 0.25^4 = 0.03125, and 1 - 0.03125 = 0.96875.
    const Row rows[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.292893f},
        {Ease::OutSine, 0.5f, 0.707107f},    {Ease::InOutSine, 0.25f, 0.146447f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutCirc, 0.5f, 0.5f},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Evaluate(r.ease, r.t), r.value, 1e-5f) << EaseName(r.ease) << " " << r.t;
}

TEST(Ease, BackOvershootAndElasticAmplitudeLeaveTheRange) {
    EXPECT_GT(Evaluate(Ease::OutBack, 0.75f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.75f, 3.0f), Evaluate(Ease::OutBack, 0.75f));
    // With an overshoot of 0 the back term vanishes and 1 + (t - 1)^3 remains, which is OutCubic:
    // 0.984375 at 0.75.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.75f, 0.0f), Evaluate(Ease::OutCubic, 0.75f), 1e-6f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

}  // namespace
