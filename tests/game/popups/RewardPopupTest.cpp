/*
 * Tests the popup that grants rewards, lays them out and lets the player claim or double them. The
 * amounts enter the save as soon as SetReward runs; a claim, or a watched doubling, then runs the
 * completions; and ON_GET_REWARD follows when the popup goes away, even if it was destroyed
 * unclaimed. The fixture records those events in got, so a check on got has to wait until the
 * popup is gone. Step lengths are chosen to fall just before or after points in the popup's
 * animations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/TopBarRig.h"
#include "game/services/ServicesRig.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/TopBar.h"

namespace {

// A tick is 100 nanoseconds, so a second has 10,000,000 ticks and a minute 60 times that.
constexpr int64_t kTicksPerMinute = 600'000'000;

// The game on the fixture configuration with the real popup templates, a canvas, the advertising
// double ready, and a record of ON_GET_REWARD.
class RewardPopupTest : public ::testing::Test {
protected:
    // Declared first so they outlive the rig: popups still open when it goes report to them.
    struct Got {
        RewardTable table;
        // The event's second argument: whether the reward animation was allowed. Inside a level it
        // is false even if the caller asked for it.
        bool anim;
    };
    std::vector<Got> got;
    int topShows = 0;
    fwtest::CleanBus bus;
    ServicesRig rig;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/assets"};
    // Built from the rig's runtime, so it has to be declared after the rig.
    engine::EventSystem input{rig.harness().runtime()};
    engine::GameObject* canvas = nullptr;

    RewardPopupTest() {
        // Component types are registered before a template is built, since the templates are made
        // of them.
        RegisterGameComponents();
        Util::SetAssets(&db);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        EventMgr::AddEventListener(
            EventType::ON_GET_REWARD,
            CallBack<RewardTable, bool>(&got, "got", [this](const RewardTable& t, bool a) {
                got.push_back({t, a});
            }));
        EventMgr::AddEventListener(EventType::TOP_SHOW_DEFAULT,
                                   CallBack<>(&topShows, "tops", [this] { ++topShows; }));
    }
    // Runs before the members are destroyed, so Util lets go of the database while it still
    // exists.
    ~RewardPopupTest() override { Util::SetAssets(nullptr); }

    SaveManager& save() { return rig.save(); }
    // The rewards are already granted when this returns; no step or tap is needed.
    RewardPopup* Open(const RewardTable& t) { return RewardPopup::ShowReward(canvas)->SetReward(t); }
    // Looks the instance up under the canvas by the template's name with the suffix that copies
    // carry.
    bool Exists() const { return canvas->Find("RewardPopup(Clone)") != nullptr; }
};

// Turns the total time into whole minutes. An absent limit counts as 0, so a first grant of 30
// minutes reads as 0 before and 30 after.
int Limit(const std::optional<LimitBoostData>& w) {
    return static_cast<int>(w ? w->totalTime.ticks / kTicksPerMinute : 0);
}

TEST_F(RewardPopupTest, EveryKindIsGrantedIntoTheSaveFiles) {
    // read must return the same unit as amount, because the test expects the value to grow by
    // exactly that number.
    struct Case {
        RewardType kind;
        int amount;
        std::function<int(SaveManager&)> read;
    };
    auto boosts = [](SaveManager& s) -> BoostData& { return *s.AccountData.boostData; };
    // Unlimited energy is given in minutes but stored in seconds, hence the division by 60: 90
    // minutes are stored as 5400. The timed boosts go through Limit for the same reason.
    const Case cases[] = {
        {RewardType::Diamond, 5, [](SaveManager& s) { return s.AccountData.diamonds; }},
        {RewardType::Coin, 300, [](SaveManager& s) { return s.AccountData.GetCoins(1); }},
        {RewardType::Candy, 2, [&](SaveManager& s) { return boosts(s).magicCandyCount; }},
        {RewardType::Cake, 2, [&](SaveManager& s) { return boosts(s).magicLollipopCount; }},
        {RewardType::DoublePrice, 1, [&](SaveManager& s) { return boosts(s).doublePriceCount; }},
        {RewardType::ComboTwister, 1, [&](SaveManager& s) { return boosts(s).comboTwisterCount; }},
        {RewardType::ExtraChance, 3, [&](SaveManager& s) { return boosts(s).extraChanceCount; }},
        {RewardType::MoreTime, 3, [&](SaveManager& s) { return boosts(s).moreTimeCount; }},
        {RewardType::MoreCustomer, 3, [&](SaveManager& s) { return boosts(s).moreCustomerCount; }},
        {RewardType::InifLife, 90, [&](SaveManager& s) { return boosts(s).infiniteEnergy / 60; }},
        {RewardType::InstantCook, 1, [&](SaveManager& s) { return boosts(s).instantCookCount; }},
        {RewardType::UltraCooker, 1, [&](SaveManager& s) { return boosts(s).ultraCookerCount; }},
        {RewardType::Energy, 4, [](SaveManager& s) { return s.AccountData.energy; }},
        {RewardType::UltraCooker_Limit, 30,
         [&](SaveManager& s) { return Limit(boosts(s).ultraCooker_Limit); }},
        {RewardType::InstantCook_Limit, 45,
         [&](SaveManager& s) { return Limit(boosts(s).instantCook_Limit); }},
        {RewardType::DoublePrice_Limit, 60,
         [&](SaveManager& s) { return Limit(boosts(s).doublePrice_Limit); }},
        {RewardType::ComboTwister_Limit, 15,
         [&](SaveManager& s) { return Limit(boosts(s).comboTwister_Limit); }},
        {RewardType::AutoFeed, 2, [&](SaveManager& s) { return boosts(s).autoFeedCount; }},
    };
    rig.game.gm.GlobalValues().SetSelectMap(1);  // coins go to the selected map
    for (const Case& c : cases) {
        // The save is shared by all rows, so the check is on the difference and not on a fixed
        // total.
        const int before = rig.FromFiles(c.read);
        RewardPopup* p = Open({{c.kind, c.amount}});
        // Checked without a claim, which shows that opening the popup is what grants and stores
        // the reward.
        EXPECT_EQ(rig.FromFiles(c.read), before + c.amount) << RewardTypeName(c.kind);
        engine::Destroy(p->gameObject());
        rig.Step();
    }
    // Energy passes the cap of five.
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.energy; }), 9);
}

TEST_F(RewardPopupTest, CandyLimitShowsButGrantsNothingAndAnUnknownKindIsSkipped) {
    // A copy of the whole account, so that an unwanted change in another field is noticed too.
    const auto before = rig.FromFiles([](SaveManager& s) { return s.AccountData; });
    fwtest::LogCapture log(false);
    RewardPopup* p =
        Open({{RewardType::Candy_Limit, 3}, {static_cast<RewardType>(40), 7}, {RewardType::Diamond, 1}});
    EXPECT_TRUE(log.Contains("40"));
    auto after = rig.FromFiles([](SaveManager& s) { return s.AccountData; });
    EXPECT_EQ(after.diamonds, before.diamonds + 1);
    // Undoes the one permitted change; after that the two accounts must be equal in full.
    after.diamonds = before.diamonds;
    EXPECT_EQ(after, before);
    // Three entries give two items: the unknown kind is left out, while Candy_Limit is shown
    // although it grants nothing.
    ASSERT_EQ(p->_items.size(), 2u);
    EXPECT_EQ(p->_items[0]->GetComponentInChildren<engine::Text>(true)->text, "x 3");
    // The skipped kind leaves no gap: the second of two items sits at 100, where the second of
    // three would sit at 0.
    EXPECT_FLOAT_EQ(p->_items[1]->rectTransform()->anchoredPosition.x, 100);
}

TEST_F(RewardPopupTest, LayoutAndAmountTexts) {
    struct Pos {
        int i, n;
        float x, y;
    };
    // Items are 200 apart and centred on 0. Five fit in one row, the last at 400. Seven split into
    // 4 at y 100, from -300 to 300, and 3 at y -100, from -200 to 200. Ten split 5 and 5, so index
    // 5 starts the lower row at -400. With eleven, index 3 is expected at 0, 0.
    const Pos positions[] = {{0, 1, 0, 0},      {0, 3, -200, 0},  {1, 3, 0, 0},        {2, 3, 200, 0},
                             {0, 7, -300, 100}, {3, 7, 300, 100}, {4, 7, -200, -100},  {6, 7, 200, -100},
                             {0, 2, -100, 0},   {4, 5, 400, 0},   {5, 10, -400, -100}, {3, 11, 0, 0}};
    for (const Pos& c : positions) {
        const engine::Vector2 at = RewardPopup::ItemPosition(c.i, c.n);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.i << " of " << c.n;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.i << " of " << c.n;
    }
    struct Txt {
        RewardType kind;
        int amount;
        const char* text;
    };
    // Minutes become hours and minutes, and a zero part is dropped: 45 is 45m, 90 is 1h30m, 120 is
    // 2h. Candy_Limit is not treated as a time, so 30 stays 30.
    const Txt texts[] = {
        {RewardType::InifLife, 45, "x 45m"},           {RewardType::InifLife, 90, "x 1h30m"},
        {RewardType::InifLife, 120, "x 2h"},           {RewardType::DoublePrice_Limit, 60, "x 1h"},
        {RewardType::ComboTwister_Limit, 15, "x 15m"}, {RewardType::Coin, 300, "x 300"},
        {RewardType::Candy_Limit, 30, "x 30"}};
    for (const Txt& t : texts) EXPECT_EQ(RewardPopup::AmountText(t.kind, t.amount), t.text) << t.text;

    RewardPopup* p = Open({{RewardType::Diamond, 5},
                           {RewardType::Coin, 300},
                           {RewardType::Energy, 2},
                           {RewardType::InifLife, 90},
                           {RewardType::MoreTime, 1},
                           {RewardType::UltraCooker_Limit, 120},
                           {RewardType::AutoFeed, 2}});
    ASSERT_EQ(p->_items.size(), 7u);
    // The items of a real popup must stand where the static function says, so the table above
    // holds for them as well.
    for (int i = 0; i < 7; ++i) {
        const engine::Vector2 at = p->_items[i]->rectTransform()->anchoredPosition;
        EXPECT_FLOAT_EQ(at.x, RewardPopup::ItemPosition(i, 7).x);
        EXPECT_FLOAT_EQ(at.y, RewardPopup::ItemPosition(i, 7).y);
    }
    EXPECT_EQ(p->_items[3]->GetComponentInChildren<engine::Text>(true)->text, "x 1h30m");
    EXPECT_EQ(p->_items[0]->Find("Icon")->GetComponent<engine::Image>()->sprite,
              Util::LoadRewardIcon("Diamond"));
    // Without this, a missing icon would pass the comparison above, since two null sprites are
    // equal.
    EXPECT_NE(Util::LoadRewardIcon("Diamond"), nullptr);
    EXPECT_EQ(p->_items[5]->GetComponentInChildren<engine::Text>(true)->text, "x 2h");
    // Pop-ins one after the other: the fourth is still at 0 when the first has landed.
    rig.harness().StepSeconds(0.45);
    EXPECT_NEAR(p->_items[0]->rectTransform()->localScale.x, 1, 1e-3);
    EXPECT_NEAR(p->_items[3]->rectTransform()->localScale.x, 0, 1e-3);
}

TEST_F(RewardPopupTest, ClaimWithoutTopBarFadesAndRunsTheCompletionsInOrder) {
    std::vector<int> order;
    // The setters return the popup, so they can be chained, and completions add up: a second one
    // does not replace the first.
    RewardPopup* p = Open({{RewardType::Diamond, 5}})
                         ->CanShowRewardAnim(true)
                         ->SetDoubleReward(false, nullptr)
                         ->OnClaimComplete([&] { order.push_back(1); })
                         ->OnClaimComplete([&] { order.push_back(2); });
    rig.Step();
    EXPECT_TRUE(p->mask->activeSelf());
    // The mask is still up during the opening, so the tap must not reach the button.
    EXPECT_FALSE(input.Tap(p->btn_Claim->gameObject()));
    rig.harness().StepSeconds(1.1);  // buttons in after 0.5 + 0.55 s
    EXPECT_FALSE(p->mask->activeSelf());
    ASSERT_TRUE(input.Tap(p->btn_Claim->gameObject()));
    rig.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(topShows, 0);
    // The completions have run, but the event waits for the fade; 0.35 s later the popup is gone
    // and the event is there.
    EXPECT_TRUE(got.empty());
    rig.harness().StepSeconds(0.35);
    EXPECT_FALSE(Exists());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].table, (RewardTable{{RewardType::Diamond, 5}}));
    EXPECT_TRUE(got[0].anim);
}

TEST_F(RewardPopupTest, ClaimFliesToTheTopBarIconsOutsideALevelOnly) {
    for (bool inLevel : {false, true}) {
        // The bar has to exist before the claim, as its icons are what the rewards fly to.
        TopBar* top = popuptest::MakeTopBar<TopBar>(canvas);
        rig.Step();
        // Reset after the bar's first step, so that only requests made by the claim are counted.
        topShows = 0;
        // Set before opening, because the popup's canShowTotalReward is checked right after Open.
        rig.game.gm.GlobalValues().IsInGaming = inLevel;
        int done = 0;
        RewardPopup* p = Open({{RewardType::Diamond, 5}, {RewardType::Coin, 10}, {RewardType::MoreTime, 1}})
                             ->CanShowRewardAnim(true)
                             ->OnClaimComplete([&] { ++done; });
        EXPECT_EQ(p->canShowTotalReward, !inLevel);
        rig.harness().StepSeconds(1.4);
        // A Ref turns false once its object is destroyed, which lets the test ask later whether
        // the icon has landed; a raw pointer could not tell.
        engine::Ref<engine::GameObject> diamond = p->_items[0];
        p->OnClaimClick();
        // Inside a level the completion runs at once and the top bar is not asked for. Outside, it
        // waits for the flight.
        if (inLevel) {
            EXPECT_EQ(topShows, 0);
            EXPECT_EQ(done, 1);
        } else {
            EXPECT_EQ(topShows, 1);
            EXPECT_FALSE(p->bar->gameObject()->activeSelf());
            EXPECT_TRUE(diamond->activeInHierarchy());
            // Time since the claim runs 0.9, 1.22, 1.42 and 1.52 s through these steps. The trail
            // shows at 0.9, the diamond is gone at 1.22, and the completion, due at 1.49, is
            // missing at 1.42 and present at 1.52.
            rig.harness().StepSeconds(0.4 + 0.5);
            EXPECT_TRUE(diamond->Find("rewardTrail")->activeSelf());
            rig.harness().StepSeconds(0.32);  // landed 1.2 s after the claim
            EXPECT_FALSE(diamond);
            EXPECT_EQ(done, 0);
            rig.harness().StepSeconds(0.2);
            EXPECT_EQ(done, 0);
            rig.harness().StepSeconds(0.1);  // 3 x 0.08 + 1.25 = 1.49 s
            EXPECT_EQ(done, 1);
        }
        rig.harness().StepSeconds(0.4);
        EXPECT_FALSE(Exists());
        EXPECT_EQ(got.back().anim, !inLevel);
        // Removed so the second round has only its own bar.
        engine::Destroy(top->gameObject());
        rig.Step();
    }
}

TEST_F(RewardPopupTest, DestroyedWithItsParentBeforeTheClaimKeepsTheRewards) {
    // A parent of its own, so the popup can be destroyed along with it while the canvas stays.
    engine::GameObject* panel = engine::GameObject::Create("Panel", canvas);
    int done = 0;
    RewardPopup::ShowReward(panel)->SetReward({{RewardType::Diamond, 7}})->OnClaimComplete([&] { ++done; });
    // Read after SetReward, so the 7 diamonds are already included and destruction must neither
    // take them back nor add them again.
    const int expected = save().AccountData.diamonds;
    engine::Destroy(panel);
    rig.Step();
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.diamonds; }), expected);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].table.Get(RewardType::Diamond), 7);
    // The completions belong to the claim, so they stay out here, while the event is still sent.
    EXPECT_EQ(done, 0);
}

TEST_F(RewardPopupTest, DoublingWatchedGrantsAgainAndSavesAtOnceWhileTheEventCarriesTheSingleAmounts) {
    rig.ReadyAdvertisement();
    // Read before opening, since opening alone already adds the first 5.
    const int diamonds = save().AccountData.diamonds;
    int watched = 0, done = 0;
    RewardPopup* p = Open({{RewardType::Diamond, 5}, {RewardType::InifLife, 45}})
                         ->CanShowRewardAnim(false)
                         ->SetDoubleReward(true, [&] { ++watched; })
                         ->OnClaimComplete([&] { ++done; });
    // With doubling on offer the claim button moves left of the centre.
    EXPECT_FLOAT_EQ(p->btn_Claim->rectTransform()->anchoredPosition.x, -200);
    rig.harness().StepSeconds(1.3);
    ASSERT_TRUE(input.Tap(p->btn_DoubleReward->gameObject()));
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    rig.ads.EarnReward(0);
    rig.ads.Close(0);
    rig.Step(3);
    EXPECT_FALSE(AdLoading::IsShowing());
    EXPECT_EQ(watched, 1);
    // A watched doubling counts as the claim: the completion runs without a tap on the claim
    // button.
    EXPECT_EQ(done, 1);
    // The labels change to the doubled amounts, 5 to 10 and 45 to 90 minutes, which is then
    // written as 1h30m.
    EXPECT_EQ(p->_items[0]->GetComponentInChildren<engine::Text>(true)->text, "x 10");
    EXPECT_EQ(p->_items[1]->GetComponentInChildren<engine::Text>(true)->text, "x 1h30m");
    // The first 5 came with opening and the second 5 with the reward.
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.diamonds; }), diamonds + 10);
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.boostData->infiniteEnergy; }), 90 * 60);
    rig.harness().StepSeconds(0.4);
    ASSERT_EQ(got.size(), 1u);
    // Listeners receive 5 and 45 although 10 and 90 were granted, so they must not take the table
    // for the full gain.
    EXPECT_EQ(got[0].table, (RewardTable{{RewardType::Diamond, 5}, {RewardType::InifLife, 45}}));
}

TEST_F(RewardPopupTest, DoublingClosedEarlyOrNotReadyChangesNothing) {
    rig.ReadyAdvertisement();
    RewardPopup* p = Open({{RewardType::Diamond, 5}})->SetDoubleReward(true, nullptr);
    rig.harness().StepSeconds(1.3);
    // Read after opening, so the first 5 are included and any further change would come from the
    // doubling.
    const int diamonds = save().AccountData.diamonds;
    p->OnDoubleClick();
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    // isShowTip tells the two states apart: here the advertisement itself is showing, further down
    // only the tip.
    EXPECT_FALSE(AdLoading::isShowTip);
    rig.ads.Close(0);
    rig.Step(3);
    EXPECT_FALSE(AdLoading::IsShowing());
    // Still unclaimed, so the player can claim the single reward or try the doubling again.
    EXPECT_FALSE(p->IsClaimed());
    EXPECT_EQ(save().AccountData.diamonds, diamonds);
    EXPECT_EQ(p->_items[0]->GetComponentInChildren<engine::Text>(true)->text, "x 5");

    // The next advertisement is still loading: the tip, and the popup stays as it is.
    p->OnDoubleClick();
    rig.Step();
    EXPECT_TRUE(AdLoading::IsShowing());
    EXPECT_TRUE(AdLoading::isShowTip);
    // The tip goes away by itself within this second, without a claim and without closing the
    // popup.
    rig.harness().StepSeconds(1.0);
    EXPECT_FALSE(AdLoading::IsShowing());
    EXPECT_FALSE(p->IsClaimed());
    EXPECT_TRUE(Exists());
}

TEST_F(RewardPopupTest, WithoutItsTemplateTheRewardsAreStillGranted) {
    // A database over a folder without the reward popup's template, put in place of the one the
    // fixture set.
    engine::AssetDatabase empty{HOTPLATE_SOURCE_DIR "/tests/fixtures/popups"};
    Util::SetAssets(&empty);
    fwtest::LogCapture log(false);
    int done = 0;
    const int diamonds = save().AccountData.diamonds;
    // ShowReward still returns an object to chain on, so callers need no null check when the
    // template is missing.
    RewardPopup::ShowReward(canvas)->SetReward({{RewardType::Diamond, 3}})->OnClaimComplete([&] { ++done; });
    EXPECT_TRUE(log.Contains("RewardPopup"));
    rig.harness().StepSeconds(0.1);
    // No button exists to tap, so the completion runs by itself; otherwise a caller waiting for it
    // would be stuck.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.diamonds; }), diamonds + 3);
    EXPECT_EQ(got.size(), 1u);
}

}  // namespace
