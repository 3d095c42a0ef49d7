/*
 * Drives the head-up display of a level by raising the events that kitchen and customers would
 * send, then checks its texts, counters, alerts and popups. Show places the real template over a
 * tier, Start also waits for the banner and the start of the tier, and End reports the last
 * customer and waits for the decision. Boost intros and combo bar are replaced by small
 * substitutes with fixed timing and coins, and tutorial overlays are recorded instead of shown.
 * Saved flags and global values live longer than a display, so tests that loop over cases reset
 * those they depend on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/kitchen/KitchenTestUtil.h"
#include "game/state/GameManagerTestSupport.h"
#include "level/customers/Character.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/level/GameUI.h"
#include "ui/level/HudBoostIntro.h"
#include "ui/level/HudComboBar.h"
#include "ui/level/HudTempBoost.h"
#include "ui/level/LevelGuide.h"
#include "ui/level/LevelUiComponents.h"

namespace {

namespace fs = std::filesystem;
using kitchentest::Listen;

// Stand-ins for the display's boost parts, with the durations of their intros.
struct TempBoostStandIn : HudTempBoost {
    bool timerStarted = false;
    // Calls back after 1.6 s, the length of the advertisement boost's intro.
    void CheckTempBoost(std::function<void()> done) override {
        engine::tween::DelayedCall(this, 1.6f, done, false);
    }
    void StartTimer() override { timerStarted = true; }
};
struct BoostsStandIn : HudBoostIntro {
    // Calls back after 1.85 s, the length of the intro for chosen boosts.
    void CheckShowBoost(std::function<void()> done) override {
        engine::tween::DelayedCall(this, 1.85f, done, false);
    }
};
// A combo bar whose running chain pays `leftover` coins when the tier is decided.
struct ComboStandIn : HudComboBar {
    int leftover = 0;
    void Init(float) override {}
    // Fixed at 1, so a customer who is told 1 shows that the answer came through the combo bar.
    int OnCombo() override { return 1; }
    // Raises the coin event inside the call, as the display needs the coins before it compares the
    // total with the goal. With a leftover of 0 no event is raised.
    void AddCurrComboCoins() override {
        if (leftover > 0) EventMgr::TriggerEvent<int>(EventType::ON_GET_COMBO_COINS, leftover);
    }
    void SetPause(bool) override {}
    void RefreshComboTime() override {}
};

// The real head-up display template over the fixture game, with the second-chance and pause
// popups as small templates of this test, and the tutorial overlay recorded.
class Hud : public ::testing::Test {
protected:
    // Listeners of earlier tests are cleared first, and the popup files are written before the
    // managers are given the asset database. The level guide's two hooks are saved before one is
    // replaced, so that TearDown can put both back.
    void SetUp() override {
        EventMgr::Clear();
        RegisterLevelUiComponents();
        game.gm.Init();
        game.gm.TempPlayGame(0, 0, 0);
        ASSERT_NE(Logic(), nullptr);
        MakeAssets();
        Util::SetAssets(&assets);
        AudioMgr::Instance().SetAssets(&assets);
        AudioMgr::Instance().SetupAudio(true, true);
        overlay = LevelGuide::Show();
        overlayShowing = LevelGuide::IsShowing();
        // Records the guide and keeps its callback instead of calling it, so the test decides when
        // the player taps it away. Returning true tells the display that the guide is showing.
        LevelGuide::Show() = [this](engine::GameObject*, const LevelGuideStep& s,
                                    std::function<void()> done) {
            guides.push_back(s.textKey);
            guideDone = done;
            lastGuide = s;
            return true;
        };
        previousSink = engine::Log::SetSink([this](engine::LogLevel l, std::string_view m) {
            if (l == engine::LogLevel::Error) errors.emplace_back(m);
        });
        EventMgr::AddEventListener(EventType::START_GAME,
                                   Listen<>([this] { startedAt = game.harness.framesStepped(); }));
        EventMgr::AddEventListener(EventType::GAMEOVER_LEAVE_ALL_CUSTOMERS, Listen<>([this] { ++leaveAll; }));
        EventMgr::AddEventListener(EventType::GAME_CHECK_CUSTOMER_OVER, Listen<>([this] { ++checkOver; }));
        EventMgr::AddEventListener(EventType::SHOW_DISCARD_ANIM, Listen<>([this] { ++discardAnims; }));
    }
    // The display goes first, and a frame is stepped while its hooks and assets are still in
    // place. The sink and the listeners refer to this fixture, so they are removed before it is
    // destroyed.
    void TearDown() override {
        if (root) engine::Destroy(root);
        game.harness.Step();
        LevelGuide::Show() = overlay;
        LevelGuide::IsShowing() = overlayShowing;
        Util::SetAssets(nullptr);
        AudioMgr::Instance().SetAssets(nullptr);
        engine::Log::SetSink(previousSink);
        EventMgr::Clear();
    }

    // Writes the popups as minimal templates into the test's own folder, so a test can delete one
    // to see what happens without it.
    void MakeAssets() {
        fs::create_directories(dir / "prefabs/popups");
        fs::create_directories(dir / "resources/Audios");
        // Copies: the database refuses files reached through links out of its folder.
        for (const char* shared : {"rewardicons", "resources/Audios/Effect"})
            fs::copy(fs::path(HOTPLATE_SOURCE_DIR) / "assets" / shared, dir / shared,
                     fs::copy_options::recursive);
        auto popup = [&](const char* name, const char* children) {
            std::ofstream(dir / "prefabs/popups" / (std::string(name) + ".json"))
                << R"({"rect": {"anchor": "stretch"}, "children": [)" << children << "]}";
        };
        // The loss guide points at btn_Ok and the test reads the toggle tog_Use, so this popup
        // needs both children.
        popup(
            "ResurrectionPopup",
            R"({"name": "tog_Use", "components": {"Toggle": {}}}, {"name": "btn_Ok", "components": {"Button": {}}})");
        // These two are only counted, so an empty template is enough.
        popup("PausePopup", "");
        popup("WinPopup", "");
    }

    GameLogic* Logic() { return game.gm.GameLogic(); }
    // A reference, so a test that sets a flag through it changes the save itself.
    TimeData& Flags() { return game.gm.SaveManager().TimeData; }

    // The display for a tier, one frame in.
    GameUI* Show(LevelPart tier, bool boostParts = false) {
        // The tier is set first, because the display reads it when it comes up.
        Logic()->LevelConfig = tier;
        root = engine::GameObject::Create("Canvas");
        std::string error;
        // The display comes from the real asset folder, while the popups it opens later come from
        // the test's folder.
        auto tpl = engine::AssetDatabase(fs::path(HOTPLATE_SOURCE_DIR) / "assets")
                       .LoadTemplate("prefabs/panels/GameUI", &error);
        EXPECT_TRUE(tpl) << error;
        engine::GameObject* go = tpl->Instantiate(root);
        ui = go->GetComponent<GameUI>();
        // The substitutes are put in before the first frame, so the start sequence finds them and
        // not the template's parts.
        if (boostParts) {
            ui->limitContent = engine::Ref<HudTempBoost>(go->AddComponent<TempBoostStandIn>());
            ui->boostContent = engine::Ref<HudBoostIntro>(go->AddComponent<BoostsStandIn>());
        }
        combo = go->AddComponent<ComboStandIn>();
        ui->comboBar = engine::Ref<HudComboBar>(combo);
        game.harness.Step();
        return ui;
    }
    void Start(LevelPart tier) {
        Show(std::move(tier));
        // Just over the 2.6 s that a start without boosts takes.
        game.harness.StepSeconds(2.7);
        ASSERT_GE(startedAt, 0) << "the tier did not start";
    }
    // Ends the tier and lets the display decide it.
    void End() {
        EventMgr::TriggerEvent(EventType::GAMEOVER_CUSTOMER);
        // The tier is decided a little after the event, so the popups are there only after this
        // wait.
        game.harness.StepSeconds(1.3);
    }
    int Played(const std::string& clip) { return audio->CountPlayed(clip); }
    // Counts the copies directly under the canvas. One that is destroyed but still listed is left
    // out.
    int Popups(const std::string& name) const {
        int n = 0;
        for (const auto& c : root->children())
            if (!c->IsDestroyed() && c->name() == name + "(Clone)") ++n;
        return n;
    }
    static LevelPart Customers(int count, LevelTarget goal = {}) {
        LevelPart p;
        p.customerCount = count;
        p.winTarget = goal;
        return p;
    }
    // Writes the limit into its own copy of the goal; customerCount keeps its default.
    static LevelPart Timed(int seconds, LevelTarget goal = {}) {
        goal.timeLimit = seconds;
        LevelPart p;
        p.winTarget = goal;
        return p;
    }
    // A wrong path gives a readable text instead of a null access, and the failed comparison then
    // names the path.
    std::string Text(const std::string& path) {
        auto* go = ui->gameObject()->Find(path);
        return go ? go->GetComponent<engine::Text>()->text : "<missing " + path + ">";
    }

    // The order of these members matters: dir is built from game's data folder, and assets from
    // dir.
    GameStart game;
    std::unique_ptr<engine::AudioSystem> audio = engine::AudioSystem::Silent();
    fs::path dir = game.harness.dataDir() / "hud-assets";
    engine::AssetDatabase assets{dir};
    engine::GameObject* root = nullptr;
    GameUI* ui = nullptr;
    ComboStandIn* combo = nullptr;
    std::vector<std::string> guides, errors;
    std::function<void()> guideDone;
    LevelGuideStep lastGuide;
    LevelGuide::ShowFn overlay;
    std::function<bool()> overlayShowing;
    engine::Log::Sink previousSink;
    // -1 until START_GAME comes.
    int64_t startedAt = -1;
    int leaveAll = 0, checkOver = 0, discardAnims = 0;
};

// The intros run one after the other and the tier waits for the last. The 1.6 s and 1.85 s of the
// substitutes follow about 2.5 s of banner, which makes 5.95 s.
TEST_F(Hud, TheTierStartsWhenTheBannerAndTheBoostIntrosHavePlayed) {
    struct Case {
        const char* name;
        bool boostParts;
        double seconds;
    };
    for (const Case& c :
         {Case{"no boosts", false, 2.6}, Case{"advertisement and chosen boosts", true, 5.95}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the start of the case before is not taken for this one.
        startedAt = -1;
        const int64_t shown = game.harness.framesStepped();
        Show(Customers(5), c.boostParts);
        EXPECT_TRUE(ui->mask->activeSelf()) << "input is blocked until the tier starts";
        game.harness.StepSeconds(c.seconds + 0.2);
        ASSERT_GE(startedAt, 0);
        // Allows between three and four frames of difference.
        EXPECT_NEAR((startedAt - shown) / 60.0, c.seconds, 0.06);
        EXPECT_FALSE(ui->mask->activeSelf());
        EXPECT_FALSE(ui->targetBar->gameObject()->activeSelf());
        for (engine::Image* icon : {ui->icon1.Get(), ui->icon2.Get()})
            EXPECT_TRUE(icon->gameObject()->activeSelf());
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
}

// The fixture game loads no text tables, so the banner shows its keys.
TEST_F(Hud, TheBannerShowsTheTiersServiceGoalAndLimit) {
    struct Case {
        const char* name;
        LevelPart tier;
        std::string service, people, goal, goalNum, progress, limit;
    };
    // The service row shows the number of customers or the seconds, whichever limits the tier. A
    // tier without a goal shows 0/0, and one without a limit has no third row.
    const Case cases[] = {
        {"customers and coins", Customers(12, {.coin = 300}), "level_service_customers", "12",
         "level_goal_coins", "300", "0/300", ""},
        {"timed and dishes, no discard", Timed(90, {.dishCount = 8, .discardCount = 1}), "level_service_time",
         "90", "level_goal_dishes", "8", "0/8", "level_limit_discard"},
        {"likes, not angry", Customers(6, {.leaveCount = 1, .likesCount = 4}), "level_service_customers", "6",
         "level_goal_likes", "4", "0/4", "level_limit_angry"},
        {"no goal, no burnt", Customers(3, {.overCookedCount = 1}), "level_service_customers", "3", "", "",
         "0/0", "level_limit_burnt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.tier);
        EXPECT_EQ(Text("Target/Bar/Rows/itemService/Text_Str"), c.service);
        EXPECT_EQ(Text("Target/Bar/Rows/itemService/Text_Num"), c.people);
        EXPECT_EQ(Text("TopBar/ServiceBox/Text_People"), c.people);
        EXPECT_EQ(Text("TopBar/GoalBox/ProgressBack/Text_Progress"), c.progress);
        if (!c.goal.empty()) {
            EXPECT_EQ(Text("Target/Bar/Rows/itemGoal/Text_Str"), c.goal);
            EXPECT_EQ(Text("Target/Bar/Rows/itemGoal/Text_Num"), c.goalNum);
        }
        EXPECT_EQ(ui->itemLimit->activeSelf(), !c.limit.empty());
        // Without the limit row the other two move to their own places, which fill the banner.
        if (c.limit.empty()) {
            EXPECT_FLOAT_EQ(ui->itemService->rectTransform()->anchoredPosition.y, -58);
            EXPECT_FLOAT_EQ(ui->itemGoal->rectTransform()->anchoredPosition.y, -118.6f);
        } else {
            EXPECT_EQ(Text("Target/Bar/Rows/itemLimit/Text"), c.limit);
        }
        for (engine::Image* icon : {ui->icon1.Get(), ui->icon2.Get(), ui->icon3.Get()})
            EXPECT_FALSE(icon->gameObject()->activeSelf()) << "HUD icons wait for their flying copies";
        // Static, so that customers can find the goal icon. Once the display is gone it must read
        // null, or a like would fly to a destroyed icon.
        EXPECT_EQ(Character::GoalIcon.Get(), ui->icon2->gameObject()->rectTransform());
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
        EXPECT_EQ(Character::GoalIcon.Get(), nullptr);
        EXPECT_EQ(GameUI::icon2Trans.Get(), nullptr);
    }
}

TEST_F(Hud, EachGoalCountsOnlyItsOwnEvents) {
    struct Case {
        const char* name;
        LevelTarget goal;
        int expected;  // after 2 x 10 coins, 3 dishes, 2 likes
    };
    const Case cases[] = {{"coins", {.coin = 100}, 20},
                          {"dishes", {.dishCount = 5}, 3},
                          {"likes", {.likesCount = 5}, 2},
                          {"none", {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This counter is part of the global values and would carry the three dishes of one case
        // into the next.
        game.gm.GlobalValues().TempDishCount = 0;
        Start(Customers(5, c.goal));
        for (int i = 0; i < 2; ++i) EventMgr::TriggerEvent<int>(EventType::GAME_GET_COINS, 10);
        for (int i = 0; i < 3; ++i) {
            auto* dish = engine::GameObject::Create("Dish", root);
            engine::GameObject::Create("xx", dish);
            int comboShown = -1;
            EventMgr::TriggerEvent<engine::GameObject*, std::function<void(int)>>(
                EventType::GAME_GET_DISH, dish, [&](int n) { comboShown = n; });
            EXPECT_EQ(comboShown, 1) << "the customer is told the chain";
        }
        for (int i = 0; i < 2; ++i) EventMgr::TriggerEvent(EventType::GAME_GET_LIKE);
        // Gives the flying coins, dishes and likes time to arrive, as the text and the bar follow
        // them.
        game.harness.StepSeconds(2.0);
        EXPECT_EQ(ui->currCount, c.expected);
        EXPECT_EQ(ui->foodCoins, 20) << "coins count for the tier in every case";
        EXPECT_EQ(game.gm.GlobalValues().TempDishCount, 3);
        EXPECT_EQ(Text("TopBar/GoalBox/ProgressBack/Text_Progress"),
                  std::to_string(c.expected) + "/" + std::to_string(ui->targetCount));
        // A tier without a goal has a target of 0, which cannot be divided by.
        if (ui->targetCount > 0) {
            EXPECT_NEAR(ui->progress_coin->fillAmount, float(c.expected) / float(ui->targetCount), 1e-3f);
        }
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
}

// The first 10 count once. After the boost the next 10 count as 10 for the food and 10 for the
// boost, so the goal stands at 30. The two parts are kept apart, and coins from before the boost
// are not doubled later.
TEST_F(Hud, DoublePriceCountsCoinsTwiceFromWhenItIsOn) {
    Start(Customers(5, {.coin = 100}));
    EventMgr::TriggerEvent<int>(EventType::GAME_GET_COINS, 10);
    Logic()->BoostInfo.isDoublePriceOn = true;
    EventMgr::TriggerEvent<int>(EventType::GAME_GET_COINS, 10);
    EXPECT_EQ(ui->foodCoins, 20);
    EXPECT_EQ(ui->doubleBoostCoins, 10);
    EXPECT_EQ(ui->currCount, 30);
}

// The total goes 20, 40, 60 against a goal of 30, so only the second payment crosses it. The count
// is taken as a difference, since the start of a tier may play the clip as well.
TEST_F(Hud, TheGoalSoundPlaysOnlyAtTheFirstCrossing) {
    Start(Customers(5, {.coin = 30}));
    const int before = Played("level_pass");
    for (int coins : {20, 20, 20}) {
        EventMgr::TriggerEvent<int>(EventType::GAME_GET_COINS, coins);
        game.harness.StepSeconds(0.5);
    }
    EXPECT_EQ(Played("level_pass") - before, 1);
}

// The alerts come in three steps as the time runs down: colour at 15 s, waving at 10 s and the
// closing sign at 5 s. A tier of 15 s is inside the first step from the beginning.
TEST_F(Hud, AShortTimedTierAlertsFromItsFirstFrameAndTicksEverySecond) {
    Show(Timed(15));
    const int ticks = Played("Count_Down");
    game.harness.StepSeconds(2.7);
    ASSERT_GE(startedAt, 0);
    game.harness.Step();
    EXPECT_TRUE(ui->isTimerChangeColor);
    EXPECT_FALSE(ui->isTimerWaving);
    // About 9.9 s are left after this, just past the mark for the waving.
    game.harness.StepSeconds(5.0);
    EXPECT_TRUE(ui->isTimerWaving);
    EXPECT_FALSE(ui->isShowClose);
    game.harness.StepSeconds(5.0);
    EXPECT_TRUE(ui->isShowClose) << "the closing sign drops at 5 s";
    game.harness.StepSeconds(5.5);
    EXPECT_EQ(Played("Count_Down") - ticks, 15) << "one a second, 14 (the first frame's) down to 0";
    EXPECT_EQ(leaveAll, 1);
    EXPECT_TRUE(ui->_isPause) << "the end pauses the tier";

    // A second chance of 30 s re-arms the alerts; they fire again at 15 s.
    EventMgr::TriggerEvent<int>(EventType::ADD_TIME, 30);
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
    // The added time lifts the clock above all three marks, so every alert goes back to its
    // waiting state.
    EXPECT_FALSE(ui->isTimerChangeColor || ui->isTimerWaving || ui->isShowClose);
    EXPECT_EQ(Text("TopBar/ServiceBox/Text_People"), "30");
    // 16.5 s are left here and 15.5 s after the next second. The mark is met in whole seconds, so
    // 15.5 already counts as 15.
    game.harness.StepSeconds(13.5);
    EXPECT_FALSE(ui->isTimerChangeColor);
    game.harness.StepSeconds(1.0);
    EXPECT_TRUE(ui->isTimerChangeColor);
}

TEST_F(Hud, AWinIsRecordedWithTheLeftoverComboCoinsAndOpensTheWinPopup) {
    struct Case {
        const char* name;
        LevelTarget goal;
        int coins, leftover;
        bool won;
    };
    // The leftover chain decides the first two cases: 95 + 5 reaches 100, while 90 + 5 does not. A
    // tier without a goal is won by reaching its end.
    const Case cases[] = {
        {"won by the leftover chain", {.coin = 100}, 95, 5, true},
        {"short without it", {.coin = 100}, 90, 5, false},
        {"no goal", {}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both results stay in the global values after a display is gone, so an earlier case could
        // pass for this one.
        game.gm.GlobalValues().WinGameData.reset();
        game.gm.GlobalValues().LoseGameData.reset();
        // With the guide marked as seen, a loss opens its popup without waiting for a tap.
        Flags().GuideLoseCustomerOver = true;
        Start(Customers(5, c.goal));
        combo->leftover = c.leftover;
        if (c.coins) EventMgr::TriggerEvent<int>(EventType::GAME_GET_COINS, c.coins);
        End();
        EXPECT_EQ(game.gm.GlobalValues().WinGameData.has_value(), c.won);
        EXPECT_EQ(Popups("WinPopup"), c.won ? 1 : 0);
        EXPECT_EQ(Popups("ResurrectionPopup"), c.won ? 0 : 1);
        EXPECT_EQ(game.gm.GlobalValues().LoseGameData.has_value(), !c.won);
        EXPECT_TRUE(ui->_isPause);
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
}

// A paused display ignores the end of the customers, and that event is not sent twice by itself.
// ADD_CHANCE therefore resumes the tier and asks for the check again, or it would go on with no
// customers left.
TEST_F(Hud, AnEndWhilePausedIsDroppedAndCheckedAgainAfterAnotherChance) {
    Start(Customers(5, {.coin = 100, .discardCount = 1}));
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, true);
    End();
    EXPECT_EQ(Popups("ResurrectionPopup"), 0);
    EventMgr::TriggerEvent(EventType::ADD_CHANCE);
    EXPECT_FALSE(ui->_isPause);
    EXPECT_EQ(checkOver, 1) << "the customer manager is asked again";
}

// Each case is lost twice. The first loss shows the guides and marks them in the save, and the
// second must go straight to the popup.
TEST_F(Hud, FirstLossesShowTheirGuideOncePerKind) {
    Flags().GuideLoseTimeOver = Flags().GuideLoseCustomerOver = Flags().GuideMoreChance = false;
    struct Case {
        const char* name;
        LevelPart tier;
        std::function<void()> lose;
        std::vector<std::string> firstGuides;
    };
    // Of the three seconds about 2.9 are left after Start; the rest of the wait covers the
    // decision.
    auto endTimed = [this] { game.harness.StepSeconds(4.5); };
    auto endCustomers = [this] { End(); };
    auto discard = [this] {
        EventMgr::TriggerEvent<engine::RectTransform*>(EventType::GAME_DISCARD_FOOD,
                                                       ui->icon2->rectTransform());
    };
    auto burn = [this] {
        EventMgr::TriggerEvent<engine::RectTransform*>(EventType::GAME_OVERCOOK, ui->icon2->rectTransform());
    };
    // The order of the cases matters: discard and burnt share the GuideMoreChance flag. Discard
    // has set it by the time burnt runs, so burnt expects only its warning, even in its first
    // round.
    const Case cases[] = {
        {"time", Timed(3, {.coin = 10}), endTimed, {"level_guide_upgrade", "level_guide_lose_time"}},
        {"customers",
         Customers(3, {.coin = 10}),
         endCustomers,
         {"level_guide_upgrade", "level_guide_lose_customers"}},
        {"discard",
         Customers(3, {.discardCount = 1}),
         discard,
         {"level_limit_warn_discard", "level_guide_more_chance"}},
        {"burnt, sharing the limits' guide",
         Customers(3, {.overCookedCount = 1}),
         burn,
         {"level_limit_warn_burnt"}},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(c.name) + (round ? " again" : ""));
            guides.clear();
            Start(c.tier);
            c.lose();
            game.harness.StepSeconds(1.3);
            // Taps the guides away one by one. Finishing one may show the next, which stores a new
            // callback, so the old one is moved out and cleared before it is called.
            while (guideDone) {
                auto done = std::move(guideDone);
                guideDone = nullptr;
                done();
                game.harness.StepSeconds(0.4);
            }
            std::vector<std::string> expected = round == 0 ? c.firstGuides : std::vector<std::string>{};
            // The warning for a broken limit comes every time; only the guide for the popup is
            // shown once. rfind with position 0 tests for the prefix.
            if (round == 1 && c.firstGuides[0].rfind("level_limit", 0) == 0) expected = {c.firstGuides[0]};
            EXPECT_EQ(guides, expected);
            EXPECT_EQ(Popups("ResurrectionPopup"), 1);
            if (round == 0 && expected.size() == 2) {
                // The second guide is shown on the open popup: it asks for a tap on the Ok button,
                // and the toggle is already on.
                EXPECT_EQ(lastGuide.clickTarget, root->Find("ResurrectionPopup(Clone)/btn_Ok"));
                EXPECT_TRUE(
                    root->Find("ResurrectionPopup(Clone)/tog_Use")->GetComponent<engine::Toggle>()->isOn());
            }
            engine::Destroy(root);
            root = nullptr;
            game.harness.Step();
        }
    }
    EXPECT_TRUE(Flags().GuideLoseTimeOver && Flags().GuideLoseCustomerOver && Flags().GuideMoreChance);
}

// Two customers leave angry in one frame under a limit of one. Only the first may stop, bring up
// the warning and pause the tier; the second walks on.
TEST_F(Hud, AnAngryCustomerIsFrozenUntilTheWarningIsTappedAwayAndTwoBreaksMakeOneLoss) {
    // Leaves the warning as the only guide in this test.
    Flags().GuideMoreChance = true;
    Start(Customers(5, {.leaveCount = 1}));
    std::vector<engine::tween::TweenHandle> walks;
    std::vector<engine::RectTransform*> who;
    for (int i = 0; i < 2; ++i) {
        auto* go = engine::GameObject::Create("Customer" + std::to_string(i), root);
        auto* c = go->AddComponent<Character>();
        // A walk of ten seconds, so that a stopped one can be told from one that has merely
        // finished.
        c->currTweener = engine::tween::DOAnchorPosX(go->rectTransform(), 900, 10);
        walks.push_back(c->currTweener);
        who.push_back(go->rectTransform());
    }
    game.harness.Step();
    int losses = 0;
    // The event also comes with false for a resume; adding the bool counts only the pauses.
    EventMgr::AddEventListener(EventType::GAME_PAUSE_COUNTINUE, Listen<bool>([&](bool p) { losses += p; }));
    // Both leave in the same frame.
    EventMgr::TriggerEvent<engine::RectTransform*>(EventType::GAME_LEAVE, who[0]);
    EventMgr::TriggerEvent<engine::RectTransform*>(EventType::GAME_LEAVE, who[1]);
    game.harness.Step();
    EXPECT_FALSE(walks[0].IsPlaying()) << "the first angry customer waits for the warning";
    EXPECT_TRUE(walks[1].IsPlaying()) << "the second break is not a second warning";
    EXPECT_EQ(guides, std::vector<std::string>{"level_limit_warn_angry"});
    EXPECT_EQ(losses, 1);
    ASSERT_TRUE(guideDone);
    // Stands for the player's tap: the walk goes on and the second-chance popup opens, both inside
    // this call.
    guideDone();
    EXPECT_TRUE(walks[0].IsPlaying());
    EXPECT_EQ(Popups("ResurrectionPopup"), 1);
}

// The bin's animation does not depend on a discard limit, but the warning and the pause do.
TEST_F(Hud, ADiscardWithoutTheLimitOnlyOpensTheBin) {
    Start(Customers(5, {.coin = 10}));
    EventMgr::TriggerEvent<engine::RectTransform*>(EventType::GAME_DISCARD_FOOD, ui->icon2->rectTransform());
    EXPECT_EQ(discardAnims, 1);
    EXPECT_FALSE(ui->_isPause);
    EXPECT_TRUE(guides.empty());
}

// The pause popup is opened on the return and not on the way out. It must not come on top of a
// pause, an overlay or the second-chance popup, as each of these already holds the tier.
TEST_F(Hud, ReturningToTheForegroundPausesOnlyARunningTier) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool opens;
    };
    const Case cases[] = {
        {"running", [] {}, true},
        {"paused", [] { EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, true); }, false},
        {"overlay showing", [] { LevelGuide::IsShowing() = [] { return true; }; }, false},
        {"second-chance popup open", [this] { Util::CreatePopup("ResurrectionPopup", root); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(Customers(5));
        c.setUp();
        ui->OnApplicationPause(true);
        EXPECT_EQ(Popups("PausePopup"), 0);
        ui->OnApplicationPause(false);
        EXPECT_EQ(Popups("PausePopup"), c.opens ? 1 : 0);
        // One case replaces this hook, so it is put back before the next case runs.
        LevelGuide::IsShowing() = overlayShowing;
        engine::Destroy(root);
        root = nullptr;
        game.harness.Step();
    }
    // Before the banner has played the tier counts as paused.
    Show(Customers(5));
    ui->OnApplicationPause(false);
    EXPECT_EQ(Popups("PausePopup"), 0);
}

// Without the pause popup nobody could resume the tier, and without the second-chance popup nobody
// could leave it. The display therefore plays on in the first case and goes to the main scene in
// the second, with errors logged.
TEST_F(Hud, AMissingPopupNeverLeavesTheTierStuck) {
    fs::remove(dir / "prefabs/popups/PausePopup.json");
    fs::remove(dir / "prefabs/popups/ResurrectionPopup.json");
    Flags().GuideLoseCustomerOver = true;
    Start(Customers(5, {.coin = 100}));
    ui->OnPauseClick();
    EXPECT_FALSE(ui->_isPause) << "no pause popup: the tier goes on";
    game.calls.clear();
    End();
    EXPECT_EQ(game.gm.TargetScene(), "Main");
    EXPECT_FALSE(errors.empty());
}

TEST_F(Hud, ListenersLeaveWithTheDisplay) {
    Start(Customers(5));
    // The events that this fixture itself listens to are not in the list, since they would be
    // counted too.
    const EventType events[] = {EventType::GAME_CURRENT_CUSTOMER,
                                EventType::GAMEOVER_CUSTOMER,
                                EventType::GAME_GET_COINS,
                                EventType::GAME_GET_DISH,
                                EventType::GAME_GET_LIKE,
                                EventType::ADD_CUSTOMER,
                                EventType::ADD_TIME,
                                EventType::ADD_CHANCE,
                                EventType::GAME_DISCARD_FOOD,
                                EventType::GAME_LEAVE,
                                EventType::GAME_OVERCOOK,
                                EventType::REFRESH_COMBO_TIME,
                                EventType::ON_GET_REWARD,
                                EventType::ON_GET_COMBO_COINS};
    // Exactly one, since a second listener would count each coin or dish twice.
    for (EventType e : events) EXPECT_EQ(EventMgr::ListenerCount(e), 1u) << EventTypeName(e);
    engine::Destroy(root);
    root = nullptr;
    game.harness.Step();
    for (EventType e : events) EXPECT_EQ(EventMgr::ListenerCount(e), 0u) << EventTypeName(e);
}

}  // namespace
