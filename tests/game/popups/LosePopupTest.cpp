/*
 * Checks what the defeat popup stores, reports and shows, and where its buttons lead. LoseRig
 * supplies a running level, recorded scene loads and access to the save files, while Open()
 * creates the popup, hands it the kind of defeat and the amount reached, and waits for the opening
 * to finish. Tests that open it repeatedly destroy the earlier popup and step before the next one,
 * because popups are looked up by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/LosePopupsRig.h"
#include "ui/popups/LosePopup.h"

namespace {

using losetest::LoseRig;

class LosePopupTest : public LoseRig {
protected:
    // SetLoseInfo comes before time advances, so the popup's first step already knows the defeat.
    // The 1.5 s then let the opening animation end, after which the buttons can be tapped.
    LosePopup* Open(LoseType type, int reached) {
        engine::GameObject* go = Util::CreatePopup("LosePopup", canvas);
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        auto* p = go->GetComponent<LosePopup>();
        p->SetLoseInfo(type, reached);
        rig.harness().StepSeconds(1.5);
        return p;
    }
    // The list is optional: one that was never created counts as zero lost tiers.
    int LostTiers(SaveManager& s) {
        return s.GameData.losedLevels ? static_cast<int>(s.GameData.losedLevels->size()) : 0;
    }
};

TEST_F(LosePopupTest, RecordsTheLostTierOnceAndSavesOnce) {
    SetTier({.coin = 100, .timeLimit = 60});
    save().GameData.losedLevels.reset();
    LosePopup* p = Open(LoseType::MoreTime, 40);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(rig.FromFiles([this](SaveManager& s) { return LostTiers(s); }), 1);
    engine::Destroy(p->gameObject());
    rig.Step();
    // A change nobody saved: the second defeat must not write it.
    save().AccountData.diamonds += 11;
    // The 11 extra diamonds exist only in memory. If the files hold 50, memory holds 61, and a
    // save made by the second defeat would show up as 61 on disk.
    const int onDisk = rig.FromFiles([](SaveManager& s) { return s.AccountData.diamonds; });
    Open(LoseType::MoreTime, 40);
    EXPECT_EQ(LostTiers(save()), 1);
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.diamonds; }), onDisk)
        << "no second save";
    const Level2 entry = save().GameData.losedLevels->front();
    EXPECT_EQ(entry.levelIndex, logic().CurrentLevel());
    EXPECT_EQ(entry.partIndex, logic().Index.partIndex);
}

TEST_F(LosePopupTest, ReportsTheFailureAndShowsTheInterstitial) {
    SetTier({.coin = 100, .timeLimit = 60});
    values().IsShowedInterstitial = false;
    Open(LoseType::MoreTime, 40);
    bool failed = false;
    // Looks for the text "fail" anywhere in the reported events, so neither the exact wording nor
    // the position of the event matters.
    for (const auto& e : rig.Umeng()) failed |= e.find("fail") != std::string::npos;
    EXPECT_TRUE(failed);
    EXPECT_TRUE(values().IsShowedInterstitial);
}

TEST_F(LosePopupTest, GoalAndLimit) {
    struct Case {
        const char* name;
        LevelTarget target;
        LoseType type;
        int reached;
        const char* goalText;
        bool limitShown;
        bool markShown;
        bool plainFrame;
    };
    // An amount below the goal is coloured, as in 40 of 100, while 8 of 8 already counts as
    // reached and stays plain. A time limit alone does not bring up the limit icon, as the first
    // case shows; the mark on it appears where the limit was broken, not where time ran out.
    const Case cases[] = {
        {"short of the coins",
         {.coin = 100, .timeLimit = 60},
         LoseType::MoreTime,
         40,
         "<color=#E54242>40</color>/100",
         false,
         false,
         true},
        {"goal reached, limit broken",
         {.dishCount = 10, .discardCount = 1},
         LoseType::MoreChance,
         12,
         "12/10",
         true,
         true,
         false},
        {"exactly the goal",
         {.leaveCount = 2, .likesCount = 8},
         LoseType::MoreChance,
         8,
         "8/8",
         true,
         true,
         false},
        {"limit kept, time ran out",
         {.coin = 100, .timeLimit = 60, .overCookedCount = 1},
         LoseType::MoreTime,
         3,
         "<color=#E54242>3</color>/100",
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetTier(c.target);
        LosePopup* p = Open(c.type, c.reached);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text_Target->text, c.goalText);
        EXPECT_EQ(p->icon_Limit->gameObject()->activeSelf(), c.limitShown);
        EXPECT_EQ(p->limitMark->activeSelf(), c.markShown);
        // The box around the limit and the frame sprite go together: with no limit to show, the
        // box is hidden and the bar uses kuang2.
        EXPECT_EQ(p->icon_Limit->gameObject()->parent()->activeSelf(), !c.plainFrame) << "the limit's box";
        auto* frame = p->bar->gameObject()->GetComponent<engine::Image>();
        EXPECT_EQ(frame->sprite == p->kuang2, c.plainFrame);
        // Both indexes start at zero and are shown from one, so level 0 with part 0 reads "Level
        // 1-1".
        EXPECT_EQ(p->text_Title->text, "Level " + std::to_string(logic().CurrentLevel() + 1) + "-" +
                                           std::to_string(logic().Index.partIndex + 1));
        engine::Destroy(p->gameObject());
        rig.Step();
    }
}

TEST_F(LosePopupTest, BothButtonsOpenTheReplayAndCloseGoesToTheMap) {
    SetTier({.coin = 100, .timeLimit = 60});
    for (const char* button : {"btn_Replay", "btn_UseBoosts"}) {
        SCOPED_TRACE(button);
        LosePopup* p = Open(LoseType::MoreTime, 10);
        ASSERT_TRUE(Tap(p->gameObject()->FindDeep(button)));
        rig.harness().StepSeconds(0.1);
        EXPECT_EQ(Popup("LosePopup"), nullptr);
        engine::GameObject* replay = Popup("ReplayPopup");
        ASSERT_NE(replay, nullptr);
        // Removes the replay popup, so the second button has to open one of its own to pass.
        engine::Destroy(replay);
        rig.Step();
    }
    LosePopup* p = Open(LoseType::MoreTime, 10);
    ASSERT_TRUE(Tap(p->btn_Close->gameObject()));
    // The result of the second tap is ignored on purpose. What counts is the list below: two taps
    // may ask for the "Main" scene only once.
    Tap(p->btn_Close->gameObject());
    rig.Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"Main"}));
}

}  // namespace
