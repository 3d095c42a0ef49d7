#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/level/GameUI.h"
#include "ui/popups/PausePopup.h"

namespace {

// The first tier from the start screen, paused from the level screen's own button.
// HOTPLATE_SCREENSHOT_DIR keeps "pause-popup".
class PauseFlow : public ::testing::Test, protected E2eRig {
protected:
    PauseFlow() { EventMgr::AddEventListener(EventType::ADD_BOOSTS, onAdd); }
    ~PauseFlow() override { EventMgr::RemoveEventListener(EventType::ADD_BOOSTS, onAdd); }

    static constexpr const char* kPause = "Canvas/PausePopup(Clone)";

    GameUI* EnterTheFirstTier() {
        if (!StepUntilPlaySettles()) return nullptr;
        GameManager::Instance().SaveManager().TimeData.GameGuide1 = true;
        harness.StepSeconds(0.5);
        if (!events.Tap(kPlay) || !StepUntil([&] { return Scene() == "Game"; })) return nullptr;
        harness.StepSeconds(3.0);  // the goal banner, then the tier starts
        auto* hud = engine::GameObject::FindInScenes("Canvas/GameUI");
        return hud ? hud->GetComponent<GameUI>() : nullptr;
    }
    PausePopup* Pause() {
        if (!events.Tap("Canvas/GameUI/TopBar/btn_Pause")) return nullptr;
        harness.StepSeconds(1.2);  // opened, buttons popped in, discard panel down
        auto* go = engine::GameObject::FindInScenes(kPause);
        return go ? go->GetComponent<PausePopup>() : nullptr;
    }

    std::vector<BoostInfo> added;
    CallBack<BoostInfo> onAdd{static_cast<engine::Object*>(nullptr), "PauseFlow.add",
                              [this](const BoostInfo& b) { added.push_back(b); }};
};

TEST_F(PauseFlow, ABoostSwitchedOnWhilePausedRunsAndBackAsksBeforeLeaving) {
    GameUI* hud = EnterTheFirstTier();
    ASSERT_NE(hud, nullptr);
    auto& gm = GameManager::Instance();
    ASSERT_TRUE(gm.SaveManager().EnterUseEnergy) << "the first entry took an energy";
    // A player far enough on for every cell; one ultra cooker owned.
    std::optional<GameContext::Override> later;
    later.emplace(GameContext{.logic = gm.GameLogic(),
                              .save = &gm.SaveManager(),
                              .values = &gm.GlobalValues(),
                              .progressLevel = 40});
    gm.SaveManager().AccountData.boostData->ultraCookerCount = 1;

    PausePopup* p = Pause();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(hud->_isPause);
    Shot("pause-popup");
    ASSERT_TRUE(events.Tap(p->_boostItems.ultraCooker->gameObject()));
    harness.Step();
    EXPECT_TRUE(p->_boostItems.ultraCooker->IsOn());
    ASSERT_TRUE(events.Tap(p->btn_Continue->gameObject()));
    harness.Step();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(added[0].isUltraCookerOn);
    EXPECT_TRUE(gm.GameLogic()->BoostInfo.isUltraCookerOn);
    EXPECT_EQ(::SaveManager().AccountData.boostData->ultraCookerCount, 0) << "charged and saved";
    harness.StepSeconds(1.0);
    EXPECT_TRUE(hud->_isPause) << "the boost flies in first";
    harness.StepSeconds(1.0);
    EXPECT_FALSE(hud->_isPause);
    EXPECT_EQ(engine::GameObject::FindInScenes(kPause), nullptr);
    // It flew into its slot and the cookers run ultra.
    auto* slot = engine::GameObject::FindInScenes("Canvas/GameUI/BoostContent/UltraSlot");
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->activeInHierarchy());
    EXPECT_NEAR(slot->rectTransform()->localScale.x, 1, 0.05);
    auto cookers = All<CookMechine>(gm.GameLogic()->CurrentTable->gameObject());
    ASSERT_FALSE(cookers.empty());
    for (CookMechine* c : cookers) EXPECT_TRUE(c->IsUltraCooker);

    // Paused again, the running boost shows on and cannot be taken twice.
    p = Pause();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->_boostItems.ultraCooker->IsOn());
    EXPECT_FALSE(p->_boostItems.ultraCooker->gameObject()->GetComponent<engine::Toggle>()->interactable);

    later.reset();  // the level's context ends with the level

    // Back asks first (an energy was spent), then Quit goes to the map screen.
    ASSERT_TRUE(events.Tap(p->btn_Back->gameObject()));
    harness.StepSeconds(1.2);
    EXPECT_EQ(engine::GameObject::FindInScenes(kPause), nullptr);
    ASSERT_NE(engine::GameObject::FindInScenes("Canvas/ExitPopup(Clone)"), nullptr);
    ASSERT_TRUE(events.Tap("Canvas/ExitPopup(Clone)/Bar/btn_Quit"));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Main"; }));
    EXPECT_FALSE(gm.GlobalValues().IsInGaming);
}

}  // namespace
