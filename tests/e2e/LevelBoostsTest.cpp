#include <gtest/gtest.h>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"
#include "ui/level/ComboBar.h"
#include "ui/level/GameUI.h"

namespace {

// The first level entered with three boosts chosen and the ultra cooker from an advertisement:
// the boosts fly into their slots, the advertisement boost into its box, and served dishes build
// a chain on the combo bar. HOTPLATE_SCREENSHOT_DIR keeps "level-boosts" (icons on their way)
// and "level-combo" (a chain running, the twister's flame burning, the timed boost draining).
class LevelBoosts : public ::testing::Test, protected E2eRig {
protected:
    LevelBoosts() { EventMgr::AddEventListener(EventType::START_GAME, started); }
    ~LevelBoosts() override { EventMgr::RemoveEventListener(EventType::START_GAME, started); }

    int starts = 0;
    CallBack<> started{static_cast<engine::Object*>(nullptr), "LevelBoosts.started", [this] { ++starts; }};
};

TEST_F(LevelBoosts, ChosenAndAdvertisedBoostsFlyInAndServedDishesBuildACombo) {
    ASSERT_TRUE(StepUntilPlaySettles());
    auto& gm = GameManager::Instance();
    gm.SaveManager().TimeData.GameGuide1 = true;
    harness.StepSeconds(0.5);
    ASSERT_TRUE(events.Tap(kPlay));
    // The level context is made at the entry, before the level screen loads.
    ASSERT_TRUE(StepUntil([&] { return gm.GameLogic() != nullptr || Scene() == "Game"; }));
    ASSERT_NE(Scene(), "Game");
    gm.GameLogic()->SetBoostInfo({.isDoublePriceOn = true, .isComboTwistOn = true, .isAutoFeedOn = true}, 0);
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    harness.Step(2);

    auto* hudGo = engine::GameObject::FindInScenes("Canvas/GameUI");
    ASSERT_NE(hudGo, nullptr);
    GameUI* hud = hudGo->GetComponent<GameUI>();
    auto* bar = hudGo->Find("TopBar/ComboBar")->GetComponent<ComboBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->comboTime, 7.5f) << "the twister was chosen";
    EXPECT_TRUE(bar->fire->gameObject()->activeSelf());

    // Banner 2.5 s, the advertisement boost's intro 1.6 s, then the chosen ones fly.
    harness.StepSeconds(4.1 + 0.5 - 2 / 60.0);
    EXPECT_EQ(starts, 0);
    Shot("level-boosts");
    ASSERT_TRUE(harness.StepUntil([&] { return starts == 1; }, 3 * 60));
    EXPECT_TRUE(gm.GameLogic()->BoostInfo.isUltraCookerOn) << "the timed boost runs with the tier";
    for (const char* slot : {"DoublePriceSlot", "ComboTwistSlot", "AutoFeedSlot"})
        EXPECT_TRUE(hudGo->Find(std::string("BoostContent/") + slot + "/Icon")) << slot;

    TableMgr* table = gm.GameLogic()->CurrentTable.Get();
    ASSERT_NE(table, nullptr);
    bool shot = false;
    for (int f = 0; f < 90 * 60 && !hud->Ended() && !shot; f += 6) {
        PlayOnce(table);
        harness.Step(5);
        if (ComboBar::CurrentCount() >= 2) {
            harness.StepSeconds(0.3);
            Shot("level-combo");
            shot = true;
        }
    }
    EXPECT_TRUE(shot) << "no two dishes within a window";
}

}  // namespace
