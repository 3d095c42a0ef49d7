/*
 * Steps time through cook elements and reads back what their hooks animate: the alpha of a pan's
 * light and the height of a bobbing food image. A cook starts each motion from its beginning, and
 * the samples after OnComplete and OnOvercooked show whether it runs on.
 */
#include "game/foods/CookElementTestRig.h"

using cooktest::Rig;

namespace {

class CookElementTweenTest : public cooktest::CookElementTest {};

constexpr float kPeak = 180.0f / 255.0f;

TEST_F(CookElementTweenTest, PanLightPulsesFromCookOnAndRestartsAtTheNextCook) {
    for (const char* cls : {"SausageElement", "BaconCookElement"}) {
        SCOPED_TRACE(cls);
        Rig r(fixtures, cls, 1, 0);
        ASSERT_TRUE(r.ok());
        auto* light = r.Img("light");
        // A tinted, opaque start makes the reset visible: OnCook has to write white with alpha 0
        // itself.
        light->SetColor({0.2f, 0.3f, 0.4f, 1});
        r.element->OnCook();
        EXPECT_EQ(light->color, (engine::Color{1, 1, 1, 0}));
        h.StepSeconds(0.3);
        EXPECT_GT(light->color.a, 0.05f);
        EXPECT_LT(light->color.a, kPeak - 0.05f);
        h.StepSeconds(0.3);
        EXPECT_NEAR(light->color.a, kPeak, 0.02f);
        h.StepSeconds(0.6);
        EXPECT_NEAR(light->color.a, 0, 0.02f);
        h.StepSeconds(0.6);
        EXPECT_NEAR(light->color.a, kPeak, 0.02f) << "repeats";

        // Done and burnt hide the light; the pulse goes on unseen.
        r.element->OnComplete();
        EXPECT_FALSE(light->gameObject()->activeSelf());
        h.StepSeconds(0.6);
        EXPECT_NEAR(light->color.a, 0, 0.02f);
        r.element->OnOvercooked();
        h.StepSeconds(0.3);
        // This is 2.7 s after the cook, 0.3 s into a rise. The next sample falls 0.5 s into the
        // same rise, so a running pulse gives two different values.
        const float hiddenAlpha = light->color.a;
        h.StepSeconds(0.2);
        EXPECT_NE(light->color.a, hiddenAlpha);

        // Mid-pulse, the next cook starts over from alpha 0 with a single pulse.
        r.element->OnCook();
        EXPECT_EQ(light->color.a, 0);
        // The old pulse was 0.5 s into its rise, so left running it would be nearly down again
        // here instead of at the peak.
        h.StepSeconds(0.6);
        EXPECT_NEAR(light->color.a, kPeak, 0.02f);
        h.StepSeconds(0.6);
        EXPECT_NEAR(light->color.a, 0, 0.02f);
    }
}

TEST_F(CookElementTweenTest, BobbingRunsFromCookAndOnlyTheDonutStopsWhenBurnt) {
    struct Case {
        const char* element;
        const char* image;
        engine::Vector2 rest;
        // A y position, not an offset: the donut drops 6.9, from 33.6 to 26.7.
        float low;
        float half;  // seconds each way
        bool stopsWhenBurnt;
    };
    for (const Case& c : {Case{"PorkElement", "meat", {10, 0}, -5, 1, false},
                          Case{"DonutElement", "donut", {0, 33.6f}, 26.7f, 0.8f, true}}) {
        SCOPED_TRACE(c.element);
        Rig r(fixtures, c.element, 0, 0);
        ASSERT_TRUE(r.ok());
        auto* rt = r.Img(c.image)->rectTransform();
        auto at = [&](float y) {
            EXPECT_NEAR(rt->anchoredPosition.x, c.rest.x, 0.01f);
            EXPECT_NEAR(rt->anchoredPosition.y, y, 0.05f);
        };
        // A cook starts the bob from rest: down in one half, back up in the next.
        auto cookBobsOnce = [&] {
            r.element->OnCook();
            at(c.rest.y);
            h.StepSeconds(c.half);
            at(c.low);
            h.StepSeconds(c.half);
            at(c.rest.y);
        };
        // Off its rest on both axes, so OnCook has to put the image back before the bob starts.
        rt->anchoredPosition = {3, 7};
        cookBobsOnce();

        r.element->OnComplete();
        h.StepSeconds(c.half);
        at(c.low);

        h.StepSeconds(c.half / 2);
        r.element->OnOvercooked();
        if (c.stopsWhenBurnt) {
            at(c.rest.y);
            h.StepSeconds(c.half);
            at(c.rest.y);
            // A bob still running would be halfway down at the check above and at its low point
            // after this half step.
            h.StepSeconds(c.half / 2);
            at(c.rest.y);
        } else {
            h.StepSeconds(c.half / 2);
            at(c.rest.y);
            h.StepSeconds(c.half);
            at(c.low);
            h.StepSeconds(c.half / 2);  // halfway back up when the next cook comes
        }

        cookBobsOnce();
    }
}

}  // namespace
