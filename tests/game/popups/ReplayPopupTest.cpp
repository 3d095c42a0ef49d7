/*
 * Drives the replay popup by taps on a stepped rig and checks what its countdown decides: a replay
 * tapped inside the window goes to an advertisement, a later one loads the game directly. State is
 * prepared before the popup opens, then the popup's own elapsed time is run forward and a button
 * is tapped. Results are read from the recorded scene loads, the save data and the popup's public
 * fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/LosePopupsRig.h"
#include "services/AdLoading.h"
#include "ui/popups/ReplayPopup.h"

namespace {

using losetest::LoseRig;

class ReplayPopupTest : public LoseRig {
protected:
    // Set in the constructor so the tier is in place before a test body opens a popup; targets not
    // named here keep their default values.
    ReplayPopupTest() { SetTier({.coin = 100, .timeLimit = 60}); }

    // Opens the popup and steps until its buttons can be used: the window starts then.
    ReplayPopup* Open() {
        engine::GameObject* go = Util::CreatePopup("ReplayPopup", canvas);
        // ASSERT_NE needs a function returning void, so the failure is recorded with EXPECT_NE and
        // null is returned by hand.
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        auto* p = go->GetComponent<ReplayPopup>();
        rig.Step();
        // The limit ends the wait if the button stays disabled; that counts as a failure, but the
        // popup is still returned.
        EXPECT_TRUE(rig.harness().StepUntil([p] { return p->btn_Replay->enabled(); }, 120));
        return p;
    }
    // Steps until the window has run `seconds` (the frames need not land on it exactly).
    void RunWindowTo(ReplayPopup* p, double seconds) {
        while (p->Elapsed() < seconds) rig.Step();
    }
    std::string CountText(ReplayPopup* p) { return p->replayTxt ? p->replayTxt->text : "<none>"; }
    bool Replay(ReplayPopup* p) {
        // The result says only that the tap reached the button. The step after it lets the click
        // take effect, so callers can check straight away.
        const bool hit = Tap(p->btn_Replay->gameObject());
        rig.Step();
        return hit;
    }
    // Trial upgrades of the played restaurant, as the restaurant popup leaves them.
    void TempUpgrades() {
        RestaurantData& r = save().GetRestaurantData(0, 0);
        r.tempLevelUpFoods = std::vector<std::string>{"Egg"};
        r.tempLevelUpMechines = std::vector<std::string>{"Pan"};
    }
    bool TempUpgradesCleared() {
        RestaurantData& r = save().GetRestaurantData(0, 0);
        // A list counts as cleared whether the optional is empty or holds an empty vector.
        return (!r.tempLevelUpFoods || r.tempLevelUpFoods->empty()) &&
               (!r.tempLevelUpMechines || r.tempLevelUpMechines->empty());
    }
};

TEST_F(ReplayPopupTest, TheCountdownStartsAtThreeWhenTheButtonsWork) {
    // Opened by hand because Open would step past the first frame, where the buttons are still
    // disabled.
    engine::GameObject* go = Util::CreatePopup("ReplayPopup", canvas);
    auto* p = go->GetComponent<ReplayPopup>();
    rig.Step();
    EXPECT_EQ(CountText(p), "Replay\n(3s)");
    EXPECT_FALSE(p->btn_Replay->enabled());
    std::vector<std::string> seen;
    rig.harness().StepSeconds(0.6);
    while (!p->isTimeOver) {
        // Adds a text only when the label is visible and differs from the last one, so the many
        // frames of a second give one entry. The window of 4 seconds gives four: 3s, 2s, 1s and
        // 0s.
        if (p->replayTxt->gameObject()->activeSelf() && (seen.empty() || seen.back() != CountText(p)))
            seen.push_back(CountText(p));
        rig.Step();
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Replay\n(3s)", "Replay\n(2s)", "Replay\n(1s)", "Replay\n(0s)"}));
    EXPECT_FALSE(p->replayTxt->gameObject()->activeSelf());
    EXPECT_TRUE(p->btn_Replay->gameObject()->Find("Text_Replay")->activeSelf());
    // Level and part count from 0 in the data and from 1 in the title, so level 0, part 0 reads
    // "Level 1-1".
    EXPECT_EQ(p->text_Title->text, "Level " + std::to_string(logic().CurrentLevel() + 1) + "-" +
                                       std::to_string(logic().Index.partIndex + 1));
}

TEST_F(ReplayPopupTest, InsideTheWindowReplayAsksForAnAdvertisementAfterItReplaysPlainly) {
    rig.ReadyAdvertisement();
    TempUpgrades();
    ReplayPopup* p = Open();
    // RunWindowTo can overshoot by a step, so this stays inside the window only while a step is
    // shorter than 0.1 s.
    RunWindowTo(p, 3.9);
    ASSERT_TRUE(Replay(p));
    EXPECT_TRUE(AdLoading::IsShowing()) << "3.9 s: the advertisement";
    EXPECT_TRUE(loads.empty());
    // Closed without earning the reward, so no boost is drawn and the popup can be used again.
    rig.ads.Close(0);
    rig.Step(2);
    EXPECT_FALSE(AdLoading::IsShowing());
    RunWindowTo(p, 4.0);
    rig.Step();
    // Read just before the tap, since the plain replay spends one energy.
    const int energy = save().AccountData.energy;
    ASSERT_TRUE(Replay(p));
    EXPECT_EQ(loads, (std::vector<std::string>{"Game"})) << "4.0 s: straight in";
    EXPECT_EQ(logic().AdBoostIndex, -1);
    EXPECT_EQ(save().AccountData.energy, energy - 1);
    EXPECT_TRUE(TempUpgradesCleared());
}

TEST_F(ReplayPopupTest, TheAdvertisementsRouletteEntersTheSameTierWithTheDrawnBoost) {
    rig.ReadyAdvertisement();
    TempUpgrades();
    // Copied before the popup opens, to show later that the roulette did not move on to another
    // level or tier.
    const LevelIndex played = logic().Index;
    ReplayPopup* p = Open();
    RunWindowTo(p, 1.0);
    ASSERT_TRUE(Replay(p));
    // The reward has to be earned before the close; a close alone gives nothing.
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    rig.harness().StepSeconds(0.5);
    EXPECT_TRUE(p->isPlayingBoostAnim);
    // Another popup closing meanwhile must not lift the mask.
    EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP);
    const std::string frozen = CountText(p);
    rig.harness().StepSeconds(1.0);
    EXPECT_EQ(CountText(p), frozen) << "the countdown stops with the drum";
    EXPECT_TRUE(p->mask->activeSelf());
    EXPECT_TRUE(loads.empty());
    // That makes 3.5 s since the advertisement closed. At 1.5 s nothing was loaded yet, so the
    // load falls between the two.
    rig.harness().StepSeconds(2.0);
    EXPECT_EQ(loads, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(logic().Index, played);
    // The boost is drawn, so only its range, 0 to 3, can be checked.
    EXPECT_GE(logic().AdBoostIndex, 0);
    EXPECT_LT(logic().AdBoostIndex, 4);
    EXPECT_TRUE(TempUpgradesCleared());
    bool reported = false;
    for (const auto& e : rig.Umeng()) reported |= e.find("ad_boost_replay") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(ReplayPopupTest, WithoutEnergyTheEnergyOfferFirstAndTheWindowRunsOnMeanwhile) {
    save().AccountData.energy = 0;
    // Both the energy count and the unlimited energy time are cleared, so neither can pay for the
    // replay.
    save().AccountData.boostData->infiniteEnergy = 0;
    ReplayPopup* p = Open();
    ASSERT_TRUE(Replay(p));
    engine::GameObject* shop = Popup("BuyEnergyPopup");
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(loads.empty());
    // Longer than the 4 s window, and the replay popup is inactive for all of it.
    rig.harness().StepSeconds(5.0);
    save().AccountData.energy = 1;  // bought meanwhile
    // Cleared here so that the TOP_HIDE_ALL counted below belongs to the popup's return.
    events.clear();
    shop->GetComponent<PopupBase>()->ChainClose();
    rig.harness().StepSeconds(1.0);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_EQ(Count("TOP_HIDE_ALL"), 1u);
    EXPECT_TRUE(p->isTimeOver) << "the window ran out while the energy offer was open";
    ASSERT_TRUE(Replay(p));
    EXPECT_EQ(loads, (std::vector<std::string>{"Game"}));
}

TEST_F(ReplayPopupTest, UpgradeAndCloseGoBackToTheMap) {
    for (const char* button : {"btn_Upgrade", "btn_Close"}) {
        SCOPED_TRACE(button);
        loads.clear();
        ReplayPopup* p = Open();
        rig.harness().StepSeconds(1.0);
        ASSERT_TRUE(Tap(p->gameObject()->FindDeep(button)));
        // A second tap must not load the map twice; its result is ignored because it may no longer
        // land.
        Tap(p->gameObject()->FindDeep(button));
        rig.Step();
        EXPECT_EQ(loads, (std::vector<std::string>{"Main"}));
        engine::Destroy(p->gameObject());
        rig.Step();
    }
}

}  // namespace
