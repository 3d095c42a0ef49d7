/*
 * Checks the boost cells shown in popups and the roulette that takes one chosen boost away. The
 * cell tests build five cells in code, fill them from a level, owned counts and an optional
 * choice, and read back locks, toggles and counts. The draw tests call the roulette's static
 * functions directly, while the spin tests run a whole spin on a bare popup and step the harness
 * clock past its delays. Seeded generators keep the random parts repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GameComponents.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/GameTest.h"
#include "ui/menus/BoostItem.h"
#include "ui/popups/BoostRoulette.h"
#include "ui/popups/PopupBase.h"

namespace {

// Five cells as the popup templates build them.
class BoostCellsTest : public testsupport::GameTest {
protected:
    BoostCellsTest() {
        RegisterGameComponents();
        MakeCells();
    }

    // Points all five entries of cells at newly built objects under a new holder; cells from an
    // earlier call are left in the scene but no longer reached through the fixture. The closing
    // step gives the new components a frame before a test fills them.
    void MakeCells() {
        holder = engine::GameObject::Create("Boosts");
        cells.ultraCooker = MakeCell("ultraCooker", BoostType::UltraCooker);
        cells.instantCook = MakeCell("instantCook", BoostType::InstantCook);
        cells.comboTwist = MakeCell("comboTwist", BoostType::ComboTwist);
        cells.doublePrice = MakeCell("doublePrice", BoostType::DoublePrice);
        cells.autoFeed = MakeCell("autoFeed", BoostType::AutoFeed);
        h.Step();
    }

    BoostItem* MakeCell(const char* name, BoostType type) {
        auto* go = engine::GameObject::Create(name, holder);
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Toggle>();
        auto* count = engine::GameObject::Create("count", go);
        engine::GameObject::Create("Text", count)->AddComponent<engine::Text>();
        auto* add = engine::GameObject::Create("btn_Add", go);
        add->AddComponent<engine::Image>();
        // The references are wired right after the component is added and before the step in
        // MakeCells, so the cell is complete by its first frame.
        auto* cell = go->AddComponent<BoostItem>();
        cell->_boostType = type;
        cell->icon = engine::GameObject::Create("icon", go);
        cell->count = count;
        cell->btn_Add = add->AddComponent<engine::Button>();
        cell->mask = engine::GameObject::Create("mask", go);
        cell->lockIcon = engine::GameObject::Create("lock", go);
        cell->root = go->rectTransform();
        return cell;
    }

    // The cells' lock state in BoostInfo order: ultra, double, instant, combo, auto.
    std::vector<bool> Unlocked() const {
        std::vector<bool> out;
        // Walks the rule table rather than the struct's fields, so the result has the table's
        // order: double price comes second here although MakeCells builds it fourth.
        for (const BoostCellRule& r : BoostCells::Rules())
            out.push_back(!BoostCells::Cell(cells, r)->isLocked());
        return out;
    }

    engine::testing::Harness h;
    engine::GameObject* holder = nullptr;
    BoostItems cells;
};

TEST_F(BoostCellsTest, ProgressLevelUnlocksEachCellAtItsOwnLevel) {
    struct Case {
        int level;
        std::vector<bool> unlocked;  // ultra, double, instant, combo, auto
    };
    // Each threshold is tried one level below and at the level itself: ultra 11, instant 26, combo
    // 32, double 36, auto 40. For example, level 35 still has double price locked and level 36
    // opens it, which flips the second entry.
    const Case cases[] = {
        {10, {false, false, false, false, false}}, {11, {true, false, false, false, false}},
        {25, {true, false, false, false, false}},  {26, {true, false, true, false, false}},
        {31, {true, false, true, false, false}},   {32, {true, false, true, true, false}},
        {35, {true, false, true, true, false}},    {36, {true, true, true, true, false}},
        {39, {true, true, true, true, false}},     {40, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Fresh cells: a holder never unlocks a cell it locked.
        MakeCells();
        BoostCells::Fill(cells, c.level, BoostData{});
        EXPECT_EQ(Unlocked(), c.unlocked);
        // The rule is also asked directly, without any cell, so that IsUnlocked and the locks that
        // Fill sets cannot drift apart unnoticed.
        std::vector<bool> rule;
        for (const BoostCellRule& r : BoostCells::Rules())
            rule.push_back(BoostCells::IsUnlocked(r.type, c.level));
        EXPECT_EQ(rule, c.unlocked);
    }
    EXPECT_FALSE(BoostCells::IsUnlocked(BoostType::Cake, 100));  // the pause popup's own rule
}

TEST_F(BoostCellsTest, FillCountsAndSwitchesUnlockedCellsToTheChoice) {
    // At level 30 only ultra cooker (11) and instant cook (26) are open, so this data covers an
    // owned open boost, an open one with none left, and locked ones with and without a count.
    BoostData owned;
    owned.ultraCookerCount = 2;
    owned.instantCookCount = 0;
    owned.autoFeedCount = 5;
    BoostInfo chosen;
    chosen.isUltraCookerOn = true;
    chosen.isInstantCookOn = true;  // chosen with none owned: the level entry drops it
    chosen.isDoublePriceOn = true;  // locked at 30: stays off
    BoostCells::Fill(cells, 30, owned, &chosen);

    EXPECT_EQ(cells.ultraCooker->boostCount(), 2);
    EXPECT_TRUE(cells.ultraCooker->IsOn());
    EXPECT_TRUE(cells.instantCook->IsOn());
    EXPECT_TRUE(cells.doublePrice->isLocked());
    EXPECT_FALSE(cells.doublePrice->IsOn());

    // Chosen is rebuilt from the toggles: three boosts went in and two come back, because the
    // locked double price never switched on. Instant cook stays in with a count of 0.
    BoostInfo expected;
    expected.isUltraCookerOn = true;
    expected.isInstantCookOn = true;
    EXPECT_EQ(BoostCells::Chosen(cells), expected);

    BoostCells::Fill(cells, 30, owned);  // without a choice every cell shows off
    EXPECT_EQ(BoostCells::Chosen(cells), BoostInfo{});
}

TEST_F(BoostCellsTest, RewardsCountUpOnlyTheirOwnUnlockedCells) {
    BoostCells::Fill(cells, 30, BoostData{});
    BoostData owned;
    owned.ultraCookerCount = 4;
    owned.doublePriceCount = 7;
    // The table mixes an open cell, a locked cell and a reward that belongs to no cell. Only the
    // first may change; RuleFor returns null for the diamonds, so callers have to allow for that.
    BoostCells::CountUp(
        cells,
        RewardTable{{RewardType::UltraCooker, 4}, {RewardType::DoublePrice, 7}, {RewardType::Diamond, 50}},
        owned);
    // The count needs time to run before its text is read.
    h.StepSeconds(0.5);
    EXPECT_EQ(cells.ultraCooker->count->GetComponentInChildren<engine::Text>(true)->text, "4");
    EXPECT_FALSE(cells.doublePrice->count->activeSelf());  // locked: ignored
    EXPECT_EQ(BoostCells::RuleFor(RewardType::Diamond), nullptr);
}

TEST(BoostRouletteDraw, NeverDrawsTheAutoFeedAndReachesTheOtherFour) {
    // A fixed seed gives the same 400 draws on each run. If the four results are equally likely,
    // missing one of them has a chance of about 4 × 0.75^400, so a set smaller than four points to
    // the draw's range rather than to bad luck.
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int drawn = BoostRoulette::Draw(random);
        ASSERT_GE(drawn, 0);
        ASSERT_LT(drawn, BoostRoulette::kDrawCount);
        EXPECT_NE(BoostRoulette::TypeOf(drawn), BoostType::AutoFeed);
        seen.insert(drawn);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(BoostRouletteDraw, DrawnBoostIsSwitchedOffAndStopsOnItsClip) {
    struct Case {
        int drawn;
        BoostType type;
        const char* clip;
        // A pointer to the one flag the draw has to clear, which lets a single loop body check all
        // four boosts.
        bool BoostInfo::*flag;
    };
    const Case cases[] = {
        {0, BoostType::UltraCooker, "change3", &BoostInfo::isUltraCookerOn},
        {1, BoostType::DoublePrice, "change6", &BoostInfo::isDoublePriceOn},
        {2, BoostType::InstantCook, "change4", &BoostInfo::isInstantCookOn},
        {3, BoostType::ComboTwist, "change5", &BoostInfo::isComboTwistOn},
    };
    const BoostInfo all{true, true, true, true, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        EXPECT_EQ(BoostRoulette::TypeOf(c.drawn), c.type);
        EXPECT_STREQ(BoostRoulette::StopClip(c.drawn), c.clip);
        // With all flags on, draw 1 must give the same set with only isDoublePriceOn false.
        // Comparing the whole struct also catches a draw that clears a second flag.
        BoostInfo expected = all;
        expected.*c.flag = false;
        EXPECT_EQ(BoostRoulette::WithDrawnOff(all, c.drawn), expected);  // auto-feed kept from its cell
    }
}

// The smallest popup that can be instantiated: it adds only a type name, since the spin tests need
// no more than the base class with a bar and a mask.
class TestRoulettePopup final : public PopupBase {
public:
    const char* TypeName() const override { return "TestRoulettePopup"; }
};

class BoostRouletteSpinTest : public testsupport::GameTest {
protected:
    BoostRouletteSpinTest() {
        RegisterGameComponents();
        // The game is handed a pointer to the fixture's own seeded generator. That member is
        // already built when the constructor body runs.
        game->random = &random;
        auto* go = engine::GameObject::Create("Popup");
        popup = go->AddComponent<TestRoulettePopup>();
        popup->bar = engine::GameObject::Create("Bar", go)->rectTransform();
        popup->mask = engine::GameObject::Create("Mask", go);
        // The mask starts hidden, so finding it active after Spin proves that the spin switched it
        // on.
        popup->mask->SetActive(false);
    }
    engine::testing::Harness h;
    engine::Random random{3};
    TestRoulettePopup* popup = nullptr;
};

TEST_F(BoostRouletteSpinTest, MaskBlocksAndEntryComesAfterTheDrumStops) {
    std::vector<int> entered;
    BoostRoulette::Spin(*popup, nullptr, {"ad_boost_play", 2}, [&](int drawn) { entered.push_back(drawn); });
    EXPECT_TRUE(popup->mask->activeSelf());
    // The clock stops 0.1 s short of the two delays added together, then moves 0.2 s to land 0.1 s
    // past them. The callback is thus held between two close moments, and a size of exactly one
    // rules out a second call.
    h.StepSeconds(BoostRoulette::kStopDelay + BoostRoulette::kEnterDelay - 0.1);
    EXPECT_TRUE(entered.empty());
    h.StepSeconds(0.2);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_GE(entered[0], 0);
    EXPECT_LT(entered[0], BoostRoulette::kDrawCount);
}

TEST_F(BoostRouletteSpinTest, PopupDestroyedDuringTheSpinEntersNothing) {
    bool entered = false;
    BoostRoulette::Spin(*popup, nullptr, {"ad_boost_replay", 3}, [&](int) { entered = true; });
    // The popup is destroyed 1 s into the spin, and the clock then runs on for 3 s so that a
    // callback left behind would have time to show itself.
    h.StepSeconds(1);
    engine::Destroy(popup->gameObject());
    h.StepSeconds(3);
    EXPECT_FALSE(entered);
}

}  // namespace
