/*
 * Plays two tutorials of the restaurant popup from their first step to the saved result. OpenMain
 * writes a progress record into the live save, loads the Main scene and hands back the popup that
 * opens there. Each test then follows the guide through the static GuidePopup::guide, tapping the
 * current step's target and letting game time pass before the next. At the end a second
 * SaveManager is built, so the checks look at stored data and not at the live objects.
 */
#include <gtest/gtest.h>

#include "MyFramework/Util.h"
#include "e2e/E2eRig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/BoostItem.h"
#include "ui/menus/LevelPage.h"
#include "ui/menus/LevelPopup.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/RewardPopup.h"

namespace {

// The restaurant popup's tutorials on the map screen, played with taps as a player plays them.
class RestaurantTutorials : public ::testing::Test, protected E2eRig {
protected:
    RestaurantTutorials() : E2eRig(Drawing::OnlyForShots) {}
    // Gives nullptr when a wait runs out, so callers assert on the result first. The level vectors
    // are indexed unchecked: baseWon may be at most 9 and boxWon at most 6.
    LevelPopup* OpenMain(int baseWon, int boxWon) {
        if (!StepUntilPlaySettles()) return nullptr;
        auto& gm = GameManager::Instance();
        RestaurantData& record = gm.SaveManager().GetRestaurantData(0, 0);
        record.levels = std::vector<int32_t>(9, 0);
        for (int i = 0; i < baseWon; ++i) (*record.levels)[static_cast<size_t>(i)] = 1;
        record.boxDataList.emplace(1);
        record.currLevelIndex = baseWon;
        // A negative boxWon leaves the box untouched. OpenMain(4, -1) keeps currLevelIndex at 4,
        // while OpenMain(9, 2) opens the box and moves it to 9 + 2 = 11.
        if (boxWon >= 0) {
            (*record.boxDataList)[0].isBoxOpen = true;
            (*record.boxDataList)[0].levels = std::vector<int32_t>(6, 0);
            for (int i = 0; i < boxWon; ++i) (*(*record.boxDataList)[0].levels)[static_cast<size_t>(i)] = 1;
            record.currLevelIndex = 9 + boxWon;
        }
        gm.SaveManager().GameData.keyCount = record.currLevelIndex;
        AccountData& a = gm.SaveManager().AccountData;
        a.GetCoins(0);
        a.SetCoinsValue(0, 100000);
        gm.LoadSceneWithProgress("Main");
        if (!StepUntil([&] { return Scene() == "Main"; })) return nullptr;
        harness.StepSeconds(0.5);
        gm.GlobalValues().SetSelectRestaurant(0);
        if (!StepUntil(
                [] { return engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)") != nullptr; }))
            return nullptr;
        harness.StepSeconds(1.5);
        return engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)")->GetComponent<LevelPopup>();
    }
    // Where the object is, through the overlay's hole.
    void TapOn(engine::GameObject* g) {
        // The assertion leaves only this helper: a null target is recorded as a failure, but the
        // calling test runs on.
        ASSERT_NE(g, nullptr);
        const engine::Vector2 p = engine::UiTree::WorldCenter(*g);
        events.PointerDown(p);
        // Press and release fall in separate frames, so the press is handled before the release
        // arrives.
        harness.Step();
        events.PointerUp(p);
        harness.Step();
    }
    std::string StepText() const {
        // Both the guide and its current step may be null; the placeholder then makes a text
        // comparison fail readably instead of crashing.
        const GuideStep* s = GuidePopup::guide ? GuidePopup::guide->current() : nullptr;
        return s ? s->_stepText : "<none>";
    }
};

TEST_F(RestaurantTutorials, TheApplianceTutorialUpgradesThePanAndThePlate) {
    LevelPopup* popup = OpenMain(4, -1);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(StepText(), "Upgrade appliances will serve more customer and reduce overcooked time.");
    // The bound of seven ends the loop even if the guide never closes; the check after it reports
    // that case.
    for (int step = 0; step < 7 && GuidePopup::IsShowingGuide(); ++step) {
        engine::GameObject* target = GuidePopup::guide->current()->clickTarget.Get();
        if (target) {
            TapOn(target);
        } else {
            // A step without a click target is advanced by tapping the guide itself.
            TapOn(GuidePopup::guide->gameObject());
        }
        harness.StepSeconds(1.6);
    }
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
    EXPECT_TRUE(popup->tog_Level->isOn());
    SaveManager onDisk;
    EXPECT_TRUE(onDisk.TimeData.levelGuide1);
    const auto& units = *onDisk.GetRestaurantData(0, 0).mechineDataList;
    EXPECT_EQ(units[0].currLevel, 1);
    EXPECT_EQ(units[1].currLevel, 1);
}

TEST_F(RestaurantTutorials, TheFreeBoostTutorialGivesThreeUltraCookersOnce) {
    LevelPopup* popup = OpenMain(9, 2);  // progress level 11
    ASSERT_NE(popup, nullptr);
    auto& gm = GameManager::Instance();
    // The starting count is kept so the last check is relative to it, whatever a new save owns.
    const int before = gm.SaveManager().AccountData.boostData->ultraCookerCount;
    ASSERT_EQ(StepText(), "Try to use your free boosts!");
    TapOn(GuidePopup::guide->gameObject());
    harness.StepSeconds(1.0);
    ASSERT_EQ(StepText(), "Tap here to collect FREE boosts!");
    TapOn(GuidePopup::guide->current()->clickTarget.Get());
    harness.StepSeconds(1.0);
    auto rewards = Util::CurrentCanvas()->GetComponentsInChildren<RewardPopup>(true);
    ASSERT_EQ(rewards.size(), 1u);
    harness.StepSeconds(1.0);
    rewards.front()->OnClaimClick();
    harness.StepSeconds(1.5);
    ASSERT_EQ(StepText(), "Select to use your boosts, beat hard levels easier!");
    Shot("restaurant_guide_free_boosts_main");
    // This tap selects the boost and ends the guide. The stored count is still expected to be
    // before + 3, so selecting alone spends nothing.
    TapOn(GuidePopup::guide->current()->clickTarget.Get());
    harness.StepSeconds(0.5);
    EXPECT_FALSE(GuidePopup::IsShowingGuide());
    SaveManager onDisk;
    EXPECT_TRUE(onDisk.TimeData.levelGuide3);
    EXPECT_EQ(onDisk.AccountData.boostData->ultraCookerCount, before + 3);
    EXPECT_TRUE(popup->Page()->_boostItems.ultraCooker->IsOn());
}

}  // namespace
