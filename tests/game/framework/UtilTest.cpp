/*
 * Checks the Util helpers: time formatting through a plain table, and popups, reward icons and pop
 * animations against fixture assets. The asset tests share a fixture that registers the framework
 * components and lends Util its database for the length of one test. Animations advance on the
 * harness clock, where 60 steps make one second, so the step counts translate directly into delays
 * and tween times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "MyFramework/FrameworkComponents.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "game/framework/FrameworkTestUtil.h"

using engine::testing::Harness;

namespace {

TEST(UtilTimeFormat, Table) {
    struct Case {
        int seconds;
        const char* expected;
    };
    // Below an hour the form is MM:SS, from 3600 hours and minutes, from 86400 days and hours,
    // with the smaller rest dropped. 90060 is one day plus 3660 s, hence "1d 1h"; INT_MAX is 24855
    // days plus 11647 s, hence 3h. Negative input counts as zero.
    const Case cases[] = {
        {0, "00:00"},           {5, "00:05"},       {65, "01:05"},    {3599, "59:59"},   {3600, "1h 0m"},
        {3725, "1h 2m"},        {86399, "23h 59m"}, {86400, "1d 0h"}, {90060, "1d 1h"},  {864000, "10d 0h"},
        {INT_MAX, "24855d 3h"}, {-1, "00:00"},      {-65, "00:00"},   {-90060, "00:00"}, {INT_MIN, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::GetTimeFormat(c.seconds), c.expected) << c.seconds;
}

// Popups, icons and pop animations against the framework's fixture assets.
class UtilAssets : public ::testing::Test {
protected:
    Harness h;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/tests/fixtures/framework"};
    UtilAssets() {
        RegisterFrameworkComponents();
        Util::SetAssets(&db);
    }
    // Util was given the address of db, which dies with the fixture, so the pointer is taken back
    // first.
    ~UtilAssets() override { Util::SetAssets(nullptr); }
};

TEST_F(UtilAssets, LoadPopupByName) {
    fwtest::LogCapture capture(false);
    EXPECT_NE(Util::LoadPopup("DemoPopup"), nullptr);
    // A missing name, a climbing path, an absolute path and an empty name must all give null
    // without logging an error.
    for (const char* bad : {"NoSuchPopup", "../demo/PointerWidgets", "/etc/passwd", ""})
        EXPECT_EQ(Util::LoadPopup(bad), nullptr) << bad;
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(UtilAssets, CreatePopupUnderTheCurrentCanvasOrAParent) {
    engine::GameObject* loose = Util::CreatePopup("DemoPopup");  // no canvas: a root of the scene
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->parent(), nullptr);
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* popup = Util::CreatePopup("DemoPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "DemoPopup(Clone)");
    EXPECT_EQ(popup->parent(), canvas);
    auto* panel = engine::GameObject::Create("Panel", canvas);
    EXPECT_EQ(Util::CreatePopup("DemoPopup", panel)->parent(), panel);
    EXPECT_EQ(Util::CreatePopup("NoSuchPopup", panel), nullptr);
}

TEST_F(UtilAssets, RewardIcons) {
    auto coin = Util::LoadRewardIcon("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(Util::LoadRewardIcon("Coin"), coin);  // cached: the same sprite
    EXPECT_EQ(Util::LoadRewardIcon("Nothing"), nullptr);
}

TEST_F(UtilAssets, PopupButtonCompletesAfterDelayPlusItsSteps) {
    auto* btn = engine::GameObject::Create("Btn");
    btn->rectTransform()->localScale = {0, 0, 0};
    int done = 0;
    Util::PopupButton(btn->rectTransform(), 0.5f, [&done] { ++done; });
    // 30 steps use up the 0.5 s delay, so the scale is still the zero set above.
    h.Step(30);
    EXPECT_NEAR(btn->rectTransform()->localScale.x, 0, 1e-4f);  // still waiting
    h.Step(12);                                                 // 0.2 s into the swell: at 1.1
    EXPECT_NEAR(btn->rectTransform()->localScale.x, 1.1f, 1e-3f);
    h.Step(20);  // 1.033 s
    EXPECT_EQ(done, 0);
    h.Step(1);  // 1.05 s
    EXPECT_EQ(done, 1);
    // Another half second shows that the callback does not run a second time.
    h.Step(30);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(btn->rectTransform()->localScale.x, 1, 1e-4f);
}

TEST_F(UtilAssets, PopupBarSwellsOnceWithoutAnAction) {
    auto* bar = engine::GameObject::Create("Bar");
    auto seq = Util::PopupBar(bar->rectTransform(), 0.25f);
    h.Step(15);
    EXPECT_NEAR(bar->rectTransform()->localScale.x, 1, 1e-4f);  // still waiting
    float peak = 0;
    for (int i = 0; i < 30; ++i) {  // 0.25 + 0.5 s
        h.Step();
        peak = std::max(peak, bar->rectTransform()->localScale.x);
    }
    EXPECT_NEAR(peak, 1.05f, 2e-3f);
    EXPECT_NEAR(bar->rectTransform()->localScale.x, 1, 1e-4f);
    // The loop ended at 45 frames, exactly 0.75 s; one more frame lets the sequence be seen as
    // finished.
    h.Step(1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(UtilAssets, PopAnimationOfADestroyedButtonEndsSilently) {
    auto* btn = engine::GameObject::Create("Btn");
    int done = 0;
    Util::PopupButton(btn->rectTransform(), 0, [&done] { ++done; });
    h.Step(5);
    // With no delay the animation is already running after 5 frames, so the target disappears in
    // the middle of it.
    engine::Destroy(btn);
    h.Step(60);
    EXPECT_EQ(done, 0);
}

}  // namespace
