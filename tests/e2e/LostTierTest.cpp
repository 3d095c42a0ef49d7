#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace {

// A timed tier of the breakfast diner played to its end twice: the countdown runs out with the goal
// unmet, more time is bought with an owned boost, the clock runs out again, the diamond offer
// opens and closes for want of diamonds, the player gives up, the defeat records the tier, and
// after the replay window the same tier is entered again.
// HOTPLATE_SCREENSHOT_DIR keeps "second-chance", "defeat" and "replay".
class LostTier : public ::testing::Test, protected E2eRig {
protected:
    LostTier() : E2eRig(Drawing::OnlyForShots) {}

    static engine::GameObject* Find(const std::string& path) {
        return engine::GameObject::FindInScenes(path);
    }
    bool WaitFor(const std::string& path, double gameSeconds) {
        for (int i = 0; i < static_cast<int>(gameSeconds * 60); ++i) {
            if (engine::GameObject* go = Find(path); go && go->activeInHierarchy()) return true;
            harness.Step();
        }
        return false;
    }
    bool Tap(const std::string& path) {
        engine::GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go && TapObject(go);
    }
};

constexpr int kLevel = 5;  // its third tier is played against a 75 s clock for 90 coins
constexpr int kTier = 2;

TEST_F(LostTier, RunsOutTwiceGivesUpAndReplaysTheSameTier) {
    ASSERT_TRUE(StepUntilPlaySettles());
    auto& gm = GameManager::Instance();
    SaveManager& save = gm.SaveManager();
    // The lose guides have been seen; the energy for two entries is there.
    save.TimeData.GuideLoseTimeOver = true;
    save.TimeData.GuideLoseCustomerOver = true;
    save.AccountData.energy = 5;
    ASSERT_TRUE(gm.EnterGame(0, kLevel, kTier));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    const LevelIndex played = gm.GameLogic()->Index;
    ASSERT_TRUE(gm.GameLogic()->LevelConfig && gm.GameLogic()->LevelConfig->winTarget.timeLimit > 0);
    const int moreTime = save.AccountData.boostData->moreTimeCount;
    ASSERT_GT(moreTime, 0);

    // Nobody is served: the clock runs out with the goal unmet.
    const std::string chance = "Canvas/ResurrectionPopup(Clone)";
    ASSERT_TRUE(WaitFor(chance, 90));
    harness.StepSeconds(1.0);
    Shot("second-chance");
    ASSERT_TRUE(Tap(chance + "/Bar/Choices/tog_Use"));
    ASSERT_TRUE(Tap(chance + "/Bar/btn_Ok"));
    harness.StepSeconds(1.0);
    EXPECT_EQ(Find(chance), nullptr);
    EXPECT_EQ(save.AccountData.boostData->moreTimeCount, moreTime - 1);

    // Thirty more seconds, then the clock runs out again.
    ASSERT_TRUE(WaitFor(chance, 40));
    harness.StepSeconds(1.0);
    // Nothing left to pay with: the diamond offer, and back to the same choice when it closes.
    save.AccountData.boostData->moreTimeCount = 0;
    save.AccountData.diamonds = 0;
    engine::GameObject* second = Find(chance);
    ASSERT_TRUE(Tap(chance + "/Bar/Choices/tog_Use"));
    ASSERT_TRUE(Tap(chance + "/Bar/btn_Ok"));
    const std::string diamonds = "Canvas/BuyDiamondPopup(Clone)";
    ASSERT_TRUE(WaitFor(diamonds, 1));
    EXPECT_FALSE(second->activeSelf());
    harness.StepSeconds(1.5);
    ASSERT_TRUE(Tap(diamonds + "/Bar/btn_Close"));
    ASSERT_TRUE(WaitFor(chance, 1));
    harness.StepSeconds(1.0);
    EXPECT_EQ(Find(diamonds), nullptr);
    ASSERT_TRUE(Tap(chance + "/Bar/btn_Close"));
    const std::string defeat = "Canvas/LosePopup(Clone)";
    ASSERT_TRUE(WaitFor(defeat, 1));
    harness.StepSeconds(2.0);
    Shot("defeat");
    ASSERT_TRUE(save.GameData.losedLevels);
    EXPECT_EQ(save.GameData.losedLevels->size(), 1u);

    ASSERT_TRUE(Tap(defeat + "/Bar/btn_Replay"));
    const std::string replay = "Canvas/ReplayPopup(Clone)";
    ASSERT_TRUE(WaitFor(replay, 1));
    harness.StepSeconds(1.5);
    Shot("replay");
    harness.StepSeconds(4.0);  // the advertisement window is over
    const int energy = save.AccountData.energy;
    ASSERT_TRUE(Tap(replay + "/Bar/btn_Replay"));
    scenes.clear();
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    EXPECT_EQ(gm.GameLogic()->Index, played);
    EXPECT_EQ(gm.GameLogic()->AdBoostIndex, -1);
    EXPECT_EQ(save.AccountData.energy, energy - 1);
}

}  // namespace
