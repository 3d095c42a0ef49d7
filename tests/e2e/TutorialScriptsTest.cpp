#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "MyFramework/MyClickEvent.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "level/customers/CustomerMgr.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/level/ComboBar.h"
#include "ui/level/GameUI.h"
#include "ui/popups/GuidePopup.h"

namespace {

bool* FlagOf(TimeData& t, int script) {
    bool* flags[] = {&t.GameGuide1, &t.GameGuide2,  &t.GameGuide3, &t.GameGuide4,
                     &t.GameGuide5, &t.GameGuide6,  &t.GameGuide7, &t.GameGuide8,
                     &t.GameGuide9, &t.GameGuide10, &t.GameGuide11};
    return flags[script - 1];
}

// The scripted tutorials through the real first restaurant: the player's progress is set, the
// level entered as the level list does, and every step shown is answered as a player would,
// with a tap on its target or, for a text, anywhere. HOTPLATE_SCREENSHOT_DIR keeps
// "tutorial-1", "tutorial-2" and "tutorial-10", each with a step on screen.
class ScriptRig : protected E2eRig {
protected:
    ScriptRig() : E2eRig(Drawing::OnlyForShots) {}

    TimeData& Flags() { return GameManager::Instance().SaveManager().TimeData; }
    GameUI* Hud() {
        auto* go = engine::GameObject::FindInScenes("Canvas/GameUI");
        return go ? go->GetComponent<GameUI>() : nullptr;
    }
    CustomerMgr* Customers() {
        auto* go = engine::GameObject::FindInScenes("Canvas/GamePanel/Customers");
        return go ? go->GetComponent<CustomerMgr>() : nullptr;
    }

    // Enters the first restaurant's level at `position` with the player's progress at `progress`;
    // stops when the level screen has loaded.
    void Enter(int progress, int position, int tier) {
        ASSERT_TRUE(StepUntilPlaySettles());
        auto& gm = GameManager::Instance();
        gm.SaveManager().GetRestaurantData(0, 0).currLevelIndex = progress;
        ASSERT_TRUE(gm.EnterGame(0, position, tier));
        ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
        harness.Step(2);
    }

    // The step on screen, once the overlay has shown it.
    static const GuideStep* Shown() {
        GuidePopup* g = GuidePopup::guide.Get();
        return g && g->current() ? g->current() : nullptr;
    }

    // Answers what the overlay shows until the script's flag is set; the shot is taken at the
    // step whose text starts as `shotAt` (when given).
    bool PlayThrough(int script, const std::string& shotAt = "", const std::string& shotName = "",
                     const std::function<void(const GuideStep&)>& onShown = {}) {
        bool shot = shotAt.empty();
        for (int f = 0; f < 60 * 60; ++f) {
            if (*FlagOf(Flags(), script) && !GuidePopup::IsShowingGuide()) return shot;
            harness.Step();
            const GuideStep* step = Shown();
            if (!step) continue;
            harness.StepSeconds(0.5);  // the step comes up
            step = Shown();
            if (!step) continue;
            ++taps;
            if (onShown) {
                onShown(*step);
                step = Shown();
                if (!step) continue;
            }
            if (!shot && step->_stepText.rfind(shotAt, 0) == 0) {
                Shot(shotName);
                shot = true;
            }
            if (engine::GameObject* target = step->clickTarget.Get()) {
                const int times = step->_pointerType == PointerType::PointDoubleClick
                                      ? GameManager::Instance().SaveManager().SettingData.dropClickCount
                                      : 1;
                for (int i = 0; i < times; ++i) {
                    events.Tap(target);
                    harness.Step(3);
                }
            } else if (GuidePopup* g = GuidePopup::guide.Get(); g && g->raycastMask) {
                events.Tap(g->raycastMask->gameObject());
                harness.Step();
            }
        }
        return false;
    }

    int taps = 0;
};

struct Case {
    int script, progress, position, tier;
    bool bringsCustomer;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << "script " << c.script;
}

class EachScript : public ::testing::TestWithParam<Case>, protected ScriptRig {};

TEST_P(EachScript, RunsThroughTheFirstRestaurantToItsFlagAndTheTierGoesOn) {
    const Case& c = GetParam();
    Enter(c.progress, c.position, c.tier);
    CustomerMgr* customers = Customers();
    ASSERT_NE(customers, nullptr);
    EXPECT_TRUE(PlayThrough(c.script));
    EXPECT_TRUE(*FlagOf(Flags(), c.script));
    EXPECT_GT(taps, 0) << "the script showed something";
    GameUI* hud = Hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->_isPause) << "the tier runs again";
    EXPECT_TRUE(customers->IsSpawning()) << "customers come";
    if (c.bringsCustomer) {
        EXPECT_GE(Waiting(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstRestaurant, EachScript,
                         ::testing::Values(Case{3, 2, 2, 0, true}, Case{4, 4, 4, 0, true},
                                           Case{5, 6, 6, 0, true}, Case{6, 6, 6, 1, false},
                                           Case{7, 7, 7, 0, true}, Case{8, 10, 10, 0, false},
                                           Case{9, 11, 11, 0, false}, Case{11, 13, 13, 0, false}));

class TutorialScripts : public ::testing::Test, protected ScriptRig {};

// Cooking, serving and the coffee: the serving step waits for the cooked muffin, the coffee step
// for a second customer, who may come while the three cooking steps still show.
TEST_F(TutorialScripts, TheFirstScriptTeachesCookingServingAndCoffee) {
    Enter(0, 0, 0);
    GuidePopup* cookingOverlay = nullptr;
    bool coffeeJoined = false;
    auto onShown = [&](const GuideStep& step) {
        engine::GameObject* target = step.clickTarget.Get();
        if (!target) return;
        if (!cookingOverlay && target->name().rfind("Pan", 0) == 0) {
            // The second customer comes to the counter while the cooking steps still show.
            cookingOverlay = GuidePopup::guide.Get();
            ASSERT_TRUE(harness.StepUntil([] { return Waiting() >= 2; }, 20 * 60));
            harness.Step();
        }
        if (target->name() == "CoffeeGroup") coffeeJoined = GuidePopup::guide.Get() == cookingOverlay;
    };
    EXPECT_TRUE(PlayThrough(1, "First", "tutorial-1", onShown));
    ASSERT_NE(cookingOverlay, nullptr);
    EXPECT_TRUE(coffeeJoined) << "the coffee step queued behind the cooking steps";
    EXPECT_TRUE(Flags().GameGuide1);
    EXPECT_TRUE(Customers()->IsSpawning());
    EXPECT_EQ(EventMgr::ListenerCount(EventType::WAIT_COOK_COMPLETE), 0u);
    EXPECT_EQ(EventMgr::ListenerCount(EventType::WAIT_CUSTOMER_WAIT), 0u);
}

TEST_F(TutorialScripts, TheComboScriptServesThreeDishesInOneChain) {
    Enter(1, 1, 0);
    EXPECT_TRUE(PlayThrough(2, "Tap a second", "tutorial-2"));
    EXPECT_TRUE(Flags().GameGuide2);
    EXPECT_GE(ComboBar::CurrentCount(), 2) << "the served dishes made a chain";
    EXPECT_TRUE(Customers()->IsSpawning());
}

// The wrong dish is tossed with as many taps as the setting asks; one tap leaves it.
TEST_F(TutorialScripts, TheTossScriptWaitsForTheSettingsTapCount) {
    Enter(12, 12, 0);
    ASSERT_TRUE(harness.StepUntil([] { return Shown() && Shown()->clickTarget; }, 10 * 60));
    harness.StepSeconds(0.5);
    const GuideStep* toss = Shown();
    ASSERT_EQ(toss->_pointerType, PointerType::PointDoubleClick);
    engine::GameObject* plate = toss->clickTarget.Get();
    Shot("tutorial-10");
    events.Tap(plate);
    harness.StepSeconds(1.0);
    EXPECT_EQ(Shown(), toss) << "one tap is not enough";
    EXPECT_TRUE(PlayThrough(10));
    EXPECT_EQ(plate->GetComponent<PlateMechine>()->GetCurrentState(), StateID::Idle_State)
        << "the dish was tossed";
    EXPECT_TRUE(Flags().GameGuide10);
    EXPECT_FALSE(Hud()->_isPause);
}

// The burn-proofer step lets the kitchen show through for a moment before the overlay darkens it.
TEST_F(TutorialScripts, TheBurningScriptUndimsTheKitchenForItsSecondStep) {
    Enter(11, 11, 0);
    ASSERT_TRUE(harness.StepUntil([] { return Shown() != nullptr; }, 10 * 60));
    harness.StepSeconds(0.5);
    GuidePopup* first = GuidePopup::guide.Get();
    ASSERT_TRUE(first && first->raycastMask);
    events.Tap(first->raycastMask->gameObject());
    harness.Step();
    GuidePopup* second = GuidePopup::guide.Get();
    ASSERT_TRUE(second && second != first && second->raycastMask);
    auto* mask = second->raycastMask->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(mask, nullptr);
    EXPECT_FLOAT_EQ(mask->color.a, 0) << "undimmed";
    harness.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(mask->color.a, GuidePopup::kMaskColor.a) << "dark again once the step shows";
    EXPECT_TRUE(PlayThrough(9));
    EXPECT_FALSE(Hud()->_isPause);
}

// A fresh save: Play leads into the first level, whose script is played with taps through the
// overlay, and the tier is then served to a win.
TEST_F(TutorialScripts, AFreshSavePlaysTheFirstScriptThenWinsTheFirstLevel) {
    ASSERT_TRUE(StepUntilPlaySettles());
    auto& gm = GameManager::Instance();
    ASSERT_FALSE(Flags().GameGuide1);
    harness.StepSeconds(0.5);
    ASSERT_TRUE(events.Tap(kPlay));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    harness.Step(2);
    EXPECT_TRUE(PlayThrough(1));
    GameUI* hud = Hud();
    TableMgr* table = gm.GameLogic()->CurrentTable.Get();
    ASSERT_TRUE(hud && table);
    for (int f = 0; f < 240 * 60 && !hud->Ended(); f += 6) {
        PlayOnce(table);
        harness.Step(5);
    }
    ASSERT_TRUE(hud->Ended()) << "the tier was never decided";
    ASSERT_TRUE(StepUntil([&] { return gm.GlobalValues().WinGameData.has_value(); }, 5));
    EXPECT_EQ(gm.GlobalValues().WinGameData->lastPlayedLevel.resIndex, 0);
}

// With every place at the counter taken the lesson cannot show its customer: it ends at once.
TEST_F(TutorialScripts, NoFreePlaceForTheCustomerEndsTheScriptAndTheTierGoesOn) {
    Enter(2, 2, 0);
    CustomerMgr* customers = Customers();
    for (auto& place : customers->positions) place.isUsed = true;
    ASSERT_TRUE(harness.StepUntil([&] { return Flags().GameGuide3; }, 10 * 60));
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
    EXPECT_FALSE(Hud()->_isPause);
    EXPECT_TRUE(customers->IsSpawning());
}

}  // namespace
