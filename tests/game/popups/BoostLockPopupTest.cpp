/*
 * Opens the lock popup by method name, as the boost cells do, then checks where its bar appears,
 * how it scales in and how a press closes it. Time moves only through the rig's harness, so each
 * expectation belongs to a chosen moment of the animation.
 */
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popups/SmallPopupRig.h"
#include "ui/menus/MenuCalls.h"
#include "ui/popups/BoostLockPopup.h"

namespace {

class BoostLockPopupTest : public popuptest::SmallPopupTest {
protected:
    BoostLockPopup* Show(int level, engine::Vector3 at) {
        engine::GameObject* go = Util::CreatePopup("BoostLockPopup", canvas);
        // A popup that could not be created comes back as null, so the caller's ASSERT_NE ends the
        // test before anything is dereferenced.
        if (!go) return nullptr;
        EXPECT_TRUE(CallPopupMethod(go, "ShowUnlockBar", level, at)) << "the boost cells call it by name";
        return go->GetComponent<BoostLockPopup>();
    }
};

TEST_F(BoostLockPopupTest, ShowsTheUnlockLevelAtThePositionAndPopsIn) {
    const engine::Vector3 at{120, -80, 0};
    BoostLockPopup* p = Show(11, at);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text_level->text, "Unlock at\nLevel 11-1");
    engine::RectTransform* bar = p->bar.Get();
    EXPECT_FLOAT_EQ(bar->localScale.x, 0);
    EXPECT_NEAR(bar->position().x, at.x, 1e-3);
    EXPECT_NEAR(bar->position().y, at.y, 1e-3);
    // The bar overshoots: about 1.1 after 0.2 s, then exactly 1 at 0.3 s.
    rig.harness().StepSeconds(0.2);
    EXPECT_NEAR(bar->localScale.x, 1.1f, 0.02f);
    rig.harness().StepSeconds(0.1);
    EXPECT_FLOAT_EQ(bar->localScale.x, 1);
    EXPECT_FALSE(p->isClosing);
}

TEST_F(BoostLockPopupTest, TheFirstPressClosesAndLaterOnesAreIgnored) {
    BoostLockPopup* p = Show(4, {0, 0, 0});
    ASSERT_NE(p, nullptr);
    rig.harness().StepSeconds(0.4);
    engine::GameObject* go = p->gameObject();
    ASSERT_TRUE(input.Tap(go));
    rig.Step();
    EXPECT_TRUE(p->isClosing);
    rig.harness().StepSeconds(0.1);
    ASSERT_TRUE(input.Tap(go));  // would restart a 0.25 s close
    rig.Step();
    rig.harness().StepSeconds(0.15);  // 0.28 s after the first press; a restart would end at 0.35 s
    EXPECT_FALSE(Exists("BoostLockPopup"));
}

}  // namespace
