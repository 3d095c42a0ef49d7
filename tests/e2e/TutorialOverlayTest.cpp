#include <gtest/gtest.h>

#include "MyFramework/MyClickEvent.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"
#include "ui/popups/GuidePopup.h"

namespace {

class TutorialOverlay : public ::testing::Test, protected E2eRig {};

}  // namespace

// The overlay over the real kitchen of the first level: two rings and a finger on a pan, and the
// tap on the pan goes through the overlay to the pan.
TEST_F(TutorialOverlay, ARingedPanTakesTheTapThroughTheOverlay) {
    ASSERT_TRUE(StepUntilPlaySettles());
    GameManager::Instance().SaveManager().TimeData.GameGuide1 = true;
    harness.StepSeconds(1.0);
    ASSERT_TRUE(events.Tap(kPlay));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    harness.Step(2);

    engine::GameObject* canvas = engine::GameObject::FindInScenes("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::GameObject* pans = canvas->FindDeep("PanGroup");
    ASSERT_NE(pans, nullptr);
    auto* table = pans->GetComponentInParent<TableMgr>();
    ASSERT_NE(table, nullptr);
    if (table->mechineMgrs.empty()) table->Init();
    harness.Step();
    engine::GameObject* pan = pans->Find("Pan2");
    engine::GameObject* plate = canvas->FindDeep("Plate3");
    ASSERT_TRUE(pan && plate);
    auto* panTap = pan->GetComponent<MyClickEvent>();
    ASSERT_NE(panTap, nullptr);
    int panTaps = 0;
    panTap->onClick.AddListener([&] { ++panTaps; });

    GuidePopup* guide = GuidePopup::CreateGuide(canvas);
    ASSERT_NE(guide, nullptr);
    bool done = false;
    guide
        ->Append(
            GuideStep::DOStep()
                .SetStep("Tap the pan to cook a muffin!", pan, TextPosition::Top_Right, TextEmotion::Happy)
                .SetShowFinger(true)
                .AddRoll(plate->rectTransform()))
        .OnComplete([&] { done = true; });
    harness.StepSeconds(0.8);
    ASSERT_EQ(guide->current()->_type, StepType::Custom);
    ASSERT_EQ(guide->rolls().size(), 2u);
    Shot("tutorial-overlay");

    // A tap beside the pan reaches nothing; the tap on the pan reaches the pan and moves on.
    events.Tap(plate);
    harness.Step();
    EXPECT_EQ(panTaps, 0);
    EXPECT_FALSE(done);
    EXPECT_FALSE(events.Tap(pan));  // covered by the overlay, yet passed through
    harness.Step();
    EXPECT_EQ(panTaps, 1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
}
