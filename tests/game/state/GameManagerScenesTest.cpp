/*
 * Covers three parts of moving between scenes and loading content: SceneMgr's held or immediate
 * activation, AssetBundleMgr's cache of bundles by name, and TransitionView's screen cover. Each
 * part has its own fixture. The bundle cache and the assets path are shared by the whole process,
 * so that fixture clears the one and restores the other; the scene and cover tests step a harness
 * to let frames pass.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/SceneMgr.h"
#include "MyFramework/TransitionView.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/testing/Harness.h"

namespace {

class GameManagerSceneMgr : public ::testing::Test {
protected:
    // Each scene creates a single object that bears the scene's own name, so Shows() can tell
    // which scene is in by looking that name up. Old is stepped in before a test asks for New.
    void SetUp() override {
        for (const char* name : {"Old", "New"})
            harness.runtime().RegisterScene(name,
                                            [name](engine::Scene&) { engine::GameObject::Create(name); });
        harness.runtime().LoadScene("Old");
        harness.Step();
    }
    bool Shows(const char* name) { return engine::GameObject::FindInScenes(name) != nullptr; }

    engine::testing::Harness harness;
};

// The first callback receives progress, the second the operation once the scene is loaded but not
// yet activated. Every report but the last stays below 0.9 and the last is exactly 1. From then on
// the holder of the operation decides: Old stays until allowSceneActivation is set.
TEST_F(GameManagerSceneMgr, AHeldLoadReportsProgressThenOneAndWaitsForActivation) {
    std::vector<float> progress;
    std::shared_ptr<engine::AsyncOperation> held;
    SceneMgr::Instance().LoadSceneAsync(
        "New", [&](float p) { progress.push_back(p); },
        [&](std::shared_ptr<engine::AsyncOperation> op) { held = op; });
    ASSERT_TRUE(harness.StepUntil([&] { return held != nullptr; }, 120));
    ASSERT_GE(progress.size(), 2u);
    for (size_t i = 0; i + 1 < progress.size(); ++i) EXPECT_LT(progress[i], 0.9f);
    EXPECT_EQ(progress.back(), 1.0f);

    // Thirty more steps give an activation that nobody allowed time to show itself.
    harness.Step(30);
    EXPECT_TRUE(Shows("Old")) << "activation is the completion action's to allow";
    EXPECT_FALSE(Shows("New"));
    held->allowSceneActivation = true;
    harness.Step(2);
    EXPECT_TRUE(Shows("New"));
    EXPECT_FALSE(Shows("Old"));
}

TEST_F(GameManagerSceneMgr, WithoutACompletionActionTheSceneActivatesWhenReady) {
    SceneMgr::Instance().LoadSceneAsync("New");
    EXPECT_TRUE(harness.StepUntil([&] { return Shows("New"); }, 120));
}

// previous_ is initialised before the constructor body redirects the assets path, so the
// destructor can put it back. The cache is cleared on both sides, because a bundle loaded under
// one path would otherwise answer for the same name under the other.
class GameManagerBundles : public ::testing::Test {
protected:
    GameManagerBundles() : previous_(engine::Paths::AssetsPath()) {
        engine::Paths::SetAssetsPath(std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures");
        AssetBundleMgr::Instance().Clear();
    }
    ~GameManagerBundles() override {
        AssetBundleMgr::Instance().Clear();
        engine::Paths::SetAssetsPath(previous_);
    }
    AssetBundleMgr& mgr = AssetBundleMgr::Instance();

private:
    std::filesystem::path previous_;
};

TEST_F(GameManagerBundles, LoadsEachBundleOnce) {
    auto first = mgr.GetAssetBundle("configs/map");
    ASSERT_TRUE(first && first->valid());
    EXPECT_EQ(mgr.GetAssetBundle("configs/map"), first);
}

// A failed load still returns a non-null bundle, so callers have to ask valid(); a template
// requested from it is null. The same object comes back on the next request, which shows that the
// failure itself is cached.
TEST_F(GameManagerBundles, AFailedLoadIsKeptEmptyAndNotRetried) {
    auto missing = mgr.GetAssetBundle("prefabs/nothere");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->valid());
    EXPECT_EQ(mgr.GetAssetBundle("prefabs/nothere"), missing);
    EXPECT_EQ(missing->LoadTemplate("Anything"), nullptr);
}

// Two loads of one file give distinct bundles, so comparing pointers tells which one the cache
// kept: the second Add() does not replace the first. After an unload the next request loads anew
// and returns a different bundle. An empty name gives null.
TEST_F(GameManagerBundles, AddKeepsTheFirstBundleAndUnloadForgetsIt) {
    auto first = engine::AssetBundle::LoadFromFile("configs/map");
    auto second = engine::AssetBundle::LoadFromFile("configs/map");
    mgr.Add("configs/map", first);
    mgr.Add("configs/map", second);
    EXPECT_EQ(mgr.GetAssetBundle("configs/map"), first);
    mgr.UnloadBundle("configs/map", true);
    EXPECT_FALSE(mgr.IsLoaded("configs/map"));
    mgr.UnloadBundle("configs/map", true);  // absent: ignored
    EXPECT_NE(mgr.GetAssetBundle("configs/map"), first);
    EXPECT_EQ(mgr.LoadAssetbundleAsunc(""), nullptr);
}

// The cache compares names by exact spelling. Two spellings of one bundle are two entries, and
// unloading a third spelling touches neither; Lower() is a separate helper that lookups do not
// apply.
TEST_F(GameManagerBundles, NamesAreCachedExactlyAsGiven) {
    auto lower = mgr.GetAssetBundle("configs/map");
    EXPECT_TRUE(lower->valid());
    EXPECT_FALSE(mgr.IsLoaded("Configs/Map"));
    mgr.Add("Configs/Map", engine::AssetBundle::LoadFromFile("configs/map"));
    EXPECT_NE(mgr.GetAssetBundle("Configs/Map"), lower);
    mgr.UnloadBundle("CONFIGS/MAP", true);  // no such name: both stay
    EXPECT_TRUE(mgr.IsLoaded("configs/map"));
    EXPECT_TRUE(mgr.IsLoaded("Configs/Map"));
    EXPECT_EQ(AssetBundleMgr::Lower("Prefabs/Popups"), "prefabs/popups");
}

// The text is split at each line feed, and a carriage return directly before one goes with it. A
// closing line end therefore leaves an empty last name, a final carriage return without a line
// feed stays in the name, and empty text gives one empty name rather than none.
TEST_F(GameManagerBundles, TheBundleListToleratesWindowsLineEnds) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"common\nprefabs/popups", {"common", "prefabs/popups"}},
        {"common\r\nprefabs/popups\r\n", {"common", "prefabs/popups", ""}},
        {"common\n\nlanguage", {"common", "", "language"}},
        {"common\r\nlanguage\r", {"common", "language\r"}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetBundleMgr::SplitBundleList(c.text), c.names) << c.text;
}

class GameManagerTransition : public ::testing::Test {
protected:
    engine::testing::Harness harness;
};

// Without an overlay there is nothing to wait for, so the action has already run when Show()
// returns.
TEST_F(GameManagerTransition, WithoutAnOverlayTheActionRunsAtOnce) {
    ASSERT_EQ(TransitionView::instance.Get(), nullptr);
    int done = 0;
    TransitionView::Show([&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(GameManagerTransition, CoversTheScreenThenRunsTheActionOnce) {
    TransitionView* view = TransitionView::Create();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "hidden until shown";
    int done = 0;
    TransitionView::Show([&] { ++done; });
    harness.Step();
    EXPECT_TRUE(view->gameObject()->activeInHierarchy());
    EXPECT_EQ(done, 0);
    // One step after Show() the cover is visible but the action has not run; it waits for the
    // whole duration. The extra 0.05 s keeps the check clear of the exact frame on which the cover
    // completes.
    harness.StepSeconds(view->duration + 0.05);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(view->factor, 1.0f);
    harness.StepSeconds(1);
    EXPECT_EQ(done, 1) << "stays covering, without running the action again";
    TransitionView::Hide();
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

// A second Show() has to start the cover over even though it has already finished once and was
// never hidden; otherwise the second action would not run. The first action is not repeated.
TEST_F(GameManagerTransition, ShowingAgainWhileShownStillFinishes) {
    TransitionView* view = TransitionView::Create();
    int first = 0, second = 0;
    TransitionView::Show([&] { ++first; });
    harness.StepSeconds(view->duration + 0.05);
    ASSERT_EQ(first, 1);
    TransitionView::Show([&] { ++second; });  // no Hide in between
    harness.StepSeconds(view->duration + 0.05);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
}

// The overlay outlives the scene it was created in, and a further Create() hands back the same
// one, so asking again cannot stack a second cover.
TEST_F(GameManagerTransition, TheOverlaySurvivesSceneChanges) {
    harness.runtime().RegisterScene("Next", [](engine::Scene&) {});
    TransitionView* view = TransitionView::Create();
    harness.runtime().LoadScene("Next");
    harness.Step(2);
    EXPECT_EQ(TransitionView::instance.Get(), view);
    EXPECT_EQ(TransitionView::Create(), view) << "one overlay";
}

}  // namespace
