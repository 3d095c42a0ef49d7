/*
 * Drives the stand-alone ad view on a two-second session and checks that pressing its close button
 * or destroying it ends the session with exactly one close callback.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdView.h"

namespace {

// The harness is declared first because the session's initializer reads the engine clock. The
// callback captures this, so the rig must stay where it was built.
struct ViewRig {
    engine::testing::Harness h;
    int closes = 0;
    std::shared_ptr<platform::AdSession> session = std::make_shared<platform::AdSession>(
        platform::AdKind::Rewarded, "rw", 2.0, engine::Time::unscaledTimeMicros(), [this] { ++closes; });
};

TEST(AdsView, CloseButtonAppearsWhenTheCountdownEnds) {
    ViewRig rig;
    AdView* view = AdView::Show(rig.session);
    ASSERT_NE(view, nullptr);
    // Kept as a Ref so that the end of the test can ask whether the view was destroyed.
    engine::Ref<engine::GameObject> root = view->gameObject();
    rig.h.Step();
    EXPECT_FALSE(view->closeButton->gameObject()->activeSelf());
    EXPECT_EQ(view->countdown->text, "closes in 2");
    // Slightly more than the session's 2.0 s, so the countdown has surely ended.
    rig.h.StepSeconds(2.1);
    EXPECT_TRUE(view->closeButton->gameObject()->activeSelf());
    view->closeButton->Press();
    rig.h.Step();
    EXPECT_EQ(rig.closes, 1);
    EXPECT_FALSE(root);
}

TEST(AdsView, ViewGoingAwayWithItsSceneCountsAsAClose) {
    ViewRig rig;
    AdView* view = AdView::Show(rig.session);
    rig.h.Step();
    engine::Destroy(view->gameObject());
    rig.h.Step();
    EXPECT_EQ(rig.closes, 1);
    EXPECT_TRUE(rig.session->closed());
}

}  // namespace
