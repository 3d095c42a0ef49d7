/*
 * Drives the pause, exit, discard-mode and play popups against a running game and checks how they
 * hand over to each other, to the level and to the menus. A test prepares the save and the
 * progress level, enters a level if the popup needs one, opens the popup from its real template,
 * lets simulated time pass and taps. Results are read from the live save, from the save files,
 * from the popups under the canvas, and from recorded scene loads and level events. The play popup
 * tests add helpers for building a level configuration and opening the popup on it. The last test
 * takes screenshots when a folder is given.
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
#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/LocalizationSource.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/EventSystem.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/services/ServicesRig.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "support/GameTexts.h"
#include "ui/menus/LevelPage.h"
#include "ui/popups/BoostRoulette.h"
#include "ui/popups/DropModePopup.h"
#include "ui/popups/ExitPopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PlayPopup.h"

namespace {

using EnglishTable = testsupport::GameTexts;

// The running game on the fixture configuration with the real popup templates, scene loads
// recorded, and the level bus's pause, resume and added boosts recorded.
class LevelFlowPopupsTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the bus outlives the listeners
    // below, and the rig exists before the input system takes its runtime.
    fwtest::CleanBus bus;
    ServicesRig rig;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/assets"};
    engine::EventSystem input{rig.harness().runtime()};
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> loads;
    std::vector<bool> pauses;  // GAME_PAUSE_COUNTINUE values, in order
    std::vector<BoostInfo> added;
    // The recorders are members because removing a listener takes the same CallBack object that
    // was added.
    CallBack<bool> onPause{static_cast<engine::Object*>(nullptr), "test.pause",
                           [this](bool p) { pauses.push_back(p); }};
    CallBack<BoostInfo> onAdd{static_cast<engine::Object*>(nullptr), "test.add",
                              [this](const BoostInfo& b) { added.push_back(b); }};
    // Holds the progress level override, which ends with the fixture or when another level is set.
    std::optional<GameContext::Override> level;

    LevelFlowPopupsTest() {
        RegisterGameComponents();
        Util::SetAssets(&db);
        LocalizationMgr::Instance().Initialize(std::make_shared<EnglishTable>());
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Replaces the real transition. The function passed in is dropped, so no scene is loaded,
        // and just the name of the target scene is kept.
        gm().services().showTransition = [this](std::function<void()>) {
            loads.push_back(gm().TargetScene());
        };
        EventMgr::AddEventListener(EventType::GAME_PAUSE_COUNTINUE, onPause);
        EventMgr::AddEventListener(EventType::ADD_BOOSTS, onAdd);
    }
    // This body runs before the members are destroyed, so the bus and Util let go of the callbacks
    // and the asset database while these still exist.
    ~LevelFlowPopupsTest() override {
        EventMgr::RemoveEventListener(EventType::GAME_PAUSE_COUNTINUE, onPause);
        EventMgr::RemoveEventListener(EventType::ADD_BOOSTS, onAdd);
        Util::SetAssets(nullptr);
    }

    GameManager& gm() { return rig.game.gm; }
    GlobalValues& values() { return gm().GlobalValues(); }
    SaveManager& save() { return rig.save(); }
    // Creates the boost record on first use and returns a reference into the live save. Writing
    // through it changes the account in memory without saving to disk or telling an open popup.
    BoostData& owned() {
        if (!save().AccountData.boostData) save().AccountData.boostData.emplace();
        return *save().AccountData.boostData;
    }
    // The player's progress level as the cells read it.
    void ProgressLevel(int l) {
        level.reset();
        level.emplace(GameContext{.progressLevel = l});
    }
    // A level entered with these boosts running.
    void Enter(BoostInfo running = {}) {
        // Enough energy for the entry to be accepted; the play popup tests show that an entry
        // without energy is refused.
        save().AccountData.energy = 5;
        ASSERT_TRUE(gm().EnterGame(0, 0, 1, std::nullopt));
        // Running boosts are written straight into the level after the entry, so they count as on
        // without having been taken from the owned ones.
        gm().GameLogic()->BoostInfo = running;
        // The entry records a scene load of its own. Dropping it leaves the loads caused by the
        // popup under test.
        loads.clear();
    }
    template <class T>
    T* Open(const char* name) {
        engine::GameObject* go = Util::CreatePopup(name, canvas);
        // A fatal assertion cannot be used in a function that returns a value, so a missing
        // template gives a failure and a null pointer, which callers check.
        EXPECT_NE(go, nullptr) << name;
        rig.Step();
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Created popups carry the suffix "(Clone)" in their name, and a path with slashes reaches a
    // child. Tests read a null result as "closed".
    engine::GameObject* Find(const std::string& name) const { return canvas->Find(name); }
    // The assertion ends just this helper when a tap does not land; the test itself goes on with
    // its next line.
    void Tap(engine::Component* c) { ASSERT_TRUE(input.Tap(c->gameObject())) << c->gameObject()->name(); }
    void Wait(double s) { rig.harness().StepSeconds(s); }
};

// ---- pause popup

TEST_F(LevelFlowPopupsTest, PauseCellsShowRunningChoosableAndLockedBoosts) {
    owned().ultraCookerCount = 2;
    owned().instantCookCount = 1;
    // Level 33 lies between the unlocks: combo twist is open, double price still locked. Double
    // price can be switched on at 36 in the play popup test below.
    ProgressLevel(33);
    BoostInfo running;
    running.isUltraCookerOn = true;
    Enter(running);
    auto* p = Open<PausePopup>("PausePopup");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->_boostItems.ultraCooker->IsOn()) << "running: shown on";
    // A running boost cannot be switched off again from the pause popup.
    EXPECT_FALSE(p->_boostItems.ultraCooker->gameObject()->GetComponent<engine::Toggle>()->interactable);
    EXPECT_FALSE(p->_boostItems.instantCook->IsOn());
    EXPECT_EQ(p->_boostItems.instantCook->boostCount(), 1);
    EXPECT_FALSE(p->_boostItems.comboTwist->isLocked());
    EXPECT_TRUE(p->_boostItems.doublePrice->isLocked());
    EXPECT_TRUE(p->cakeItem->isLocked()) << "below 35";
    // Indices count from zero, so level 0 and part 1 of the entry read as 1-2.
    EXPECT_EQ(p->text_Level->text, "Level 1-2");
}

TEST_F(LevelFlowPopupsTest, PauseHidesForABoostSaleAndCountsWhatItBrings) {
    ProgressLevel(40);
    owned().doublePriceCount = 0;
    Enter();
    auto* p = Open<PausePopup>("PausePopup");
    ASSERT_NE(p, nullptr);
    Wait(1.2);
    // Invoking the cell's event stands in for the sale, so no sale popup exists here and the test
    // sends the reward and the closing events by hand.
    p->_boostItems.doublePrice->onShowBoost.Invoke();  // the cell opened its sale popup
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // The count is raised before the reward event goes out, so the cell finds the new number when
    // it hears of the reward.
    owned().doublePriceCount = 6;
    EventMgr::TriggerEvent(EventType::ON_GET_REWARD, RewardTable{{RewardType::DoublePrice, 6}}, true);
    EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP);  // the sale popup closed
    EXPECT_TRUE(p->gameObject()->activeSelf());
    Wait(0.5);
    EXPECT_EQ(p->_boostItems.doublePrice->count->GetComponentInChildren<engine::Text>(true)->text, "6");
    EXPECT_TRUE(pauses.empty()) << "still paused";
}

TEST_F(LevelFlowPopupsTest, PauseCakeCellFromLevel35) {
    struct Case {
        int cakes;
        bool shown;
    };
    ProgressLevel(35);
    Enter();
    // The cake cell is there to offer a cake, so it shows with none owned and stays hidden from
    // the first one on.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{3, false}}) {
        owned().magicLollipopCount = c.cakes;
        auto* p = Open<PausePopup>("PausePopup");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->cakeItem->gameObject()->activeSelf(), c.shown) << c.cakes;
        if (c.shown) {
            EXPECT_FALSE(p->cakeItem->isLocked());
            EXPECT_EQ(p->cakeItem->boostCount(), 0);
        }
        // The owned count is not changed here, so in the first case it is still 0 and the cell
        // hides because of the event alone.
        EventMgr::TriggerEvent(EventType::ON_GET_REWARD, RewardTable{{RewardType::Cake, 1}}, true);
        EXPECT_FALSE(p->cakeItem->gameObject()->activeSelf()) << "a cake got while paused hides it";
        // The count is set behind the popup's back, so each case needs a newly opened one.
        engine::Destroy(p->gameObject());
        rig.Step();
    }
}

TEST_F(LevelFlowPopupsTest, PauseDiscardIconIsTwoTapsOnlyForTwo) {
    Enter();
    // 0 and 5 are not choices the discard-mode popup offers; they check that every value tried
    // other than 2 falls back to the three-tap icon.
    for (int taps : {2, 3, 0, 5}) {
        save().SettingData.dropClickCount = taps;
        auto* p = Open<PausePopup>("PausePopup");
        ASSERT_NE(p, nullptr);
        auto* icon = p->btn_DiscardMode->gameObject()->Find("Icon")->GetComponent<engine::Image>();
        EXPECT_EQ(icon->sprite, taps == 2 ? p->drop2 : p->drop3) << taps;
        engine::Destroy(p->gameObject());
        rig.Step();
    }
}

TEST_F(LevelFlowPopupsTest, ContinueWithNothingNewSavesAndResumesAtOnce) {
    ProgressLevel(40);
    Enter();
    const int before = save().AccountData.energy;
    save().SettingData.dropClickCount = 3;  // unsaved until the continue saves everything
    auto* p = Open<PausePopup>("PausePopup");
    ASSERT_NE(p, nullptr);
    Wait(1.2);
    Tap(p->btn_Continue.Get());
    rig.Step();
    // The boost event is sent even when nothing was chosen, and then carries an empty set.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], BoostInfo{});
    // Reads the value back from the save files, so a change made just in memory would not pass.
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.SettingData.dropClickCount; }), 3) << "saved";
    // The resume comes with a short delay: not yet after 0.2 seconds, but there by 0.35. The value
    // false on the bus means resume.
    Wait(0.2);
    EXPECT_TRUE(pauses.empty());
    Wait(0.15);
    EXPECT_EQ(pauses, std::vector<bool>{false});
    EXPECT_EQ(Find("PausePopup(Clone)"), nullptr) << "closed";
    EXPECT_EQ(save().AccountData.energy, before) << "nothing spent or refunded";
}

TEST_F(LevelFlowPopupsTest, ContinueChargesNewBoostsOnceAndResumesAfterTheirFlight) {
    ProgressLevel(40);
    owned().ultraCookerCount = 2;
    owned().doublePriceCount = 1;
    owned().instantCookCount = 0;  // on with none owned: skipped
    owned().comboTwisterCount = 4;
    BoostInfo running;
    running.isComboTwistOn = true;
    Enter(running);
    auto* p = Open<PausePopup>("PausePopup");
    ASSERT_NE(p, nullptr);
    Wait(1.2);
    // Switches the toggles directly, which also turns on the cell with none owned and touches the
    // one already running. The continue has to sort both out.
    for (BoostItem* cell : {p->_boostItems.ultraCooker.Get(), p->_boostItems.doublePrice.Get(),
                            p->_boostItems.instantCook.Get(), p->_boostItems.comboTwist.Get()})
        cell->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
    Tap(p->btn_Continue.Get());
    rig.Step();

    // The event names just the boosts bought now. The level's own set, checked below, is these
    // joined with the combo twist that was already running.
    BoostInfo expected;
    expected.isUltraCookerOn = true;
    expected.isDoublePriceOn = true;
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], expected);
    const BoostInfo& now = gm().GameLogic()->BoostInfo;
    EXPECT_TRUE(now.isUltraCookerOn && now.isDoublePriceOn && now.isComboTwistOn);
    EXPECT_FALSE(now.isInstantCookOn);
    auto counts = rig.FromFiles([](SaveManager& s) {
        const BoostData& b = *s.AccountData.boostData;
        return std::vector<int>{b.ultraCookerCount, b.doublePriceCount, b.instantCookCount,
                                b.comboTwisterCount};
    });
    // Ultra cooker goes from 2 to 1 and double price from 1 to 0. Instant cook stays at 0 instead
    // of dropping below it.
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 0, 4})) << "the running combo twist is not charged again";
    std::vector<std::string> used;
    // Searching from position 0 and comparing with 0 tests for the prefix, so other analytics
    // events are passed over.
    for (const std::string& e : rig.Umeng())
        if (e.rfind("boost_use", 0) == 0) used.push_back(e);
    EXPECT_EQ(used, (std::vector<std::string>{"boost_use {foodproof=level 1-2}",
                                              "boost_use {doublesales=level 1-2}"}))
        << "ultra cooker, then double price";
    // New boosts hold the resume back to between 1.7 and 1.9 seconds, against about a third of a
    // second when nothing was added.
    Wait(1.7);
    EXPECT_TRUE(pauses.empty());
    Wait(0.2);
    EXPECT_EQ(pauses, std::vector<bool>{false});
}

TEST_F(LevelFlowPopupsTest, BackLeavesDirectlyWithoutSpentEnergyAndAsksAfterOne) {
    rig.ReadyAdvertisement();
    Enter();
    // A kept loss is planted here so that the direct exit at the end can be seen to clear it.
    values().LoseGameData = LoseGameData{};
    // This flag decides the path: with energy spent on the entry, leaving costs something and the
    // exit popup asks first.
    save().EnterUseEnergy = true;
    auto* p = Open<PausePopup>("PausePopup");
    ASSERT_NE(p, nullptr);
    Wait(1.2);
    Tap(p->btn_Back.Get());
    Wait(0.1);
    EXPECT_EQ(Find("PausePopup(Clone)"), nullptr);
    ASSERT_NE(Find("ExitPopup(Clone)"), nullptr);
    EXPECT_TRUE(loads.empty());
    engine::Destroy(Find("ExitPopup(Clone)"));
    rig.Step();

    // Entered on infinite energy: no energy to lose, no question.
    save().EnterUseEnergy = false;
    // Taken just before the second exit, so the difference of one belongs to that exit alone.
    const int interstitials = save().GiftData.showInstisteralTimes;
    p = Open<PausePopup>("PausePopup");
    Wait(1.2);
    Tap(p->btn_Back.Get());
    rig.Step();
    EXPECT_EQ(Find("ExitPopup(Clone)"), nullptr);
    EXPECT_EQ(loads, std::vector<std::string>{"Main"});
    EXPECT_EQ(save().GiftData.showInstisteralTimes, interstitials + 1);
    EXPECT_FALSE(values().LoseGameData.has_value()) << "leaving forgets the kept loss";
}

TEST_F(LevelFlowPopupsTest, BackDuringAStreakOffersToKeepItFirst) {
    rig.ReadyAdvertisement();
    Enter();
    // Without spent energy the back button would leave at once, so the popup that appears here is
    // due to the streak.
    save().EnterUseEnergy = false;
    save().GiftData.streakChallengeData.emplace().currentCount = 2;
    auto* p = Open<PausePopup>("PausePopup");
    ASSERT_NE(p, nullptr);
    Wait(1.2);
    Tap(p->btn_Back.Get());
    rig.Step();
    ASSERT_NE(Find("StreakCutPopup(Clone)"), nullptr);
    EXPECT_FALSE(p->gameObject()->activeSelf()) << "hidden behind the streak popup";
    Wait(1.2);
    ASSERT_TRUE(input.Tap(Find("StreakCutPopup(Clone)/Bar/btn_Keep")));
    Wait(0.1);
    EXPECT_EQ(Find("StreakCutPopup(Clone)"), nullptr);
    // The pause popup was hidden, not destroyed, so the pointer from before is still good and the
    // back button can be tapped again.
    EXPECT_TRUE(p->gameObject()->activeSelf()) << "keeping the streak returns to this same popup";
    EXPECT_TRUE(pauses.empty()) << "still paused";
    EXPECT_TRUE(loads.empty());

    // The second pass takes the other answer. Quitting loads the menu, counts one interstitial and
    // sets the streak to 0.
    const int interstitials = save().GiftData.showInstisteralTimes;
    Wait(1.2);
    Tap(p->btn_Back.Get());
    rig.Step();
    Wait(1.2);
    ASSERT_TRUE(input.Tap(Find("StreakCutPopup(Clone)/Bar/btn_Quit")));
    rig.Step();
    EXPECT_EQ(loads, std::vector<std::string>{"Main"});
    EXPECT_EQ(save().GiftData.showInstisteralTimes, interstitials + 1);
    EXPECT_EQ(save().GiftData.streakChallengeData->currentCount, 0) << "the streak is broken";
}

// ---- exit popup

TEST_F(LevelFlowPopupsTest, ExitPopupContinueResumesQuitLeavesCloseReturnsToPause) {
    Enter();
    auto* e = Open<ExitPopup>("ExitPopup");
    ASSERT_NE(e, nullptr);
    // The quit button starts at scale zero and is full size by 0.7 seconds. The later taps wait at
    // least that long.
    EXPECT_FLOAT_EQ(e->btn_Quit->rectTransform()->localScale.x, 0);
    Wait(0.7);
    EXPECT_FLOAT_EQ(e->btn_Quit->rectTransform()->localScale.x, 1);
    Tap(e->btn_Continue.Get());
    rig.Step();
    // Continue here resumes by the next step, without the delay the pause popup's continue has.
    EXPECT_EQ(pauses, std::vector<bool>{false});
    Wait(0.5);
    EXPECT_EQ(Find("ExitPopup(Clone)"), nullptr);

    e = Open<ExitPopup>("ExitPopup");
    Wait(1.2);
    Tap(e->btn_Close.Get());
    Wait(0.1);
    EXPECT_EQ(Find("ExitPopup(Clone)"), nullptr);
    // Close does not resume the level; it opens a new pause popup, which the test removes before
    // its last part.
    EXPECT_NE(Find("PausePopup(Clone)"), nullptr);
    engine::Destroy(Find("PausePopup(Clone)"));
    rig.Step();

    // Planted to show that quitting from this popup also forgets the kept loss.
    values().LoseGameData = LoseGameData{};
    e = Open<ExitPopup>("ExitPopup");
    Wait(1.2);
    Tap(e->btn_Quit.Get());
    rig.Step();
    EXPECT_EQ(loads, std::vector<std::string>{"Main"});
    EXPECT_FALSE(values().LoseGameData.has_value());
}

TEST_F(LevelFlowPopupsTest, ExitQuitDuringAStreakAsksThenLeavesWithoutAnInterstitial) {
    rig.ReadyAdvertisement();
    Enter();
    save().GiftData.streakChallengeData.emplace().currentCount = 1;
    // An advertisement is ready, so an unchanged count at the end shows that this exit did not ask
    // for one, while quitting a streak from the pause popup adds one.
    const int interstitials = save().GiftData.showInstisteralTimes;
    auto* e = Open<ExitPopup>("ExitPopup");
    ASSERT_NE(e, nullptr);
    Wait(1.2);
    Tap(e->btn_Quit.Get());
    Wait(0.1);
    // The exit popup closes before the streak question, unlike the pause popup, which hides and
    // waits behind it.
    EXPECT_EQ(Find("ExitPopup(Clone)"), nullptr);
    ASSERT_NE(Find("StreakCutPopup(Clone)"), nullptr);
    EXPECT_TRUE(loads.empty());
    Wait(1.2);
    ASSERT_TRUE(input.Tap(Find("StreakCutPopup(Clone)/Bar/btn_Quit")));
    rig.Step();
    EXPECT_EQ(loads, std::vector<std::string>{"Main"});
    EXPECT_EQ(save().GiftData.showInstisteralTimes, interstitials);
}

// ---- discard-mode popup

TEST_F(LevelFlowPopupsTest, DiscardModeSavesEachChoiceAtOnce) {
    Enter();
    save().SettingData.dropClickCount = 2;
    save().GameData.losedLevels.reset();  // a change the opening's save writes too
    auto* d = Open<DropModePopup>("DropModePopup");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->tog_Drop2->isOn());
    EXPECT_FALSE(d->tog_Drop3->isOn());
    EXPECT_EQ(d->tog_Drop2->gameObject()->GetComponent<engine::Image>()->sprite, d->selected);
    EXPECT_EQ(d->tog_Drop3->gameObject()->GetComponent<engine::Image>()->sprite, d->unSelected);
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.SettingData.dropClickCount; }), 2)
        << "saved on opening";
    // Setting the toggles to the saved choice on opening must not count as a change, or the tip
    // would already be showing.
    Wait(0.2);
    EXPECT_FLOAT_EQ(d->tip->alpha, 0) << "no tip while opening";

    Wait(1.0);
    Tap(d->tog_Drop3.Get());
    rig.Step();
    // The new choice is in the files one step after the tap, while the popup is still open.
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.SettingData.dropClickCount; }), 3);
    EXPECT_EQ(d->tog_Drop3->gameObject()->GetComponent<engine::Image>()->sprite, d->selected);
    EXPECT_EQ(d->tog_Drop2->gameObject()->GetComponent<engine::Image>()->sprite, d->unSelected);
    // The tip has fully faded in and risen by kTipRise after 0.65 seconds, and is gone again 1.5
    // seconds later.
    Wait(0.65);
    EXPECT_FLOAT_EQ(d->tip->alpha, 1);
    EXPECT_FLOAT_EQ(d->tip->gameObject()->rectTransform()->anchoredPosition.y, DropModePopup::kTipRise);
    Wait(1.5);
    EXPECT_FLOAT_EQ(d->tip->alpha, 0);

    // Closed from a level it hands back to a new pause popup; from the settings, to its opener.
    Tap(d->btn_Close.Get());
    Wait(0.1);
    EXPECT_EQ(Find("DropModePopup(Clone)"), nullptr);
    ASSERT_NE(Find("PausePopup(Clone)"), nullptr);
    engine::Destroy(Find("PausePopup(Clone)"));
    rig.Step();
    int completions = 0;
    d = Open<DropModePopup>("DropModePopup");
    // A completion replaces the default return: closing runs it once and opens no pause popup,
    // although a level is still entered.
    d->SetComplete([&] { ++completions; });
    Wait(1.2);
    Tap(d->btn_Close.Get());
    Wait(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Find("PausePopup(Clone)"), nullptr);
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.SettingData.dropClickCount; }), 3)
        << "kept after leaving";
}

TEST_F(LevelFlowPopupsTest, PauseDiscardModeButtonReplacesThePause) {
    Enter();
    auto* p = Open<PausePopup>("PausePopup");
    Wait(1.2);
    Tap(p->btn_DiscardMode.Get());
    Wait(0.1);
    // The pause popup is closed, not hidden, which is why the discard-mode popup has to open a new
    // one on its way back.
    EXPECT_EQ(Find("PausePopup(Clone)"), nullptr);
    EXPECT_NE(Find("DropModePopup(Clone)"), nullptr);
    EXPECT_TRUE(pauses.empty()) << "still paused";
}

// ---- play popup

class PlayPopupTest : public LevelFlowPopupsTest {
protected:
    std::vector<std::string> entered;  // "res level part boosts ad" per level entry

    // Fills in part 1, the part OpenPlay asks for. The default level index of 4 gives the title
    // "Level 5-2".
    LevelConfig Config(LevelTarget goal, int customers, int levelIndex = 4) {
        LevelConfig c;
        c.levelIndex = levelIndex;
        c.levelParts[1].winTarget = goal;
        c.levelParts[1].customerCount = customers;
        return c;
    }
    // The popup is created from its template first and gets its level, part and chosen boosts in a
    // second call, before the next step runs.
    PlayPopup* OpenPlay(const LevelConfig& config, BoostInfo chosen = {}) {
        PlayPopup* p = PlayPopup::CreatePopup(canvas);
        EXPECT_NE(p, nullptr);
        if (!p) return nullptr;
        p->InitLevel(0, 0, 1, config, chosen);
        rig.Step();
        return p;
    }
    // Gives the asset path of the image's sprite, or an empty string if there is no image or
    // sprite, so a missing icon shows up as a failed comparison.
    std::string Sprite(const engine::Ref<engine::Image>& i) const {
        return i && i->sprite ? i->sprite->assetPath : std::string();
    }
};

TEST_F(PlayPopupTest, ShowsTheTiersGoalServiceAndLimit) {
    struct Case {
        LevelTarget goal;
        int customers;
        const char* target;
        const char* amount;
        const char* server;
        const char* limit;  // empty: hidden
    };
    // The first tier has both a coin and a dish goal, and the coin goal is the one shown. With no
    // customers but a time limit, as in the second tier, the service icon is the clock's.
    const Case cases[] = {
        {{.coin = 300, .dishCount = 5, .discardCount = 1}, 10, "Coin", "300", "Customer", "Discard"},
        {{.dishCount = 12, .leaveCount = 2, .timeLimit = 90}, 0, "Dish", "12", "Time", "Leave"},
        {{.overCookedCount = 1, .likesCount = 7}, 6, "Like", "7", "Customer", "Overcook"},
        {{}, 6, "", "", "Customer", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // The template's own goal content, kept for a tier without a coin, dish or like goal.
        PlayPopup* blank = PlayPopup::CreatePopup(canvas);
        // Read before any level is set, so these are the values a tier without a goal must leave
        // in place.
        const std::string templateIcon = Sprite(blank->icon_Target);
        const std::string templateText = blank->text_Target->text;
        engine::Destroy(blank->gameObject());
        PlayPopup* p = OpenPlay(Config(c.goal, c.customers));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text_Title->text, "Level 5-2");
        EXPECT_NE(Sprite(p->icon_Target).find(*c.target ? c.target : templateIcon.c_str()),
                  std::string::npos);
        EXPECT_EQ(p->text_Target->text, *c.amount ? std::string(c.amount) : templateText);
        EXPECT_NE(Sprite(p->icon_Server).find(c.server), std::string::npos);
        EXPECT_EQ(p->icon_Limit->gameObject()->activeSelf(), *c.limit != 0);
        // The limit icon and the "None" object take turns: one is active exactly when the other is
        // not.
        EXPECT_EQ(Find("PlayPopup(Clone)/Bar/Goals/Rule/None")->activeSelf(), *c.limit == 0)
            << "no limit, said";
        if (*c.limit) {
            EXPECT_NE(Sprite(p->icon_Limit).find(c.limit), std::string::npos);
        }
        engine::Destroy(p->gameObject());
        rig.Step();
    }
}

TEST_F(PlayPopupTest, CellsTakeTheChosenBoostsAndPlayEntersWithThem) {
    ProgressLevel(36);
    owned().ultraCookerCount = 3;
    owned().doublePriceCount = 1;
    // Two energy, so the one spent by the entry can be told from an account emptied by mistake.
    save().AccountData.energy = 2;
    BoostInfo chosen;
    chosen.isUltraCookerOn = true;
    chosen.isAutoFeedOn = true;  // locked at 36
    PlayPopup* p = OpenPlay(Config({.coin = 100}, 5), chosen);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->_boostItems.ultraCooker->IsOn());
    EXPECT_TRUE(p->_boostItems.autoFeed->isLocked());
    EXPECT_FALSE(p->btn_Play->interactable) << "buttons wait for their pop";
    // The play buttons refuse taps until they have popped in, so tests tapping them wait 0.6
    // seconds first.
    Wait(0.6);
    EXPECT_TRUE(p->btn_Play->interactable);
    EXPECT_TRUE(p->btn_PlayAd->interactable);
    // Chosen after the opening, unlike ultra cooker, which came in with the level. The entry
    // charges both: 3 to 2 and 1 to 0.
    p->_boostItems.doublePrice->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
    Tap(p->btn_Play.Get());
    rig.Step();
    EXPECT_EQ(loads, std::vector<std::string>{"Game"});
    EXPECT_EQ(save().AccountData.energy, 1);
    EXPECT_EQ(owned().ultraCookerCount, 2);
    EXPECT_EQ(owned().doublePriceCount, 0);
    // -1 means that no boost came from the roulette.
    EXPECT_EQ(gm().GameLogic()->AdBoostIndex, -1);
}

TEST_F(PlayPopupTest, NoEnergyOpensTheEnergyPopupWhichBringsThisOneBack) {
    save().AccountData.energy = 0;
    // Infinite energy would let the entry through with an empty account, so it is switched off
    // too.
    owned().infiniteEnergy = 0;
    PlayPopup* p = OpenPlay(Config({.coin = 100}, 5));
    ASSERT_NE(p, nullptr);
    int hides = 0;
    CallBack<> onHide{static_cast<engine::Object*>(nullptr), "test.hide", [&] { ++hides; }};
    EventMgr::AddEventListener(EventType::TOP_HIDE_ALL, onHide);
    // Pointers to members let both play buttons go through the same steps on the same popup.
    for (auto button : {&PlayPopup::btn_Play, &PlayPopup::btn_PlayAd}) {
        // The wait is repeated each round, because the buttons pop in again whenever the popup is
        // shown again.
        Wait(0.6);
        Tap((p->*button).Get());
        rig.Step();
        ASSERT_NE(Find("BuyEnergyPopup(Clone)"), nullptr);
        EXPECT_FALSE(p->gameObject()->activeSelf());
        EXPECT_FALSE(AdLoading::IsShowing()) << "no advertisement without energy";
        // Energy came in elsewhere; the energy popup closes with its completion.
        save().AccountData.energy = 1;
        Wait(1.2);
        ASSERT_TRUE(input.Tap(Find("BuyEnergyPopup(Clone)/Bar/btn_Close")));
        Wait(0.1);
        EXPECT_EQ(Find("BuyEnergyPopup(Clone)"), nullptr);
        EXPECT_TRUE(p->gameObject()->activeSelf());
        EXPECT_GE(hides, 1) << "the top bar hides again";
        // Empties the account again, so that the second button is refused as well.
        save().AccountData.energy = 0;
        hides = 0;
    }
    // The listener and its counter are locals of this test, so the bus must drop them before they
    // go out of scope.
    EventMgr::RemoveEventListener(EventType::TOP_HIDE_ALL, onHide);
    EXPECT_TRUE(loads.empty());
}

TEST_F(PlayPopupTest, RouletteEntersWithTheDrawnBoostFreeAndOffInTheCells) {
    rig.ReadyAdvertisement();
    ProgressLevel(40);
    owned().ultraCookerCount = 1;
    owned().doublePriceCount = 1;
    owned().instantCookCount = 1;
    owned().comboTwisterCount = 1;
    save().AccountData.energy = 3;
    // One of each of the first four boosts is owned and chosen, so whichever is drawn, exactly
    // three remain to be charged.
    BoostInfo all{true, true, true, true, false};
    PlayPopup* p = OpenPlay(Config({.coin = 100}, 5), all);
    ASSERT_NE(p, nullptr);
    Wait(0.6);
    Tap(p->btn_PlayAd.Get());
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    rig.ads.EarnReward(0);
    rig.Step(2);
    // The earned reward starts the drum while the advertisement is still open; the close follows
    // afterwards.
    EXPECT_TRUE(p->IsSpinning());
    EXPECT_TRUE(p->mask->activeSelf());
    EXPECT_EQ(p->boostAnim->gameObject()->parent(), p->mask.Get()) << "the drum spins above the mask";
    rig.ads.Close(0);
    // The drum stops after the first delay and the level is entered after the second. The extra
    // 0.1 seconds is a margin.
    Wait(BoostRoulette::kStopDelay + BoostRoulette::kEnterDelay + 0.1);
    ASSERT_EQ(loads, std::vector<std::string>{"Game"});
    const int drawn = gm().GameLogic()->AdBoostIndex;
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, BoostRoulette::kDrawCount);
    // The draw is not known in advance, so the drawn index picks the matching cell rule, whose
    // count member points at the owned number to check.
    const BoostCellRule& rule = BoostCells::Rules()[static_cast<size_t>(drawn)];
    EXPECT_EQ(owned().*rule.count, 1) << "the drawn boost costs nothing";
    int charged = 0;
    // Each boost started at 1, so 1 minus what is left is 1 if it was charged and 0 if not. The
    // drawn boost adds 0 and the sum is 3.
    for (const BoostCellRule& r : BoostCells::Rules())
        if (r.type != BoostType::AutoFeed) charged += 1 - owned().*r.count;
    EXPECT_EQ(charged, 3) << "the other three chosen are taken";
    // The advertisement pays for the boost, not for the entry, which still takes one energy.
    EXPECT_EQ(save().AccountData.energy, 2);
}

TEST_F(PlayPopupTest, RefusalAfterTheRouletteGivesThePopupBack) {
    rig.ReadyAdvertisement();
    // One energy lets the tap pass its check, so the refusal comes later, when the roulette tries
    // to enter the level.
    save().AccountData.energy = 1;
    owned().infiniteEnergy = 0;
    PlayPopup* p = OpenPlay(Config({.coin = 100}, 5));
    ASSERT_NE(p, nullptr);
    Wait(0.6);
    Tap(p->btn_PlayAd.Get());
    rig.Step();
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    rig.Step(2);
    save().AccountData.energy = 0;  // spent elsewhere while the advertisement played
    fwtest::LogCapture log;
    Wait(BoostRoulette::kStopDelay + BoostRoulette::kEnterDelay + 0.1);
    EXPECT_TRUE(loads.empty());
    // A refused entry must undo what the spin set up: the spinning state, the mask over the popup
    // and the drum's place under that mask.
    EXPECT_FALSE(p->IsSpinning());
    EXPECT_FALSE(p->mask->activeSelf()) << "not blocked for good";
    EXPECT_NE(Find("BuyEnergyPopup(Clone)"), nullptr) << "the energy popup offers more";
    EXPECT_NE(p->boostAnim->gameObject()->parent(), p->mask.Get()) << "the drum is back in the panel";
}

TEST_F(PlayPopupTest, TheLevelListOpensItForALostTier) {
    PlayPopup::InstallAsLevelListOpener();
    ASSERT_TRUE(LevelPage::openPlayPopup);
    BoostInfo chosen;
    chosen.isUltraCookerOn = true;
    engine::GameObject* go = LevelPage::openPlayPopup(canvas, 0, 0, 1, Config({.coin = 50}, 4), chosen);
    // The opener is static and would stay set for later tests, so it is cleared before the
    // assertions that could end this one.
    LevelPage::openPlayPopup = nullptr;
    ASSERT_NE(go, nullptr);
    auto* p = go->GetComponent<PlayPopup>();
    // No step has run since the opener returned, so part, boosts and title are already set by the
    // call itself.
    EXPECT_EQ(p->currPart, 1);
    EXPECT_EQ(p->selectedBoosts, chosen);
    EXPECT_EQ(p->text_Title->text, "Level 5-2");
}

TEST_F(PlayPopupTest, ACellsBoostSaleHidesItUntilTheSaleCloses) {
    ProgressLevel(40);
    owned().comboTwisterCount = 0;
    PlayPopup* p = OpenPlay(Config({.coin = 100}, 5));
    ASSERT_NE(p, nullptr);
    Wait(1.2);
    // With none owned, the cell's add button opens the sale, this time the real popup and not an
    // event sent by the test.
    Tap(p->_boostItems.comboTwist->btn_Add.Get());
    rig.Step();
    engine::GameObject* sale = Find("BoostersSalesPopup(Clone)");
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->parent(), canvas) << "beside the popup, not inside it";
    EXPECT_FALSE(p->gameObject()->activeSelf());
    Wait(1.2);
    ASSERT_TRUE(input.Tap(Find("BoostersSalesPopup(Clone)/Bar/btn_Close")));
    rig.Step();
    EXPECT_TRUE(p->gameObject()->activeSelf());
    Wait(0.6);
    EXPECT_TRUE(p->btn_Play->interactable) << "shown again with its buttons";
}

TEST_F(PlayPopupTest, CloseGoesBackToTheLevelList) {
    PlayPopup* p = OpenPlay(Config({.coin = 100}, 5));
    ASSERT_NE(p, nullptr);
    Wait(1.2);
    Tap(p->btn_Close.Get());
    Wait(0.1);
    EXPECT_EQ(Find("PlayPopup(Clone)"), nullptr);
    // Closing opens the level list itself; the test had none under the canvas before.
    EXPECT_NE(Find("LevelPopup(Clone)"), nullptr);
}

// With HOTPLATE_SCREENSHOT_DIR set: the play popup of a lost tier with a boost chosen, the exit
// popup and the discard-mode popup just after a change.
TEST_F(PlayPopupTest, Screenshots) {
    const char* dir = std::getenv("HOTPLATE_SCREENSHOT_DIR");
    if (!dir || !*dir) GTEST_SKIP() << "no screenshot folder";
    auto renderer = engine::Renderer::CreateHeadless(1280, 720);
    engine::UiRenderer ui(rig.harness().runtime(), *renderer);
    // The request comes before the step because the picture is taken while that step is drawn, and
    // success can be read just after it.
    auto shot = [&](const char* name) {
        const std::string path = (std::filesystem::path(dir) / name).string();
        ui.RequestScreenshot(path);
        rig.Step();
        EXPECT_TRUE(ui.lastScreenshotOk()) << path;
    };
    ProgressLevel(33);
    owned().ultraCookerCount = 2;
    owned().comboTwisterCount = 5;
    BoostInfo chosen;
    chosen.isUltraCookerOn = true;
    // A tier with no customers and a time limit, so the picture shows the clock as service
    // together with a limit.
    PlayPopup* p = OpenPlay(Config({.dishCount = 14, .leaveCount = 2, .timeLimit = 120}, 0), chosen);
    ASSERT_NE(p, nullptr);
    Wait(1.2);
    shot("play-popup.png");
    // The drum at the centre, stopped on the drawn boost.
    rig.ReadyAdvertisement();
    Tap(p->btn_PlayAd.Get());
    rig.Step();
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    // Stops between the two roulette delays, when the drum stands still and the level has not been
    // entered yet.
    Wait(BoostRoulette::kStopDelay + 0.8);
    shot("play-popup-roulette.png");
    // Lets the roulette carry out its own entry before Enter starts another one.
    Wait(1.0);
    loads.clear();

    Enter();
    engine::Destroy(Find("PlayPopup(Clone)"));
    ASSERT_NE(Open<ExitPopup>("ExitPopup"), nullptr);
    Wait(1.2);
    shot("exit-popup.png");
    engine::Destroy(Find("ExitPopup(Clone)"));
    rig.Step();

    save().SettingData.dropClickCount = 2;
    auto* d = Open<DropModePopup>("DropModePopup");
    ASSERT_NE(d, nullptr);
    Wait(1.2);
    Tap(d->tog_Drop3.Get());
    // By now the tip of the change is fully visible, and it has not begun to disappear for good.
    Wait(0.7);
    shot("drop-mode-popup.png");
}

}  // namespace
