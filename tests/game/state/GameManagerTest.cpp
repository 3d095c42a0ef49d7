/*
 * Runs the game from Init() to a covered scene change, a map template and the saved progress
 * level. GameStart swaps the services for recorders, so several checks compare its list of calls,
 * often cleared after Init() to leave just the calls under test. Init() comes first because it
 * creates the values and the save that the rest reads. Stepping the harness brings on the delayed
 * login and plays the real cover.
 */
#include <gtest/gtest.h>

#include "GameManagerTestSupport.h"
#include "MyFramework/AssetBundleMgr.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Preferences.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

namespace {

TEST(GameManagerStartUp, AFirstLaunchSetsUpAndOpensTheStartScene) {
    GameStart game;
    game.gm.Init();
    EXPECT_EQ(game.calls, (std::vector<std::string>{"audio on/on", "ads", "scene Start"}));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("SHOW_DEBUG_INFO"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOW_DEBUG_INFO", -1), 0);
    ASSERT_TRUE(game.gm.HasGlobalValues() && game.gm.HasSaveManager());
    EXPECT_EQ(game.gm.GlobalValues().MapCount(), 2);
    EXPECT_EQ(game.gm.GameLogic(), nullptr);

    // The social login comes 0.1 s later; nothing may need it before.
    EXPECT_FALSE(game.gm.HasFbManager());
    // The first step stops at 0.05 s, short of the 0.1 s delay; the second ends at 0.15 s, past
    // it.
    game.harness.StepSeconds(0.05);
    EXPECT_FALSE(game.gm.HasFbManager());
    game.harness.StepSeconds(0.1);
    EXPECT_TRUE(game.gm.HasFbManager());
    EXPECT_EQ(game.Calls("login"), std::vector<std::string>{"login"});
}

TEST(GameManagerStartUp, AStoredDebugInfoSwitchIsKept) {
    GameStart game;
    // Stored before Init(), which writes the default 0 only where no value exists yet.
    engine::PlayerPrefs::SetInt("SHOW_DEBUG_INFO", 1);
    game.gm.Init();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SHOW_DEBUG_INFO", -1), 1);
}

TEST(GameManagerStartUp, ACoveredSceneChangeStoresTheTargetFirst) {
    GameStart game;
    game.gm.Init();
    game.calls.clear();
    std::string targetWhenCovered;
    std::function<void()> pending;
    // This cover keeps its completion action instead of running it, which stops the change
    // halfway: the target is already stored, but the loading scene is not requested until pending
    // runs.
    game.gm.services().showTransition = [&](std::function<void()> done) {
        targetWhenCovered = game.gm.TargetScene();
        pending = std::move(done);
    };
    game.gm.LoadSceneWithProgress("Main");
    EXPECT_EQ(targetWhenCovered, "Main");
    EXPECT_TRUE(game.calls.empty()) << "the loading scene waits for the cover";
    ASSERT_TRUE(pending);
    pending();
    EXPECT_EQ(game.calls, std::vector<std::string>{"scene Progress"});
}

TEST(GameManagerStartUp, TheRealCoverLoadsTheLoadingSceneWhenItHasPlayed) {
    GameStart game;
    game.gm.Init();
    // With the service cleared, the manager plays its own cover. That takes time, so no scene call
    // may appear straight after the request.
    game.gm.services().showTransition = nullptr;
    game.harness.StepSeconds(0.2);  // past the login's creation
    game.calls.clear();
    game.gm.LoadSceneWithProgress("Game");
    EXPECT_TRUE(game.calls.empty());
    EXPECT_TRUE(game.harness.StepUntil([&] { return !game.calls.empty(); }, 60));
    EXPECT_EQ(game.calls, std::vector<std::string>{"scene Progress"});
}

TEST(GameManagerStartUp, TheMapTemplateFollowsTheSelectedMap) {
    GameStart game;
    game.gm.Init();
    // Emptied first so that the templates come from bundles loaded for this test, and again at the
    // end so that none stay cached for the next.
    AssetBundleMgr::Instance().Clear();
    for (int map : {0, 1}) {
        game.gm.GlobalValues().SetSelectMap(map);
        auto prefab = game.gm.LoadMapPrefab();
        ASSERT_TRUE(prefab) << map;
        EXPECT_EQ(prefab->root().name(), "Map" + std::to_string(map));
    }
    AssetBundleMgr::Instance().Clear();
}

TEST(GameManagerStartUp, TheProgressLevelReadsTheCurrentRestaurant) {
    GameStart game;
    game.gm.Init();
    auto& values = game.gm.GlobalValues();
    auto& save = game.gm.SaveManager();
    int tier = -1;
    EXPECT_EQ(values.GetCurrentLevel(tier), 0) << "a new game";
    EXPECT_EQ(tier, 0);

    // Map 1's restaurant 2 is restaurant 7 over all maps: base levels 25, 26, box level 27.
    save.GameData.currMap = 1;
    // Called for its effect, with the result dropped: map 1 needs its record before the next line
    // dereferences mapList and indexes it.
    save.GetRestaurantData(1, 0);
    (*save.GameData.mapList)[1].currRestaurant = 2;
    // The first map holds 5 restaurants, hence 5 + 2 = 7. Frontier 1 selects the second base
    // level, 26, and its entry in levels, 2, is the tier.
    RestaurantData& record = save.GetRestaurantData(1, 2);
    record.currLevelIndex = 1;
    record.levels = std::vector<int32_t>{3, 2};
    EXPECT_EQ(values.GetCurrentLevel(tier), 26);
    EXPECT_EQ(tier, 2);
    EXPECT_EQ(values.GetCurrentLevel(), 26);
}

}  // namespace
