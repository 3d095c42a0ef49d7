#include <gtest/gtest.h>

#include "MyFramework/Util.h"
#include "e2e/E2eRig.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/Level2.h"
#include "ui/menus/LevelPage.h"
#include "ui/menus/LevelPopup.h"

namespace {

// The restaurant popup on the real bundles, opened on the map scene's canvas as a house opens it.
class LevelPopupEntry : public ::testing::Test, protected E2eRig {};

TEST_F(LevelPopupEntry, ACellAndPlayEnterThatLevelAndTier) {
    ASSERT_TRUE(StepUntilPlaySettles());
    auto& gm = GameManager::Instance();
    RestaurantData& record = gm.SaveManager().GetRestaurantData(0, 0);
    record.levels = std::vector<int32_t>{1, 1};  // levels 1 and 2 have their first tier won
    record.currLevelIndex = 2;
    gm.SaveManager().GameData.keyCount = 2;
    gm.LoadSceneWithProgress("Main");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Main"; }));
    harness.StepSeconds(0.5);

    // The map's popup queue ends by opening the current restaurant's popup, as a house tap does.
    gm.GlobalValues().SetSelectRestaurant(0);
    ASSERT_TRUE(
        StepUntil([] { return engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)") != nullptr; }));
    engine::GameObject* popup = engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)");
    EXPECT_EQ(popup->parent(), Util::CurrentCanvas());
    harness.StepSeconds(1.5);
    LevelPage* page = popup->GetComponent<LevelPopup>()->Page();
    EXPECT_EQ(page->selectLevel(), 2);

    // The second cell of the first row: level 2, its second tier.
    const std::string row = "Canvas/LevelPopup(Clone)/Bar/LevelScroll/Viewport/Content/Item(Clone)/";
    ASSERT_TRUE(events.Tap(row + "Item2"));
    harness.StepSeconds(0.6);
    EXPECT_EQ(page->selectLevel(), 1);
    Shot("levelpopup_main");
    ASSERT_TRUE(events.Tap("Canvas/LevelPopup(Clone)/Bar/LevelPage/btn_Play"));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    ASSERT_NE(gm.GameLogic(), nullptr);
    EXPECT_EQ(gm.GameLogic()->Index.resIndex, 0);
    EXPECT_EQ(gm.GameLogic()->Index.levelIndex, 1);
    EXPECT_EQ(gm.GameLogic()->Index.partIndex, 1);
}

// A tier lost before starts from the play popup, which enters it with the boosts chosen there.
TEST_F(LevelPopupEntry, ALostTierGoesThroughThePlayPopup) {
    ASSERT_TRUE(StepUntilPlaySettles());
    auto& gm = GameManager::Instance();
    RestaurantData& record = gm.SaveManager().GetRestaurantData(0, 0);
    record.levels = std::vector<int32_t>{1, 1};
    record.currLevelIndex = 2;
    gm.SaveManager().GameData.keyCount = 2;
    gm.LoadSceneWithProgress("Main");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Main"; }));
    harness.StepSeconds(0.5);
    gm.GlobalValues().SetSelectRestaurant(0);
    ASSERT_TRUE(
        StepUntil([] { return engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)") != nullptr; }));
    harness.StepSeconds(1.5);
    LevelPage* page =
        engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)")->GetComponent<LevelPopup>()->Page();
    auto& lost = gm.SaveManager().GameData.losedLevels.emplace();
    for (int tier = 0; tier < 3; ++tier) lost.push_back(Level2{page->currConfig().levelIndex, tier});
    ASSERT_TRUE(events.Tap("Canvas/LevelPopup(Clone)/Bar/LevelPage/btn_Play"));
    harness.StepSeconds(1.2);
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)"), nullptr);
    ASSERT_NE(engine::GameObject::FindInScenes("Canvas/PlayPopup(Clone)"), nullptr);
    EXPECT_EQ(Scene(), "Main");
    Shot("play-popup-map");
    ASSERT_TRUE(events.Tap("Canvas/PlayPopup(Clone)/Bar/btn_Play"));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    EXPECT_EQ(gm.GameLogic()->Index.levelIndex, 2);
    EXPECT_EQ(gm.GameLogic()->AdBoostIndex, -1);
}

}  // namespace
