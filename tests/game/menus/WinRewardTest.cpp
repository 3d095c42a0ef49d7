#include <gtest/gtest.h>

#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MapScreenRig.h"

namespace {

// The map screen after a won tier, on fixed 1/60 s frames: the flight starts at 0.2 s, the
// count-ups at 1.6 s; the level-up popup (recorded by the rig) opens at 1.9 s, the queue's end asks
// for the restaurant popup.
class WinReward : public ::testing::Test, protected MapScreenRig {
protected:
    // A win of `won` experience and 40 coins at the diner, already booked into the records.
    void Won(int level, int expAfter, int won) {
        SetProgressLevel(2);
        auto& account = save().AccountData;
        account.userLevel = level;
        account.exp = expAfter;
        account.GetCoins(0);
        account.SetCoinsValue(0, 140);
        WinGameData win;
        win.exp = won;
        win.totalGetCoins = 40;
        win.lastPlayedLevel.resIndex = 0;
        values().WinGameData = win;
    }
    double FirstLevelUpAt() const {
        return levelUps.empty() ? -1 : static_cast<double>(levelUps.front() - opened) / 60.0;
    }
    static std::string Text(const char* path) {
        auto* go = engine::GameObject::FindInScenes(std::string("Canvas/MainPanel/Top/") + path);
        return go ? go->GetComponent<engine::Text>()->text : "(none)";
    }
};

TEST_F(WinReward, WithoutALevelUpTheQueueEndsAskingForTheWonRestaurant) {
    Won(1, 120, 50);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Text("CoinBar/text_Coins"), "100");
    EXPECT_EQ(Text("LevelBar/text_exp"), "70/250");
    EXPECT_TRUE(values().WinGameData->isShowReward);
    // Ten coins and eight stars are in the air.
    harness.StepSeconds(0.5);
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas")->GetComponentsInChildren<engine::Image>().size() -
                  engine::GameObject::FindInScenes("Canvas/MainPanel")
                      ->GetComponentsInChildren<engine::Image>()
                      .size(),
              18u);
    harness.StepSeconds(1.55);  // 2.05 s: the experience still counts
    EXPECT_TRUE(shown.empty());
    harness.StepSeconds(0.3);  // 2.35 s: checked at 2.1 s, queue 0.2 s later
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_EQ(Text("CoinBar/text_Coins"), "140");
    EXPECT_EQ(Text("LevelBar/text_exp"), "120/250");
    EXPECT_TRUE(levelUps.empty());
    // Every icon has landed and gone.
    harness.StepSeconds(1.0);
    // (The restaurant popup the queue opened aside.)
    auto* levelPopup = engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)");
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas")->GetComponentsInChildren<engine::Image>().size(),
              engine::GameObject::FindInScenes("Canvas/MainPanel")
                      ->GetComponentsInChildren<engine::Image>()
                      .size() +
                  (levelPopup ? levelPopup->GetComponentsInChildren<engine::Image>().size() : 0));
}

TEST_F(WinReward, ExactNeedLevelsUpAtOnePointNineSecondsAndSavesFirst) {
    Won(1, 250, 50);
    ASSERT_NE(Open(), nullptr);
    harness.StepSeconds(2.0);
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_NEAR(FirstLevelUpAt(), 1.9, 0.04);
    const auto saved = Reread().AccountData;
    EXPECT_EQ(saved.userLevel, 2);
    EXPECT_EQ(saved.exp, 0);
    EXPECT_FALSE(saved.isLevelUpRewarded);
    EXPECT_EQ(Text("LevelBar/Star/text_Level"), "2");
    EXPECT_EQ(Text("LevelBar/text_exp"), "0/260");
    // The queue waits for the claim.
    harness.StepSeconds(1.0);
    EXPECT_TRUE(shown.empty());
    claim();
    harness.StepSeconds(0.25);
    EXPECT_EQ(shown, std::vector<int>{0});
}

TEST_F(WinReward, OneLevelUpPerFlightTheNextCheckTakesTheRest) {
    // Enough for two levels: 250 for level 1, 260 for level 2, 10 left over.
    Won(1, 520, 300);
    MainPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    harness.StepSeconds(2.5);
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(save().AccountData.userLevel, 2);
    EXPECT_EQ(save().AccountData.exp, 270);
    EXPECT_TRUE(panel->isShowLevelUp);
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
    EXPECT_EQ(levelUps.size(), 2u);
    EXPECT_EQ(save().AccountData.userLevel, 3);
    EXPECT_EQ(save().AccountData.exp, 10);
}

TEST_F(WinReward, TheCheckUsesTheNeedOfEachLevel) {
    struct Row {
        int level, exp;
        bool levelsUp;
    };
    for (Row r : {Row{10, 339, false}, Row{10, 340, true}, Row{11, 1464, false}, Row{11, 1465, true}}) {
        SCOPED_TRACE(r.exp);
        Restart();
        levelUps.clear();
        save().AccountData.userLevel = r.level;
        save().AccountData.exp = r.exp;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(levelUps.size(), r.levelsUp ? 1u : 0u);
        EXPECT_EQ(save().AccountData.userLevel, r.level + (r.levelsUp ? 1 : 0));
        if (r.levelsUp) {
            EXPECT_EQ(save().AccountData.exp, 0);
        }
    }
}

TEST_F(WinReward, AnUnclaimedLevelUpSurvivesARestart) {
    save().AccountData.exp = 260;
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(levelUps.size(), 1u);
    // Quit before the claim: the saved records still owe the reward.
    Restart(false);
    levelUps.clear();
    EXPECT_FALSE(save().AccountData.isLevelUpRewarded);
    EXPECT_EQ(save().AccountData.userLevel, 2);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(save().AccountData.userLevel, 2);
}

TEST_F(WinReward, AWinShowsOncePerRun) {
    Won(1, 120, 50);
    ASSERT_NE(Open(), nullptr);
    harness.StepSeconds(3);
    CloseScene();
    shown.clear();
    ASSERT_NE(Open(), nullptr);
    // No flight: the texts are final at once and the queue follows the check.
    EXPECT_EQ(Text("LevelBar/text_exp"), "120/250");
    harness.StepSeconds(0.25);
    EXPECT_EQ(shown, std::vector<int>{0});
}

TEST_F(WinReward, AWinWithoutItsHouseFliesFromTheOriginAndSaysSo) {
    Won(1, 120, 50);
    values().SelectRestaurant = 3;
    auto& record = save().GetRestaurantData(0, 3);
    record.isUnlocked = true;
    values().WinGameData->lastPlayedLevel.resIndex = 3;
    values().SelectMap = 1;  // the second map has no house 3
    ASSERT_NE(Open(), nullptr);
    harness.StepSeconds(2.5);
    EXPECT_TRUE(Logged("no house 3"));
    EXPECT_EQ(shown, std::vector<int>{3});
}

}  // namespace
