#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/E2eRig.h"

namespace {

// The real scenes, drawn headless as a player would see them: the start screen, Play, the
// loading screen, the level.
class StartToLevel : public ::testing::Test, protected E2eRig {};

TEST_F(StartToLevel, PlayGoesThroughTheLoadingScreenWhichWaitsForItsAnimation) {
    ASSERT_TRUE(StepUntilPlaySettles());
    harness.StepSeconds(1.0);
    Shot("start");
    ASSERT_TRUE(events.Tap(kPlay));

    ASSERT_TRUE(StepUntil([&] { return !scenes.empty() && scenes.back() == "Progress"; }));
    const int64_t arrived = harness.framesStepped();
    harness.StepSeconds(0.5);
    Shot("loading");
    ASSERT_TRUE(StepUntil([&] { return scenes.back() == "Game"; }));
    // The loading animation (1.2 s) plays once before the level may show.
    EXPECT_GE(harness.framesStepped() - arrived, 72);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "Progress", "Game"}));
    harness.StepSeconds(1.0);
    Shot("level");
}

}  // namespace
