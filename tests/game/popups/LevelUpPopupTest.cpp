/*
 * Drives the level-up popup through the hook that the map screen calls, and checks the level text
 * that counts up, the share button and the claim. The fixture puts the account at level 5 with
 * both level-up flags off and records two top-bar events in the order they are raised. Open()
 * creates the popup and runs one step; the tests then advance simulated time and read the widgets
 * at chosen moments. The completion callback handed to the hook raises a counter, which shows
 * whether the claim has run through to the end of the reward popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/SmallPopupRig.h"
#include "services/FBManager.h"
#include "ui/menus/MainPanel.h"
#include "ui/popups/LevelUpPopup.h"
#include "ui/popups/RewardPopup.h"

namespace {

class LevelUpPopupTest : public popuptest::SmallPopupTest {
protected:
    std::vector<EventType> raised;
    int claimed = 0;

    LevelUpPopupTest() {
        // Each lambda copies its own e, so one vector holds both kinds in the order raised and a
        // test can compare the whole sequence at once.
        for (EventType e : {EventType::TOP_HIDE_ALL, EventType::TOP_SHOW_EXP})
            EventMgr::AddEventListener(e, CallBack<>(&raised, "raised", [this, e] { raised.push_back(e); }));
        account().userLevel = 5;
        account().isShowedLevelUp = false;
        account().isLevelUpRewarded = false;
    }
    ~LevelUpPopupTest() override { FBManager::Destroy(); }

    // Opened the way the map screen does.
    LevelUpPopup* Open() {
        EXPECT_TRUE(MainPanel::openLevelUp) << "the map screen's hook is served";
        // EXPECT_TRUE above does not leave the method, so the empty hook is tested again before it
        // is called.
        if (!MainPanel::openLevelUp || !MainPanel::openLevelUp(canvas, [this] { ++claimed; })) return nullptr;
        engine::GameObject* go = canvas->Find("LevelUpPopup(Clone)");
        if (!go) return nullptr;
        rig.Step();
        return go->GetComponent<LevelUpPopup>();
    }
    RewardPopup* Reward() {
        engine::GameObject* go = canvas->Find("RewardPopup(Clone)");
        return go ? go->GetComponent<RewardPopup>() : nullptr;
    }
    // A failed ASSERT_TRUE leaves only this helper; the calling test carries on with its own
    // checks.
    void LogIn() {
        FBManager& fb = FBManager::Create();
        rig.Step();
        fb.FBLogin([](const platform::LoginToken&) {});
        rig.Step();
        ASSERT_TRUE(fb.IsLogined());
    }
};

TEST_F(LevelUpPopupTest, TheFirstShowingCountsFromTheOldLevel) {
    LevelUpPopup* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text_Level->text, "4");
    EXPECT_TRUE(account().isShowedLevelUp);
    EXPECT_EQ(raised, (std::vector<EventType>{EventType::TOP_HIDE_ALL, EventType::TOP_SHOW_EXP}));
    EXPECT_FALSE(p->flyerAnim->gameObject()->activeSelf());
    // The waits add up: at about 0.45 s the flyer has started while the text still reads 4, at
    // about 0.65 s it reads 5, and by about 2.15 s the panel parts have come to rest.
    rig.harness().StepSeconds(0.45);
    EXPECT_TRUE(p->flyerAnim->gameObject()->activeSelf());
    auto clip = p->flyerAnim->animationState().GetCurrent(0);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "animation");
    EXPECT_TRUE(p->firework->isPlaying());
    EXPECT_EQ(p->text_Level->text, "4");
    rig.harness().StepSeconds(0.2);
    EXPECT_EQ(p->text_Level->text, "5");
    rig.harness().StepSeconds(1.5);
    EXPECT_NEAR(p->gril->anchoredPosition.x, -430, 1e-3);
    EXPECT_FLOAT_EQ(p->rotate->localScale.x, 1);
    EXPECT_FLOAT_EQ(p->btn_Claim->rectTransform()->localScale.x, 1);

    // Shown again before the claim (say after a restart): the new level from the start.
    engine::Destroy(p->gameObject());
    // Destroyed objects go away during a step. Without it Open() could find the old clone, which
    // has the same name.
    rig.Step();
    p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text_Level->text, "5");
}

TEST_F(LevelUpPopupTest, ShareOnlyWithASocialLogin) {
    // The order matters: the login lasts for the rest of the test, so the case without one has to
    // come first.
    for (bool logged : {false, true}) {
        SCOPED_TRACE(logged ? "logged in" : "no login");
        if (logged) LogIn();
        LevelUpPopup* p = Open();
        ASSERT_NE(p, nullptr);
        rig.harness().StepSeconds(2.0);
        engine::RectTransform* claim = p->btn_Claim->rectTransform();
        engine::RectTransform* share = p->btn_Share->rectTransform();
        // Alone, the claim button sits in the middle at x 0. With a login the two buttons stand
        // side by side, claim at 165 and share at -165.
        EXPECT_FLOAT_EQ(claim->anchoredPosition.x, logged ? 165 : 0);
        EXPECT_FLOAT_EQ(claim->anchoredPosition.y, -173);
        // Hidden may mean inactive or scaled to zero; either one counts as not shown.
        EXPECT_EQ(share->gameObject()->activeInHierarchy() && share->localScale.x > 0, logged);
        if (logged) {
            EXPECT_NEAR(share->anchoredPosition.x, -165, 1e-3);
            ASSERT_TRUE(input.Tap(share->gameObject()));  // does nothing
            rig.Step();
            EXPECT_TRUE(Exists("LevelUpPopup"));
            EXPECT_EQ(Reward(), nullptr);
        }
        engine::Destroy(p->gameObject());
        rig.Step();
    }
}

TEST_F(LevelUpPopupTest, ClaimPaysFiveDiamondsOnceAndCompletesAfterTheRewardPopup) {
    const int diamonds = account().diamonds;
    LevelUpPopup* p = Open();
    ASSERT_NE(p, nullptr);
    rig.harness().StepSeconds(2.0);
    // Drops the events raised by the opening, so the comparison below sees only what the claim
    // raises.
    raised.clear();
    ASSERT_TRUE(input.Tap(p->btn_Claim->gameObject()));
    // No step runs between the two presses, so the popup itself has to remember the first one.
    // Starting from 10 diamonds the total must be 15, not 20.
    p->OnClaimClick();  // a second press in the same frame
    EXPECT_EQ(account().diamonds, diamonds + 5);
    EXPECT_TRUE(account().isLevelUpRewarded);
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.diamonds; }), diamonds + 5);
    EXPECT_TRUE(rig.FromFiles([](SaveManager& s) { return s.AccountData.isLevelUpRewarded; }))
        << "saved with the diamonds: a quit now must not pay them again";
    EXPECT_EQ(raised, std::vector<EventType>{EventType::TOP_HIDE_ALL});
    rig.harness().StepSeconds(0.05);
    EXPECT_FALSE(Exists("LevelUpPopup"));
    RewardPopup* reward = Reward();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->canShowTotalReward) << "flown to the top bar outside a level";
    // The completion waits for the reward popup: still 0 here, and 1 only after that popup has
    // been claimed and has had time to finish.
    EXPECT_EQ(claimed, 0);
    rig.harness().StepSeconds(1.3);
    reward->OnClaimClick();
    rig.harness().StepSeconds(2.0);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(account().diamonds, diamonds + 5);
}

}  // namespace
