/*
 * Drives a scene change from the request to the target scene, and the drift of single clouds. The
 * fixture registers two small scenes, a Progress scene holding just a LoadingPanel and a Main
 * scene, and records scene names in the order they load. Tests move time on by stepping the
 * harness.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Tween.h"
#include "engine/testing/Harness.h"
#include "state/GameManager.h"
#include "ui/menus/CloudMove.h"
#include "ui/menus/LoadingPanel.h"

namespace {

class GameManagerLoading : public ::testing::Test {
protected:
    GameManagerLoading() {
        // The manager is one shared instance, so it is reset before and after each test to keep a
        // target scene or service from carrying over.
        GameManager::Instance().Reset();
        auto& rt = harness.runtime();
        rt.RegisterScene("Progress", [](engine::Scene&) {
            engine::GameObject::Create("LoadingPanel")->AddComponent<LoadingPanel>();
        });
        rt.RegisterScene("Main", [](engine::Scene&) { engine::GameObject::Create("MapScreen"); });
        rt.onSceneLoaded = [this](const std::string& name) { scenes.push_back(name); };
    }
    ~GameManagerLoading() override { GameManager::Instance().Reset(); }

    engine::testing::Harness harness;
    std::vector<std::string> scenes;
};

TEST_F(GameManagerLoading, TheLoadingSceneBringsInTheTargetAndStopsTheOldTweens) {
    bool oldTweenFinished = false;
    // Due after 0.5 s. The full second stepped after the scene change runs past that, so a
    // surviving tween would have set the flag.
    engine::tween::DelayedCall(0.5f, [&] { oldTweenFinished = true; });
    GameManager::Instance().LoadSceneWithProgress("Main");
    EXPECT_EQ(GameManager::Instance().TargetScene(), "Main");
    ASSERT_TRUE(harness.StepUntil([&] { return !scenes.empty() && scenes.back() == "Main"; }, 120));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Progress", "Main"}));
    harness.StepSeconds(1);
    EXPECT_FALSE(oldTweenFinished) << "a tween of the previous scene never completes";
}

TEST_F(GameManagerLoading, CloudsDriftAlongTheirOwnAxis) {
    struct Case {
        float speed, rotation;
        float dx, dy;  // after one second
    };
    // The rotation, in degrees, turns the direction of travel: speed 20 at 90 moves by (20 cos 90,
    // 20 sin 90) = (0, 20) in a second, while speed -30 at 0 moves by (-30, 0).
    for (auto c : {Case{30, 0, 30, 0}, Case{-30, 0, -30, 0}, Case{20, 90, 0, 20}}) {
        auto* cloud = engine::GameObject::Create("cloud");
        cloud->rectTransform()->localRotation = c.rotation;
        cloud->AddComponent<CloudMove>()->speed = c.speed;
        harness.Step();  // first update
        // Read after the first update, so that whatever that frame did is not counted in the
        // measured second.
        const engine::Vector2 start = cloud->rectTransform()->anchoredPosition;
        harness.StepSeconds(1);
        const engine::Vector2 moved = cloud->rectTransform()->anchoredPosition;
        EXPECT_NEAR(moved.x - start.x, c.dx, 0.5f) << c.speed << "/" << c.rotation;
        EXPECT_NEAR(moved.y - start.y, c.dy, 0.5f) << c.speed << "/" << c.rotation;
        engine::Destroy(cloud);
        harness.Step();
    }
}

}  // namespace
