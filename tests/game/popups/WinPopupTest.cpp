/*
 * Opens the win popup from its real template on a fixture game and checks what it shows, what it
 * saves and which scene it asks for on closing. A test first prepares a level context, then the
 * progress level, the win record and the key record, and opens the popup last, since the popup
 * reads them as it starts. Both ways out, continue and the doubling advertisement, lead through
 * the key step to a single load of "Main". Results are compared in memory and, through FromFiles,
 * in what was saved.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/LocalizationSource.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/services/ServicesRig.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "support/GameTexts.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/WinPopup.h"

namespace {

using EnglishTable = testsupport::GameTexts;

// The game on the fixture configuration (key packs of 10 and 30 keys) with the real templates, a
// level context, and the scene loads recorded instead of run.
class WinPopupTest : public ::testing::Test {
protected:
    fwtest::CleanBus bus;
    // Comes before input, which is built on this rig's runtime, and so outlives it.
    ServicesRig rig;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/assets"};
    engine::EventSystem input{rig.harness().runtime()};
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> loads;

    WinPopupTest() {
        RegisterGameComponents();
        Util::SetAssets(&db);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Stands in for the screen transition: the callback it receives is dropped, so no scene is
        // loaded, and the target scene's name is kept for the tests to compare.
        gm().services().showTransition = [this](std::function<void()>) {
            loads.push_back(gm().TargetScene());
        };
        // Runs after the transition is replaced, because entering a level goes through it too.
        Context(false);
    }
    ~WinPopupTest() override { Util::SetAssets(nullptr); }

    GameManager& gm() { return rig.game.gm; }
    GlobalValues& values() { return gm().GlobalValues(); }
    SaveManager& save() { return rig.save(); }

    // A level context of the first tier, played normally or as a debug play.
    void Context(bool tempPlay) {
        // Refilled on each call, so tests that enter several levels in a row start each one with
        // the same energy.
        save().AccountData.energy = 5;
        if (tempPlay)
            gm().TempPlayGame(0, 0, 0);
        else
            ASSERT_TRUE(gm().EnterGame(0, 0, 0, std::nullopt));
        ASSERT_NE(gm().GameLogic(), nullptr);
        // Forgets what entering the level recorded, leaving just the loads caused by the popup.
        loads.clear();
    }
    // Moves the current restaurant's frontier until the progress level is `level`.
    void SetLevel(int level) {
        // A reference into the save, so the edits take effect directly. The frontier is tried from
        // 0 to 39, with one 3 stored for each level before it, until the game's own calculation
        // gives the wanted progress level. FAIL leaves this helper but not the calling test.
        RestaurantData& record = save().GetRestaurantData(0, 0);
        for (int i = 0; i < 40; ++i) {
            record.currLevelIndex = i;
            record.levels = std::vector<int32_t>(static_cast<size_t>(i), 3);
            if (values().GetCurrentLevel() == level) return;
        }
        FAIL() << "no frontier gives progress level " << level;
    }
    // The total is kept equal to the sum of the three coin parts; the defaults give 100 + 20 + 30
    // = 150, the figure that later tests expect.
    void SetWin(bool hasKey, int food = 100, int combo = 20, int dbl = 30, int exp = 7) {
        WinGameData w;
        w.foodCoins = food;
        w.comboCoins = combo;
        w.doubleCoins = dbl;
        w.exp = exp;
        w.hasKey = hasKey;
        w.totalGetCoins = food + combo + dbl;
        values().WinGameData = w;
    }
    WinPopup* Open() {
        engine::GameObject* go = Util::CreatePopup("WinPopup", canvas);
        EXPECT_NE(go, nullptr);
        // One frame lets the popup start, so its texts and flags are filled in when the caller
        // gets it. A missing template gives null.
        rig.Step();
        return go ? go->GetComponent<WinPopup>() : nullptr;
    }
    bool Exists(const char* name) const { return canvas->Find(name) != nullptr; }
    // Null while no key box has been opened, or once its popup is gone.
    RewardPopup* Reward() {
        engine::GameObject* go = canvas->Find("RewardPopup(Clone)");
        return go ? go->GetComponent<RewardPopup>() : nullptr;
    }
};

// A level 5 win with a key shows every part of the popup. The tap goes through the event system,
// so it also proves that the button can be reached once the intro is over.
TEST_F(WinPopupTest, ShowsTheWinRecordAndContinueLoadsTheMapScreen) {
    SetLevel(5);
    SetWin(true);
    WinPopup* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->coinsCount, 150);
    EXPECT_EQ(p->text_Coins->text, "150");
    EXPECT_EQ(p->doubleItem->gameObject()->GetComponentInChildren<engine::Text>(true)->text, "150");
    EXPECT_EQ(p->text_Exp->text, "x7");
    EXPECT_TRUE(p->keyItem->activeSelf());
    EXPECT_TRUE(p->btn_AdReward->gameObject()->activeSelf());
    // Gives the intro time to end; the positions and the title scale below are its final values.
    rig.harness().StepSeconds(2.6);
    EXPECT_FLOAT_EQ(p->btn_AdReward->rectTransform()->anchoredPosition.x, 200);
    EXPECT_FLOAT_EQ(p->title->rectTransform()->localScale.x, 1);
    EXPECT_FLOAT_EQ(p->girl->anchoredPosition.x, -393);
    ASSERT_TRUE(input.Tap(p->btn_Continue->gameObject()));
    rig.harness().StepSeconds(2.0);
    EXPECT_FALSE(Exists("WinPopup(Clone)"));
    EXPECT_EQ(loads, std::vector<std::string>{"Main"});
    EXPECT_EQ(save().TimeData.winCount, 1) << "saved with the next save";
}

// At level 2 there is no advertisement button, so continue takes the middle at x 0.
TEST_F(WinPopupTest, LowLevelsCentreContinueAndHideTheAdvertisement) {
    SetLevel(2);
    SetWin(false);
    WinPopup* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->btn_AdReward->gameObject()->activeSelf());
    const engine::Vector2 pos = p->btn_Continue->rectTransform()->anchoredPosition;
    EXPECT_FLOAT_EQ(pos.x, 0);
    EXPECT_FLOAT_EQ(pos.y, 105);
    EXPECT_FALSE(p->keyItem->activeSelf());
    EXPECT_FALSE(p->keyRewardItem->gameObject()->activeSelf()) << "no key box below level 5";
}

// Two conditions must hold together: a level of at least 4 and an even count of earlier wins.
// Level 4 with count 0 shows one, with count 1 it does not, and level 3 shows none for either
// count.
TEST_F(WinPopupTest, InterstitialOnEverySecondCountedWinFromLevelFour) {
    struct Case {
        int level;
        int winCount;
        bool shown;
    };
    for (const Case& c : {Case{3, 0, false}, Case{3, 1, false}, Case{4, 0, true}, Case{4, 1, false}}) {
        SetLevel(c.level);
        SetWin(false);
        // All three values are reset for each row, as the fixture is shared and a shown
        // interstitial would carry over.
        save().TimeData.winCount = c.winCount;
        save().TimeData.showInterstitialCount = 0;
        values().IsShowedInterstitial = false;
        WinPopup* p = Open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(save().TimeData.showInterstitialCount, c.shown ? 1 : 0) << c.level << "/" << c.winCount;
        EXPECT_EQ(values().IsShowedInterstitial, c.shown) << c.level << "/" << c.winCount;
        // Destroying the popup skips its closing path, so the check after the loop expects no
        // load.
        engine::Destroy(p->gameObject());
        rig.Step();
    }
    EXPECT_TRUE(loads.empty()) << "destroyed from outside, no load";
}

// Each row starts from a key record, opens the popup, continues, and claims the box if one opens.
// It then compares the saved record. A key counts from level 5 on and outside debug play.
TEST_F(WinPopupTest, KeyStep) {
    struct Case {
        const char* name;
        int level;
        std::optional<KeyRewardData> before;
        bool hasKey;
        bool tempPlay;
        // For the row at level 3 this is not compared, since no record may be saved at all there.
        KeyRewardData after;  // collected, index
        float fillAfter;      // -1: not checked
        bool box;
    };
    // Worked through with the packs of 10 and 30: 3 + 1 keys fill 4/10 = 0.4 and open nothing. 10
    // + 1 keys fill 11/10 = 1.1, the box takes 10, and 1 key stays for index 1. 30 + 1 keys on the
    // last item leave 1 key at index 2, which is past both packs.
    const Case cases[] = {
        {"no record", 3, std::nullopt, true, false, {0, 0}, -1, false},
        {"no key", 5, KeyRewardData{3, 0}, false, false, {3, 0}, -1, false},
        {"box not full", 5, KeyRewardData{3, 0}, true, false, {4, 0}, 0.4f, false},
        {"box full, surplus kept", 5, KeyRewardData{10, 0}, true, false, {1, 1}, 1.1f, true},
        {"last item", 5, KeyRewardData{30, 1}, true, false, {1, 2}, -1, true},
        {"debug play", 5, KeyRewardData{9, 0}, true, true, {9, 0}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loads.clear();
        Context(c.tempPlay);
        SetLevel(c.level);
        SetWin(c.hasKey);
        save().GiftData.keyRewardData = c.before;
        // Writes the starting state out first, so that the later comparison shows what the popup
        // changed.
        save().SaveGameData();
        const int diamonds = save().AccountData.diamonds;
        WinPopup* p = Open();
        ASSERT_NE(p, nullptr);
        // Index 2 has no pack to fill, so the badge is checked for the first two alone. On opening
        // it may not pass 1, even with surplus keys.
        if (c.before && c.before->rewardIndex < 2) {
            const float open = p->keyRewardFill->fillAmount;
            EXPECT_LE(open, 1.0f);
        }
        rig.harness().StepSeconds(2.6);
        p->OnContinueClick();
        // Samples the fill after the key has landed and before the box opens; the next 1.5 s cover
        // the box.
        rig.harness().StepSeconds(0.7);
        if (c.fillAfter >= 0) {
            EXPECT_NEAR(p->keyRewardFill->fillAmount, c.fillAfter, 1e-4) << "not capped after the key";
        }
        rig.harness().StepSeconds(1.5);
        RewardPopup* r = Reward();
        EXPECT_EQ(r != nullptr, c.box);
        if (r) {
            r->OnClaimClick();
            rig.harness().StepSeconds(1.0);
            // The first pack pays 5 diamonds; for the second the contents are not compared.
            if (c.before->rewardIndex == 0) {
                EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.diamonds; }), diamonds + 5);
            }
        }
        EXPECT_FALSE(Exists("WinPopup(Clone)"));
        EXPECT_EQ(loads, std::vector<std::string>{"Main"});
        const auto saved = rig.FromFiles([](SaveManager& s) { return s.GiftData.keyRewardData; });
        if (c.level > 4) {
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(*saved, c.after);
        } else {
            EXPECT_FALSE(saved.has_value());
        }
        // Normal play keeps the win record after closing, whereas a debug play drops it.
        EXPECT_EQ(values().WinGameData.has_value(), !c.tempPlay);
        rig.harness().StepSeconds(0.5);
    }
    // After the last item the badge stays hidden.
    Context(false);
    // The last row was a debug play, so a normal context was entered again. The record set below
    // has index 2, with no pack left to collect for.
    SetLevel(5);
    SetWin(true);
    save().GiftData.keyRewardData = KeyRewardData{1, 2};
    WinPopup* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->keyRewardItem->gameObject()->activeSelf());
}

// With HOTPLATE_SCREENSHOT_DIR set: a won key and the key box one key short, badge dropped in.
TEST_F(WinPopupTest, Screenshot) {
    // An unset or empty variable skips the test, so ordinary runs need no renderer.
    const char* dir = std::getenv("HOTPLATE_SCREENSHOT_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "no screenshot folder";
    auto renderer = engine::Renderer::CreateHeadless(1280, 720);
    engine::UiRenderer ui(rig.harness().runtime(), *renderer);
    LocalizationMgr::Instance().Initialize(std::make_shared<EnglishTable>());
    SetLevel(5);
    SetWin(true, 180, 40, 0, 12);
    save().GiftData.keyRewardData = KeyRewardData{9, 0};
    ASSERT_NE(Open(), nullptr);
    rig.harness().StepSeconds(2.8);
    const std::string path = (std::filesystem::path(dir) / "win-popup.png").string();
    // The request is served by the next drawn frame, so the step has to come between it and the
    // result.
    ui.RequestScreenshot(path);
    rig.Step();
    EXPECT_TRUE(ui.lastScreenshotOk()) << path;
}

// Two moments differ here. The badge shows the 12 keys held before this win, with the bar capped
// at 1 and the text uncapped, while the save already holds 13. The key is therefore stored on
// opening, without waiting for continue.
TEST_F(WinPopupTest, TheBadgeShowsTheCountBeforeTheKey) {
    SetLevel(5);
    SetWin(true);
    save().GiftData.keyRewardData = KeyRewardData{12, 0};
    WinPopup* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->keyRewardFill->fillAmount, 1) << "capped";
    EXPECT_EQ(p->keyRewardFill->gameObject()->GetComponentInChildren<engine::Text>(true)->text, "12/10");
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.GiftData.keyRewardData->collectedKeys; }), 13);
}

// Sends extra clicks while the doubled coins are flying and expects them to change nothing: one
// key box, one load, one payment.
TEST_F(WinPopupTest, DoublingRunsOneKeyStepAndOneClose) {
    rig.ReadyAdvertisement();
    SetLevel(5);
    SetWin(true);
    // 9 + 1 = 10 fills the first pack exactly, so the saved record ends at 0 keys and index 1.
    save().GiftData.keyRewardData = KeyRewardData{9, 0};  // the won key fills the box
    save().TimeData.winCount = 3;
    const int coins = save().AccountData.GetCoins(values().SelectMap);
    WinPopup* p = Open();
    ASSERT_NE(p, nullptr);
    rig.harness().StepSeconds(2.6);
    ASSERT_TRUE(input.Tap(p->btn_AdReward->gameObject()));
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    // The reward is reported before the close; a close without it counts as cancelled, as the next
    // test shows.
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    rig.Step(2);
    EXPECT_TRUE(p->mask->activeSelf()) << "the close after the reward keeps input blocked";
    // The handlers are called directly, past the mask that blocks taps, so the popup itself must
    // ignore repeated calls.
    p->OnContinueClick();  // during the coin flight
    p->OnAdRewardClick();
    rig.harness().StepSeconds(0.5);
    p->OnContinueClick();
    rig.harness().StepSeconds(3.0);
    // Inactive popups are counted as well, so a second box waiting unseen would be noticed.
    EXPECT_EQ(canvas->GetComponentsInChildren<RewardPopup>(true).size(), 1u) << "one box opening";
    ASSERT_NE(Reward(), nullptr);
    Reward()->OnClaimClick();
    rig.harness().StepSeconds(1.0);
    EXPECT_FALSE(Exists("WinPopup(Clone)"));
    EXPECT_EQ(loads, std::vector<std::string>{"Main"});
    // The wallet grows by 150, the doubled share alone, although the record's total goes from 150
    // to 300. The popup does not pay the first 150.
    EXPECT_EQ(rig.FromFiles([&](SaveManager& s) { return s.AccountData.GetCoins(values().SelectMap); }),
              coins + 150);
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return *s.GiftData.keyRewardData; }), (KeyRewardData{0, 1}));
    EXPECT_EQ(save().TimeData.winCount, 3) << "a doubled win is not counted";
    ASSERT_TRUE(values().WinGameData);
    EXPECT_EQ(values().WinGameData->totalGetCoins, 300);
    EXPECT_EQ(values().WinGameData->foodCoins, 200);
}

// Closing the advertisement early must return the popup to its state before the click: mask off,
// coins still 150, nothing loaded. Continue then works as usual, and the win is counted.
TEST_F(WinPopupTest, AdvertisementClosedWithoutRewardLeavesThePopup) {
    rig.ReadyAdvertisement();
    SetLevel(5);
    SetWin(false);
    WinPopup* p = Open();
    ASSERT_NE(p, nullptr);
    rig.harness().StepSeconds(2.6);
    p->OnAdRewardClick();
    rig.Step();
    rig.ads.Close(0);
    rig.Step(2);
    EXPECT_FALSE(AdLoading::IsShowing());
    EXPECT_FALSE(p->mask->activeSelf());
    EXPECT_EQ(p->text_Coins->text, "150");
    EXPECT_TRUE(loads.empty());
    ASSERT_TRUE(input.Tap(p->btn_Continue->gameObject()));
    rig.harness().StepSeconds(2.0);
    EXPECT_EQ(loads, std::vector<std::string>{"Main"});
    EXPECT_EQ(save().TimeData.winCount, 1);
}

TEST_F(WinPopupTest, WithoutAWinRecordItGoesBackGrantingNothing) {
    values().WinGameData.reset();
    // A copy taken beforehand, so that the comparison at the end covers the whole account.
    const auto account = save().AccountData;
    fwtest::LogCapture log(false);
    // Created without Open, since the popup closes itself and no pointer to it is needed.
    Util::CreatePopup("WinPopup", canvas);
    rig.harness().StepSeconds(0.5);
    EXPECT_TRUE(log.Contains("win record"));
    EXPECT_FALSE(Exists("WinPopup(Clone)"));
    EXPECT_EQ(loads, std::vector<std::string>{"Main"});
    EXPECT_EQ(save().AccountData, account);
}

// Leaves a debug play once by continue and once by the advertisement. Either way the win record is
// dropped, the 9 keys stay 9 and the coins stay as they were, even though the reward was earned.
TEST_F(WinPopupTest, DebugPlayDropsTheWinRecordOnBothWaysOut) {
    rig.ReadyAdvertisement();
    for (bool byAd : {false, true}) {
        SCOPED_TRACE(byAd ? "advertisement" : "continue");
        loads.clear();
        // Entered anew for each way out, because the previous round has already closed its popup
        // and dropped its record.
        Context(true);
        SetLevel(5);
        SetWin(true);
        save().GiftData.keyRewardData = KeyRewardData{9, 0};
        const int coins = save().AccountData.GetCoins(values().SelectMap);
        WinPopup* p = Open();
        ASSERT_NE(p, nullptr);
        rig.harness().StepSeconds(2.6);
        if (byAd) {
            p->OnAdRewardClick();
            rig.Step();
            rig.ads.EarnReward(0);
            rig.ads.Close(0);
            rig.Step();
        } else {
            p->OnContinueClick();
        }
        rig.harness().StepSeconds(3.0);
        EXPECT_EQ(loads, std::vector<std::string>{"Main"});
        EXPECT_FALSE(values().WinGameData.has_value());
        EXPECT_EQ(save().GiftData.keyRewardData->collectedKeys, 9);
        EXPECT_EQ(save().AccountData.GetCoins(values().SelectMap), coins);
    }
}

}  // namespace
