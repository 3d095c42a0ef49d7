/*
 * Checks the column of side buttons on the map screen: which ones show for the player's progress
 * and records, what their timers and texts say, and which records entering the screen creates or
 * renews. A test writes progress and records first and then calls Open, whose entry checks decide
 * on the buttons. To test the rules that run each frame, it moves the fake clock or a button by
 * hand and steps one frame. Tests that open the screen for several cases restart the game each
 * time, so no record carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menus/MapScreenRig.h"
#include "state/save/RecordClock.h"

namespace {

class SideButtons : public ::testing::Test, protected MapScreenRig {
protected:
    // A missing object or text gives "(none)", which shows up in the failed comparison instead of
    // a null access.
    static std::string Timer(const char* button, const char* child = "Timer") {
        auto* go = engine::GameObject::FindInScenes(
            std::string("Canvas/MainPanel/ButtonScroll/Viewport/Content/") + button + "/" + child);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("(none)");
    }
    engine::DateTime Now() { return harness.clock().Now(); }
};

// Each threshold one step below and at the level the button appears.
struct Threshold {
    const char* button;
    int below, at;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from SideButtons.
class SideButtonThresholds : public SideButtons, public ::testing::WithParamInterface<Threshold> {};

TEST_P(SideButtonThresholds, HiddenBelowShownFrom) {
    const Threshold t = GetParam();
    for (int level : {t.below, t.at}) {
        SCOPED_TRACE(level);
        Restart();
        SetProgressLevel(level);
        // The dinner peak also needs its record (whose per-frame rule then ignores the level).
        save().GiftData.dinnerPeakData.emplace();
        // No frame is played, so this sees the entry decision alone. After a frame the dinner
        // peak's own rule could show its button at level 41 as well.
        ASSERT_NE(Open(false), nullptr);
        EXPECT_EQ(Shown(t.button), level == t.at);
    }
}

// Each pair is two neighbouring levels, so a threshold that is off by one fails. substr(4) drops
// "btn_" from the test name: btn_Daily becomes Daily.
INSTANTIATE_TEST_SUITE_P(ProgressLevel, SideButtonThresholds,
                         ::testing::Values(Threshold{"btn_Daily", 3, 4}, Threshold{"btn_Bank", 4, 5},
                                           Threshold{"btn_FreeDiamonds", 10, 11},
                                           Threshold{"btn_VIP", 14, 15},
                                           Threshold{"btn_DeliciousPack", 23, 24},
                                           Threshold{"btn_StreakChallenge", 32, 33},
                                           Threshold{"btn_DinnerPeak", 41, 42}),
                         [](const auto& info) { return std::string(info.param.button).substr(4); });

TEST_F(SideButtons, TheTaskButtonNeedsFifteenKeys) {
    for (int keys : {14, 15}) {
        SCOPED_TRACE(keys);
        Restart();
        save().GameData.keyCount = keys;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Shown("btn_Task"), keys == 15);
        // The first day's tasks ask for the badge.
        EXPECT_EQ(keys == 15, save().GiftData.taskData.has_value());
    }
}

TEST_F(SideButtons, ThePiggyBankRecordIsCreatedAndSavedAtLevelFive) {
    SetProgressLevel(5);
    // Makes sure the record isn't there yet; otherwise finding it on disk later would not prove
    // that the entry created it.
    ASSERT_FALSE(save().GiftData.bankData);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown("btn_Bank"));
    EXPECT_TRUE(Reread().GiftData.bankData.has_value());
    EXPECT_EQ(Timer("btn_Bank", "Text"), "0/30");
}

TEST_F(SideButtons, ABankPastItsWindowRestartsAndKeepsItsDiamonds) {
    SetProgressLevel(6);
    BankData bank;
    // The window is 36 hours, and the extra second puts the start just outside it.
    bank.startTime = Now().AddSeconds(-(36 * 3600 + 1));
    bank.collectedDiamonds = 25;
    save().GiftData.bankData = bank;
    ASSERT_NE(Open(), nullptr);
    const auto saved = Reread().GiftData.bankData;
    ASSERT_TRUE(saved);
    // Only the start moves to the present; the 25 diamonds collected must survive the restart.
    EXPECT_EQ(saved->startTime, Now());
    EXPECT_EQ(saved->collectedDiamonds, 25);
    EXPECT_EQ(Timer("btn_Bank", "Text"), "25/30");
}

TEST_F(SideButtons, ThePiggyLookFollowsTheStage) {
    struct Row {
        int stage, collected;
        const char* text;
        bool glow;
    };
    // In stage 0, 10 of 30 has no glow and 20 of 30 has it. In stage 1, 100 already reads "Full",
    // and 140 shows that going past the target gives the same text.
    for (Row r : {Row{0, 10, "10/30", false}, Row{0, 20, "20/30", true}, Row{1, 100, "Full", true},
                  Row{1, 140, "Full", true}}) {
        SCOPED_TRACE(r.collected);
        Restart();
        SetProgressLevel(6);
        BankData bank;
        bank.progressIndex = r.stage;
        bank.collectedDiamonds = r.collected;
        save().GiftData.bankData = bank;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Timer("btn_Bank", "Text"), r.text);
        auto* rotate = engine::GameObject::FindInScenes(
            "Canvas/MainPanel/ButtonScroll/Viewport/Content/btn_Bank/Rotate");
        EXPECT_EQ(rotate != nullptr, r.glow);
    }
}

TEST_F(SideButtons, AFinishedBankIsHiddenAtEntryAndOnTheNextFrame) {
    SetProgressLevel(6);
    BankData bank;
    // Stage 5 lies past the last one, which makes the bank finished.
    bank.progressIndex = 5;
    save().GiftData.bankData = bank;
    MainPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown("btn_Bank"));
    // Switched on by hand so that the next frame has to hide it again; without this, the last
    // check would only repeat the entry's result.
    panel->btn_Bank->gameObject()->SetActive(true);
    harness.Step();
    EXPECT_FALSE(Shown("btn_Bank"));
}

TEST_F(SideButtons, JuicyFruitEndingWhileOpenStartsANewWindow) {
    JuicyFruitData fruit;
    // All but 2 seconds of the 48 hours have passed. Moving the clock by 3 crosses the end, and
    // the next frame starts a full window from the present time.
    fruit.startTime = Now().AddSeconds(-(48 * 3600 - 2));
    save().GiftData.juicyFruitData = fruit;
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown("btn_JuicyFruit"));
    EXPECT_EQ(Timer("btn_JuicyFruit"), "00:00:02");
    harness.clock().AdvanceSeconds(3);
    harness.Step();
    EXPECT_TRUE(Shown("btn_JuicyFruit"));
    EXPECT_EQ(save().GiftData.juicyFruitData->startTime, Now());
    EXPECT_EQ(Timer("btn_JuicyFruit"), "48:00:00");
}

TEST_F(SideButtons, CountdownsOfTheNewcomerAndTheSpecialGift) {
    save().GiftData.newcommerData.emplace();
    save().GiftData.specialGiftData.emplace();
    ASSERT_NE(Open(), nullptr);
    harness.clock().AdvanceSeconds(1);
    harness.Step();
    EXPECT_EQ(Timer("btn_Newcommer"), "59:59:59");
    EXPECT_EQ(Timer("btn_SpecailGift"), "01:59:59");
    // Now 2 hours and 1 second have passed in all. The special gift's 2 hours are over, so its
    // button goes, while the newcomer's 60 hours still have 57:59:59 left.
    harness.clock().AdvanceSeconds(2 * 3600);
    harness.Step();
    EXPECT_FALSE(Shown("btn_SpecailGift"));
    EXPECT_EQ(Timer("btn_Newcommer"), "57:59:59");
}

TEST(Countdown, HourForms) {
    struct Row {
        int64_t left;
        MainPanel::HourForm form;
        const char* text;
    };
    using F = MainPanel::HourForm;
    // 59:59:59 is 2 days and 11:59:59. HoursPart drops the whole days (59 - 48 = 11), while the
    // other two forms print all 59 hours. A negative rest is shown as zero.
    for (Row r :
         {Row{59 * 3600 + 59 * 60 + 59, F::DaysAndHours, "59:59:59"},
          Row{59 * 3600 + 59 * 60 + 59, F::Whole, "59:59:59"},
          Row{59 * 3600 + 59 * 60 + 59, F::HoursPart, "11:59:59"}, Row{7200, F::HoursPart, "02:00:00"},
          Row{-5, F::Whole, "00:00:00"}, Row{61, F::Whole, "00:01:01"}}) {
        SCOPED_TRACE(r.left);
        EXPECT_EQ(MainPanel::Countdown(r.left, r.form), r.text);
    }
}

TEST_F(SideButtons, ArrowsAndScrollingFromFourButtons) {
    // A new player sees only the remove-ads button; each record adds one.
    for (int extra : {2, 3}) {
        SCOPED_TRACE(extra);
        Restart();
        save().GiftData.newcommerData.emplace();
        save().GiftData.specialGiftData.emplace();
        if (extra == 3) save().GiftData.happyShoppingData.emplace();
        MainPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->scrollArrows->activeSelf(), extra == 3);
        EXPECT_EQ(panel->buttonScroll->enabled(), extra == 3);
    }
}

TEST_F(SideButtons, ButtonsWithoutTheirPopupLogAndChangeNothing) {
    MainPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Compared after the clicks, to show that neither handler left a new object at the top of the
    // scene.
    const auto before = harness.scene().roots().size();
    panel->OnRemoveAdClick();
    panel->OnDebugModeClick();
    harness.Step();
    EXPECT_TRUE(Logged("\"RemoveAdPopup\""));
    EXPECT_TRUE(Logged("debug menu"));
    EXPECT_EQ(harness.scene().roots().size(), before);
    EXPECT_FALSE(Shown("btn_GoldPass"));
}

}  // namespace
