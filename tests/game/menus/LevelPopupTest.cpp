/*
 * Drives the restaurant popup and checks what it shows, changes in the records and raises as
 * events. A test writes a restaurant record with Played, may add a won or lost game, and then
 * opens the popup, which works out its list, its selected level and its opening sequence from
 * those records. The clock is stepped by hand, so many checks sit just before or just after a
 * known moment. Positions count from 0 through the base levels and on into the box levels, while
 * titles and cell numbers count from 1.
 */
#include <gtest/gtest.h>

#include "MyFramework/LocalizationMgr.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/FrameworkTestUtil.h"
#include "game/menus/LevelPopupTestSupport.h"
#include "state/GameLogic.h"
#include "state/config/KeyPackConfig.h"
#include "state/save/KeyRewardData.h"
#include "ui/popups/GuidePopup.h"

namespace {

// The first restaurant: 9 base levels (keys on tier 0, level 7 on tier 1), key box 0 at 9 keys
// with 6 levels (the last a repeat level with its key on tier 1), the restaurant box at 15.
void Played(LevelPopupRig& rig, std::vector<int32_t> base, int keys,
            std::optional<std::vector<int32_t>> box = {}, bool resBoxOpen = false) {
    RestaurantData& r = rig.Record();
    // Copied before base is moved into the record below; the box levels are appended later, so the
    // level to play next can be searched for in one continuous numbering.
    std::vector<int32_t> all = base;
    r.levels = std::move(base);
    // One box record in its default state. It is marked open and given levels only when the caller
    // passes box.
    r.boxDataList.emplace(1);
    if (box) {
        (*r.boxDataList)[0].isBoxOpen = true;
        (*r.boxDataList)[0].levels = *box;
        all.insert(all.end(), box->begin(), box->end());
    }
    r.isResBoxOpen = resBoxOpen;
    // The list is looked at with every one-time tutorial already seen.
    TimeData& time = rig.save().TimeData;
    // Set before the popup opens, so that no tutorial covers the list or holds up the timed
    // sequences.
    time.levelGuide1 = time.levelGuide2 = time.levelGuide3 = time.levelGuide4 = true;
    time.levelGuide5 = time.levelGuide6 = time.levelGuide7 = true;
    r.currLevelIndex = 0;
    // Stops at the first level without a won tier: {1, 1, 1, 1} gives 4, and nine played base
    // levels with a box of {1, 1, 0, 0, 0, 0} give 11. With all of them played the index equals
    // the number of levels, one past the last.
    while (r.currLevelIndex < static_cast<int>(all.size()) && all[static_cast<size_t>(r.currLevelIndex)] > 0)
        ++r.currLevelIndex;
    rig.save().GameData.keyCount = keys;
}

// A won tier kept for the popup, as the level leaves it.
void KeepWin(LevelPopupRig& rig, bool hasKey, int position, int tier) {
    // Has to be stored before Open, which starts the win sequence from it. The position is the one
    // in the whole list and the tier counts from 0, both in the first restaurant of the first map.
    WinGameData win;
    win.hasKey = hasKey;
    win.lastPlayedLevel = LevelIndex{0, 0, position, tier};
    rig.values().WinGameData = win;
}

// Passes a null cell on as null, so that TextOf and Active can be given the result without a check
// in between.
engine::GameObject* Child(engine::GameObject* cell, const char* path) {
    return cell ? cell->Find(path) : nullptr;
}

std::string TextOf(engine::GameObject* g) {
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string("<none>");
}

// A missing object counts as inactive.
bool Active(engine::GameObject* g) {
    return g && g->activeSelf();
}

// The box takes the last cell while the plan ends with a box: nine levels give ten cells, with the
// box at position 9. Once the restaurant box is open, the last cell is an ordinary level.
engine::GameObject* BoxCell(LevelPopup* popup) {
    const int last = static_cast<int>(popup->plan().cells.size()) - 1;
    return popup->CellAt(last);
}

// Four levels with one tier won each leave position 4 as the next to play. It is titled "Level
// 5-1" because both the level and the tier are shown counting from 1.
TEST(LevelPopupTest, OpensOnTheLevelTabWithTheListAndTheNextLevelSelected) {
    LevelPopupRig rig;
    Played(rig, {1, 1, 1, 1}, 4);
    LevelPopup* popup = rig.Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(rig.Raised(EventType::TOP_HIDE_ALL), 1);
    EXPECT_TRUE(popup->tog_Level->isOn());
    EXPECT_TRUE(popup->levelScroll->gameObject()->activeSelf());
    EXPECT_FALSE(popup->foodScroll->gameObject()->activeSelf());
    EXPECT_FALSE(rig.MaskShown());
    EXPECT_TRUE(popup->btn_Close->enabled());
    // 9 levels and the box: four rows, the box in row 3 column 0.
    EXPECT_EQ(popup->levelItems().size(), 4u);
    EXPECT_EQ(popup->Page()->selectLevel(), 4);
    EXPECT_EQ(popup->Page()->text_Level->text, "Level 5-1");
    rig.Shot("levelpopup_list");
}

// The text shows the true key count, while the fill is the same ratio held at 1: 12 of 15 fills
// 0.8, and 17 of 15 reads "17/15" over a full bar. The clip changes from "Idle2" to "Idle" as soon
// as the total is reached.
TEST(LevelPopupTest, BoxCellsShowTheirKeysAndOpenOnlyWithEnough) {
    struct Case {
        const char* name;
        int keys;
        bool box0Open;
        const char* text;
        float fill;
        const char* clip;
        bool opens;
    };
    const Case cases[] = {
        {"restaurant box 12 of 15", 12, true, "12/15", 0.8f, "Idle2", false},
        // Exactly full: it waits for the gift-box tutorial's tap.
        {"restaurant box 15 of 15", 15, true, "15/15", 1.0f, "Idle", false},
        {"restaurant box above its total", 17, true, "17/15", 1.0f, "Idle", true},
        {"key box 5 of 9", 5, false, "5/9", 5.0f / 9, "Idle2", false},
        {"key box above its total, never opened", 12, false, "12/9", 1.0f, "Idle", true},
    };
    // A new rig for each case, since both the saved records and the counted events would otherwise
    // carry over into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelPopupRig rig;
        std::vector<int32_t> base(9, 1);
        // Opening key box 0 adds its six levels to the list and makes the restaurant box the next
        // goal; with it closed, the key box itself ends the list.
        if (c.box0Open)
            Played(rig, base, c.keys, std::vector<int32_t>(6, 1));
        else
            Played(rig, base, c.keys);
        // Stops at 0.25 s, short of the 0.3 s at which a full box opens. The further 0.1 s below
        // crosses that moment, so the delay is checked from both sides.
        LevelPopup* popup = rig.Open(0, 0.25);
        engine::GameObject* box = BoxCell(popup);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(TextOf(Child(box, "Progress/Text_pro")), c.text);
        EXPECT_NEAR(Child(box, "Progress/Fill")->GetComponent<engine::Image>()->fillAmount, c.fill, 1e-4);
        auto* anim = Child(box, "BoxAnim")->GetComponent<engine::SkeletonGraphic>();
        ASSERT_NE(anim->GetCurrent(0), nullptr);
        EXPECT_EQ(anim->GetCurrent(0)->Name(), c.clip);
        EXPECT_FALSE(Active(Child(box, "LevelIndex")));
        EXPECT_EQ(rig.Raised(EventType::LEVEL_OPEN_BOX), 0);  // not before 0.3 s
        rig.harness.StepSeconds(0.1);
        EXPECT_EQ(rig.Raised(EventType::LEVEL_OPEN_BOX), c.opens ? 1 : 0);
        EXPECT_EQ(popup->plan().end, c.box0Open ? LevelList::End::RestaurantBox : LevelList::End::KeyBox);
    }
}

// The star picture is the number of won tiers less one: 3 wins pick picture 2, and the repeat
// level's 4 wins pick picture 3. The key mark is for a key still to be won, so position 6 keeps it
// after tier 0, while position 0 has already given its key away.
TEST(LevelPopupTest, PlayedCellsShowStarsKeysAndNumbers) {
    LevelPopupRig rig;
    // Level 7 (position 6) has its key on tier 1; position 14 is a repeat level won 4 times.
    Played(rig, {3, 1, 2, 1, 1, 1, 1, 1, 1}, 15, std::vector<int32_t>{1, 1, 1, 1, 1, 4}, true);
    LevelPopup* popup = rig.Open();
    const auto& stars = popup->_LevelSprites.levelStars;
    struct Want {
        int position;
        size_t picture;
        bool key;
        const char* number;
    };
    const Want want[] = {{0, 2, false, "01"},
                         {2, 1, false, "03"},
                         {6, 0, true, "07"},
                         {11, 0, true, "12"},
                         {14, 3, false, "15"}};
    for (const Want& w : want) {
        SCOPED_TRACE(w.position);
        engine::GameObject* cell = popup->CellAt(w.position);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Child(cell, "StarImg")->GetComponent<engine::Image>()->sprite, stars[w.picture]);
        EXPECT_EQ(Active(Child(cell, "Key")), w.key);
        EXPECT_EQ(TextOf(Child(cell, "LevelIndex/Text")), w.number);
    }
    // The restaurant box is open: the list ends with the last level.
    EXPECT_EQ(popup->plan().end, LevelList::End::LastLevel);
    // Nine base levels and six box levels, with no extra cell for a box.
    EXPECT_EQ(popup->plan().cells.size(), 15u);
}

// Calls the reveal directly on the last row, without a win sequence. Nine levels and the box make
// four rows of three, so column 0 of that row starts as the box cell and has to lose its progress
// bar when it turns into level 10.
TEST(LevelPopupTest, RevealedCellsFadeAndShrinkInTheCurrentOneLightsAfter) {
    LevelPopupRig rig;
    Played(rig, std::vector<int32_t>(9, 1), 9);
    LevelPopup* popup = rig.Open();
    LevelItem* row = popup->levelItems().back().Get();
    // The first argument is the column and the second the number to print, which already counts
    // from 1.
    row->ShowSetCurrent(0, 10, popup->_LevelSprites.currBag);
    row->ShowSetLocked(1, 11, popup->_LevelSprites.lockedBag);
    // A single frame catches the animation near its start, while the cell is still enlarged and
    // mostly transparent.
    rig.harness.Step();
    engine::GameObject* current = row->Cell(0);
    EXPECT_GT(current->rectTransform()->localScale.x, 1.2f);
    EXPECT_LT(current->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(Active(row->Light(0)));  // lit once it has landed
    EXPECT_EQ(TextOf(Child(current, "LevelIndex/Text")), "10");
    EXPECT_TRUE(Active(Child(current, "Key")));
    EXPECT_FALSE(Active(Child(current, "Progress")));
    // Long enough for the cell to reach its normal size and full opacity; only then may the light
    // of the current level come on. The locked neighbour gets no light and cannot be selected.
    rig.harness.StepSeconds(0.4);
    EXPECT_NEAR(current->rectTransform()->localScale.x, 1, 1e-3);
    EXPECT_NEAR(current->GetComponent<engine::CanvasGroup>()->alpha, 1, 1e-3);
    EXPECT_TRUE(Active(row->Light(0)));
    EXPECT_FALSE(Active(row->Light(1)));
    EXPECT_FALSE(row->ToggleAt(1)->interactable);
    EXPECT_FALSE(row->_boxInfo.has_value());  // the box cell became a level
}

// Fifteen levels and the restaurant box are 16 cells, which take six rows of three, so row 5 is
// the last. A normalized position of 1 is the top of the list and 0 the bottom.
TEST(LevelPopupTest, ScrollingEndsAtTheTopAndTheBottom) {
    LevelPopupRig rig;
    Played(rig, std::vector<int32_t>(9, 1), 12, std::vector<int32_t>(6, 1));
    LevelPopup* popup = rig.Open();
    ASSERT_EQ(popup->levelItems().size(), 6u);
    popup->ScrollToCurrentLevel(0, 0);
    rig.harness.StepSeconds(0.1);
    EXPECT_NEAR(popup->levelScroll->verticalNormalizedPosition(), 1, 1e-3);
    popup->ScrollToCurrentLevel(5, 0);
    rig.harness.StepSeconds(0.1);
    EXPECT_NEAR(popup->levelScroll->verticalNormalizedPosition(), 0, 1e-3);
    // Made while the list rests at the bottom, so the unchanged 0 shows that the call left the
    // position alone.
    popup->ScrollToCurrentLevel(9, 0);  // no such row: stays
    rig.harness.StepSeconds(0.1);
    EXPECT_NEAR(popup->levelScroll->verticalNormalizedPosition(), 0, 1e-3);
}

// The page shows the first tier not yet won: no wins give "4-1", one gives "3-2" and two give
// "2-3". The tier in the title stops at 3, even for the repeat level, whose partIndex is 4. A
// finished level that cannot be repeated stays on part 2 and swaps the progress bar for the full
// bar.
TEST(LevelPopupTest, SetPageShowsTheNextTierOfTheLevel) {
    LevelPopupRig rig;
    // The six box entries follow the nine base positions although only four base levels are given
    // here, so the last one, with 4 wins, is found at position 9 + 5 = 14.
    Played(rig, {3, 2, 1, 0}, 3, std::vector<int32_t>{0, 0, 0, 0, 0, 4});
    rig.Record().currLevelIndex = 3;
    LevelPopup* popup = rig.Open();
    LevelPage* page = popup->Page();
    struct Case {
        int position;
        const char* title;
        int part, stars;
        float fill;
        bool full;
    };
    const Case cases[] = {
        {3, "Level 4-1", 0, 0, 0.0f, false},   {2, "Level 3-2", 1, 1, 0.0f, false},
        {1, "Level 2-3", 2, 2, 0.5f, false},   {0, "Level 1-3", 2, -1, -1, true},  // finished, not repeatable
        {14, "Level 15-3", 4, 3, 1.0f, false},                                     // finished repeat level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        page->SetPage(c.position);
        EXPECT_EQ(page->text_Level->text, c.title);
        EXPECT_EQ(page->partIndex(), c.part);
        EXPECT_EQ(Active(page->fullBar.Get()), c.full);
        EXPECT_EQ(Active(page->levelBar.Get()), !c.full);
        // A full level has no star bar to compare, which is why its row of the table holds -1 for
        // stars and fill.
        if (c.full) continue;
        int shown = 0;
        // Adds 1 for an active star and 0 for a hidden one; the key marks are counted in the same
        // way.
        for (auto& s : page->stars) shown += Active(s.Get());
        EXPECT_EQ(shown, c.stars);
        EXPECT_NEAR(page->star_Fill->fillAmount, c.fill, 1e-4);
        int keys = 0;
        for (auto& k : page->keys) keys += Active(k.Get());
        // One key mark is lit for the tier being played, and none for the repeat tier, part 4.
        EXPECT_EQ(keys, c.part == 4 ? 0 : 1);
    }
    // Selecting the level shown changes nothing.
    page->SetPage(14);
    // A marker that a refresh would overwrite with the real title. If it survives the second
    // SetPage(14), the page was not filled again.
    page->text_Level->text = "untouched";
    page->SetPage(14);
    EXPECT_EQ(page->text_Level->text, "untouched");
}

// Nine base levels and one box level are won, so the popup opens on position 10, whose tier names
// a goal, a customer picture and a limit. That page supplies the values that must remain when a
// tier without a goal is shown next.
TEST(LevelPopupTest, TheIconsFollowTheTierAndStayWhenItNamesNone) {
    LevelPopupRig rig;
    Played(rig, std::vector<int32_t>(9, 1), 10, std::vector<int32_t>{1, 0, 0, 0, 0, 0});
    LevelPopup* popup = rig.Open();
    LevelPage* page = popup->Page();
    ASSERT_EQ(page->selectLevel(), 10);  // level 11: 115 coins with customers, no angry customer
    EXPECT_EQ(page->text_Target->text, "115");
    EXPECT_EQ(page->target->sprite, Util::LoadRewardIcon("Coin"));
    EXPECT_EQ(page->server->sprite, Util::LoadRewardIcon("Customer"));
    EXPECT_TRUE(Active(page->limit->gameObject()));
    EXPECT_EQ(page->limit->sprite, Util::LoadRewardIcon("Leave"));

    // Level 1's first tier names no goal: the goal shown before stays; it has no limit.
    rig.Record().levels->at(0) = 0;
    page->SetPage(0);
    EXPECT_EQ(page->text_Level->text, "Level 1-1");
    EXPECT_EQ(page->text_Target->text, "115");
    EXPECT_EQ(page->target->sprite, Util::LoadRewardIcon("Coin"));
    EXPECT_FALSE(Active(page->limit->gameObject()));
}

// Three ways out of the same button, each on its own rig: with energy the level starts, without it
// the energy popup is offered, and a tier lost before goes through the play popup first.
TEST(LevelPopupTest, PlayEntersTheLevelOrOffersEnergyOrThePlayPopup) {
    {
        SCOPED_TRACE("energy 1");
        LevelPopupRig rig;
        Played(rig, {1, 1, 1, 1}, 4);
        rig.save().AccountData.energy = 1;
        LevelPopup* popup = rig.Open();
        // Entering completes within this call, because the rig's transition runs its continuation
        // at once. No frame has to be stepped before the game logic and the spent energy are
        // checked.
        popup->Page()->OnPlayClick();
        ASSERT_NE(rig.gm.GameLogic(), nullptr);
        EXPECT_EQ(rig.gm.GameLogic()->Index.levelIndex, 4);
        EXPECT_EQ(rig.gm.GameLogic()->Index.partIndex, 0);
        EXPECT_EQ(rig.save().AccountData.energy, 0);
        EXPECT_EQ(rig.gm.TargetScene(), "Game");
    }
    {
        SCOPED_TRACE("energy 0");
        LevelPopupRig rig;
        fwtest::LogCapture log(false);
        Played(rig, {1, 1, 1, 1}, 4);
        rig.save().AccountData.energy = 0;
        LevelPopup* popup = rig.Open();
        popup->Page()->OnPlayClick();
        EXPECT_EQ(rig.gm.GameLogic(), nullptr);
        // The restaurant popup waits behind the energy popup.
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_NE(rig.canvas->Find("BuyEnergyPopup(Clone)"), nullptr);
    }
    {
        SCOPED_TRACE("a lost tier");
        LevelPopupRig rig;
        Played(rig, {1, 1, 1, 1}, 4);
        // Enough energy to enter, so the detour below can come only from the lost tier.
        rig.save().AccountData.energy = 3;
        rig.save().GameData.losedLevels->push_back(Level2{4, 0});  // configured number 4, tier 0
        int opened = 0;
        // Replaces the step that would build the play popup and checks the arguments it is given.
        // The lambda refers to locals of this block; the hook is static, so the rig's destructor
        // clears it before the next test.
        LevelPage::openPlayPopup = [&](engine::GameObject* parent, int res, int level, int part,
                                       const LevelConfig& config, const BoostInfo&) {
            ++opened;
            EXPECT_EQ(parent, rig.canvas);
            EXPECT_EQ(res, 0);
            EXPECT_EQ(level, 4);
            EXPECT_EQ(part, 0);
            EXPECT_EQ(config.levelIndex, 4);
            return engine::GameObject::Create("PlayPopup", parent);
        };
        LevelPopup* popup = rig.Open();
        // Counted before the click, because the last check is about the change: giving way to the
        // play popup must not bring the default top bars back.
        const int defaults = rig.Raised(EventType::TOP_SHOW_DEFAULT);
        popup->Page()->OnPlayClick();
        // Gives the restaurant popup the frames it needs to be destroyed.
        rig.harness.Step(2);
        EXPECT_EQ(opened, 1);
        // The level has not been entered yet; that is left to the play popup.
        EXPECT_EQ(rig.gm.GameLogic(), nullptr);
        EXPECT_EQ(rig.canvas->Find("LevelPopup(Clone)"), nullptr);
        EXPECT_EQ(rig.Raised(EventType::TOP_SHOW_DEFAULT), defaults);
    }
}

// The energy popup comes from the fixture assets here, and its completion is called by hand, as
// its closing would do. The restaurant popup must come back without entering the level.
TEST(LevelPopupTest, ARefusedEntryHidesThePopupUntilTheEnergyPopupCompletes) {
    LevelPopupRig rig;
    Played(rig, {1, 1, 1, 1}, 4);
    rig.save().AccountData.energy = 0;
    LevelPopup* popup = rig.Open();
    FixturePopups fixtures;
    popup->Page()->OnPlayClick();
    engine::GameObject* energy = rig.canvas->Find("BuyEnergyPopup(Clone)");
    ASSERT_NE(energy, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    auto* base = energy->GetComponent<PopupBase>();
    ASSERT_TRUE(base->onComplete);
    base->onComplete();  // the energy popup closes: SHOW_HIDED_POPUP brings the restaurant back
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(rig.gm.GameLogic(), nullptr);
}

// Two taps go through the event system, one on the add button of an unlocked boost with none left
// and one on a locked cell. The probe's call list then shows which popup was asked for, in what
// order and with which value.
TEST(LevelPopupTest, BoostCellsOpenTheSaleAndTheLockTooltip) {
    LevelPopupRig rig;
    Played(rig, std::vector<int32_t>(9, 1), 11, std::vector<int32_t>{1, 1, 0, 0, 0, 0});
    rig.save().AccountData.boostData->ultraCookerCount = 0;
    LevelPopup* popup = rig.Open();
    FixturePopups fixtures;
    BoostItem* ultra = popup->Page()->_boostItems.ultraCooker.Get();
    BoostItem* autoFeed = popup->Page()->_boostItems.autoFeed.Get();
    int shown = 0;
    ultra->onShowBoost.AddListener([&] { ++shown; });
    ASSERT_TRUE(rig.events.Tap(ultra->btn_Add->gameObject()));
    rig.harness.Step();
    EXPECT_EQ(shown, 1);
    ASSERT_NE(rig.canvas->Find("BoostersSalesPopup(Clone)"), nullptr);

    // A tap on a locked cell: the tooltip half a unit above it, naming the level.
    ASSERT_TRUE(rig.events.Tap(autoFeed->gameObject()));
    rig.harness.Step();
    EXPECT_EQ(MenuPopupProbe::calls, (std::vector<std::string>{"sale 0", "unlock 41"}));
    // Half a unit is 50 in these coordinates, where 100 make one unit.
    EXPECT_NEAR(MenuPopupProbe::where.y - autoFeed->gameObject()->rectTransform()->position().y, 50, 1e-3);
    // A locked cell answers the tap with the tooltip alone and must not become selected.
    EXPECT_FALSE(autoFeed->IsOn());
}

TEST(LevelPopupTest, ShowFillRunsItsCompletionByTier) {
    LevelPopupRig rig;
    Played(rig, {3, 2, 1, 0}, 3, std::vector<int32_t>{0, 0, 0, 0, 0, 4});
    rig.Record().currLevelIndex = 3;
    LevelPopup* popup = rig.Open();
    LevelPage* page = popup->Page();
    struct Case {
        int position, part;
        double doneAfter;
    };
    const Case cases[] = {{3, 0, 0}, {2, 1, 0}, {1, 2, 0.6}, {14, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        page->SetPage(c.position);
        ASSERT_EQ(page->partIndex(), c.part);
        bool done = false;
        page->ShowFill([&] { done = true; });
        // doneAfter is compared only with 0. The 0.6 s case is bracketed by the checks at 0.45 s,
        // when the star is there but the completion is not, and at 0.75 s, when it has run.
        if (c.doneAfter == 0) {
            EXPECT_TRUE(done);
            continue;
        }
        EXPECT_FALSE(done);
        EXPECT_FALSE(Active(page->stars[1].Get()));
        rig.harness.StepSeconds(0.45);
        EXPECT_TRUE(Active(page->stars[1].Get()));
        EXPECT_NEAR(page->star_Fill->fillAmount, 0.5f, 1e-3);
        EXPECT_FALSE(done);
        rig.harness.StepSeconds(0.3);
        EXPECT_TRUE(done);
    }
}

TEST(LevelPopupTest, RewardsCountUpTheUnlockedBoostCells) {
    LevelPopupRig rig;
    // Progress level 11 (position 11 of the first restaurant is level 12): the ultra cooker is open.
    Played(rig, std::vector<int32_t>(9, 1), 11, std::vector<int32_t>{1, 1, 0, 0, 0, 0});
    rig.save().AccountData.boostData->ultraCookerCount = 2;
    LevelPopup* popup = rig.Open();
    BoostItem* ultra = popup->Page()->_boostItems.ultraCooker.Get();
    BoostItem* instant = popup->Page()->_boostItems.instantCook.Get();
    ASSERT_FALSE(ultra->isLocked());
    ASSERT_TRUE(instant->isLocked());
    // The save is raised before the event is sent: 2 held and 3 won make 5, the number the cell
    // has to end on. The locked boost gains 3 in the save as well, yet its cell must go on hiding
    // the count.
    rig.save().AccountData.boostData->ultraCookerCount = 5;
    rig.save().AccountData.boostData->instantCookCount = 3;
    EventMgr::TriggerEvent<LevelPage::Rewards, bool>(
        EventType::ON_GET_REWARD,
        LevelPage::Rewards{{RewardType::UltraCooker, 3}, {RewardType::InstantCook, 3}}, true);
    rig.harness.StepSeconds(0.5);
    EXPECT_EQ(TextOf(ultra->count->Find("Text")), "5");
    EXPECT_FALSE(Active(instant->count.Get()));
}

// The goal of the lost tier picks the tab: a coin goal of 60 opens the food tab with the
// ingredients tip, and a goal of 0 opens the appliance tab with its own tip. The lost record is
// used up on the way, so the tip is not given again on the next opening.
TEST(LevelPopupTest, ALostTierOpensAnUpgradeTabWithItsTipOnce) {
    struct Case {
        const char* name;
        int coinGoal;
        const char* tip;
        bool mechine;
    };
    const Case cases[] = {{"coin goal", 60, "tip_upgrade_ingredients", false},
                          {"no coin goal", 0, "tip_better_appliances", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelPopupRig rig;
        Played(rig, {1, 1, 1, 1}, 4);
        ::LoseGameData lost;
        lost.levelConfig.winTarget.coin = c.coinGoal;
        rig.values().LoseGameData = lost;
        // Settles for 0.2 s only, to look before the tip starts at 0.3 s; the next 0.2 s pass that
        // moment.
        LevelPopup* popup = rig.Open(0, 0.2);
        EXPECT_FALSE(GuidePopup::IsShowingGuide());  // 0.3 s after the set-up
        rig.harness.StepSeconds(0.2);
        ASSERT_TRUE(GuidePopup::IsShowingGuide());
        rig.harness.StepSeconds(0.6);
        EXPECT_EQ(GuidePopup::guide->text->text, LocalizationMgr::Instance().GetValue(c.tip));
        GuidePopup::guide->DoNextStep();  // a tap anywhere closes the tip
        rig.harness.StepSeconds(0.5);
        EXPECT_FALSE(rig.values().LoseGameData.has_value());
        EXPECT_EQ(popup->tog_Mechine->isOn(), c.mechine);
        EXPECT_EQ(popup->tog_Food->isOn(), !c.mechine);
        EXPECT_GE(rig.Raised(EventType::TOP_SHOW_COIN), 1);
        EXPECT_TRUE(popup->firstShowMechineOrFood);

        // The first switch to the Level tab finds the level to play; later ones do not.
        popup->tog_Level->SetIsOn(true);
        rig.harness.StepSeconds(0.5);
        EXPECT_EQ(popup->Page()->selectLevel(), 4);
        // Moves the selection off the level to play. If a later switch to the Level tab searched
        // again, it would return to 4, so finding 1 shows that the player's choice is kept.
        popup->SelectCell(1);
        popup->tog_Food->SetIsOn(true);
        popup->tog_Level->SetIsOn(true);
        rig.harness.StepSeconds(0.5);
        EXPECT_EQ(popup->Page()->selectLevel(), 1);

        // Opened again: the Level tab, no tip.
        engine::Destroy(popup->gameObject());
        // The destroyed popup needs a frame to go before another is opened on the same records.
        rig.harness.Step();
        LevelPopup* again = rig.Open();
        EXPECT_TRUE(again->tog_Level->isOn());
        rig.harness.StepSeconds(0.5);
        EXPECT_FALSE(GuidePopup::IsShowingGuide());
    }
}

// The index picks the pack whose size becomes the second number, so {7, 0} gives 7 of 10 and {3,
// 1} gives 3 of 20. An index past the last pack, no saved data or no config gives no progress at
// all.
TEST(LevelPopupTest, KeyRewardProgressOfTheBadge) {
    KeyPackConfig config;
    config.items = {{10, "", {}}, {20, "", {}}};
    auto data = [](int collected, int index) {
        return std::optional<KeyRewardData>(KeyRewardData{collected, index});
    };
    EXPECT_EQ(LevelPopup::KeyRewardProgress(data(7, 0), &config), std::make_pair(7, 10));
    EXPECT_EQ(LevelPopup::KeyRewardProgress(data(3, 1), &config), std::make_pair(3, 20));
    EXPECT_FALSE(LevelPopup::KeyRewardProgress(data(0, 2), &config));  // every reward taken
    EXPECT_FALSE(LevelPopup::KeyRewardProgress(std::nullopt, &config));
    EXPECT_FALSE(LevelPopup::KeyRewardProgress(data(7, 0), nullptr));
    // The game's own key packs: the first step needs 10 keys.
    LevelPopupRig rig;
    rig.save().GiftData.keyRewardData = KeyRewardData{7, 0};
    LevelPopup* popup = rig.Open();
    EXPECT_TRUE(Active(popup->keyRewardItem->gameObject()));
    EXPECT_EQ(TextOf(Child(popup->keyRewardFill->gameObject(), "Text")), "7/10");
}

// A normal close raises the default top bars twice, at the click and again on destruction. The
// quiet destroy raises them at neither point, for use when another popup takes over the screen.
TEST(LevelPopupTest, ClosingRestoresTheTopBarsAndTheQuietDestroyDoesNot) {
    {
        LevelPopupRig rig;
        LevelPopup* popup = rig.Open();
        // Taken after opening, so that anything raised on the way in does not count.
        const int before = rig.Raised(EventType::TOP_SHOW_DEFAULT);
        popup->OnCloseClick();
        EXPECT_EQ(rig.Raised(EventType::TOP_SHOW_DEFAULT), before + 1);
        rig.harness.StepSeconds(1);
        EXPECT_EQ(rig.canvas->Find("LevelPopup(Clone)"), nullptr);
        EXPECT_EQ(rig.Raised(EventType::TOP_SHOW_DEFAULT), before + 2);  // and once more when destroyed
    }
    {
        LevelPopupRig rig;
        LevelPopup* popup = rig.Open();
        const int before = rig.Raised(EventType::TOP_SHOW_DEFAULT);
        popup->DestroyWithoutShowDefault();
        rig.harness.Step(2);
        EXPECT_EQ(rig.canvas->Find("LevelPopup(Clone)"), nullptr);
        EXPECT_EQ(rig.Raised(EventType::TOP_SHOW_DEFAULT), before);
    }
}

// A hidden popup stays alive and listens for SHOW_HIDED_POPUP. The same event replays the opening,
// with its input mask, even if the popup is already visible.
TEST(LevelPopupTest, HiddenAndBroughtBack) {
    LevelPopupRig rig;
    fwtest::LogCapture log(false);
    LevelPopup* popup = rig.Open();
    // The key-pack hint comes later: the badge's button leaves the popup as it is.
    popup->OnKeyPackClick();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("KeyPackPopup"));

    popup->HideSelf();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(rig.MaskShown());  // the base opening blocks input for 0.3 s
    rig.harness.StepSeconds(0.5);
    EXPECT_FALSE(rig.MaskShown());
    // Shown already: the opening plays again.
    EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP);
    EXPECT_TRUE(rig.MaskShown());
    rig.harness.StepSeconds(0.5);
    EXPECT_FALSE(rig.MaskShown());
}

// Follows the whole win sequence on one clock, looking at about 0.1, 1.25, 1.95, 2.55 and 3.05 s.
// Input stays masked until the end, and the won record is kept until after the key has landed,
// then cleared as the next level is selected.
TEST(LevelPopupTest, AWonKeyFliesIntoTheBoxThenTheNextLevelIsSelected) {
    LevelPopupRig rig;
    Played(rig, {1, 1, 1, 1}, 4);
    KeepWin(rig, true, 3, 0);
    LevelPopup* popup = rig.Open(0, 0.1);
    EXPECT_TRUE(rig.MaskShown());
    engine::GameObject* box = BoxCell(popup);
    // The save already holds 4 keys; the box shows one less until the flying key arrives.
    EXPECT_EQ(TextOf(Child(box, "Progress/Text_pro")), "3/9");  // the key is on its way
    EXPECT_EQ(popup->Page()->selectLevel(), 3);                 // the level won is shown
    rig.harness.StepSeconds(1.15);
    rig.Shot("levelpopup_key_flying");
    rig.harness.StepSeconds(0.7);
    EXPECT_EQ(TextOf(Child(box, "Progress/Text_pro")), "4/9");
    EXPECT_TRUE(rig.values().WinGameData.has_value());
    rig.harness.StepSeconds(0.6);
    EXPECT_FALSE(rig.values().WinGameData.has_value());
    EXPECT_EQ(popup->Page()->selectLevel(), 4);
    rig.harness.StepSeconds(0.5);
    EXPECT_FALSE(rig.MaskShown());
    // Four keys of nine do not fill the box, so its opening must not be requested.
    EXPECT_EQ(rig.Raised(EventType::LEVEL_OPEN_BOX), 0);
}

// The second tier of level 1 has just been won, which is why its saved count is 2 and the kept
// tier is 1. With no key to fly, the record is cleared within 0.35 s, and the selection moves on
// to position 4 afterwards.
TEST(LevelPopupTest, AWinWithoutAKeyPlaysTheStarsOnce) {
    LevelPopupRig rig;
    Played(rig, {2, 1, 1, 1}, 4);
    KeepWin(rig, false, 0, 1);
    LevelPopup* popup = rig.Open(0, 0.1);
    EXPECT_EQ(popup->Page()->selectLevel(), 0);
    rig.harness.StepSeconds(0.25);
    EXPECT_FALSE(rig.values().WinGameData.has_value());
    rig.harness.StepSeconds(1.2);
    EXPECT_EQ(popup->Page()->selectLevel(), 4);  // then the level to play next
}

// Damaged input must leave a usable popup: an impossible win is logged and dropped without leaving
// the mask up, missing lists are filled in again, and an unknown page position is logged while the
// page stays where it was.
TEST(LevelPopupTest, BadInputIsRepairedOrIgnored) {
    {
        SCOPED_TRACE("a won level outside the restaurant");
        LevelPopupRig rig;
        fwtest::LogCapture log(false);
        Played(rig, {1, 1}, 2);
        KeepWin(rig, true, 99, 0);
        LevelPopup* popup = rig.Open();
        EXPECT_FALSE(rig.values().WinGameData.has_value());
        EXPECT_FALSE(rig.MaskShown());
        EXPECT_TRUE(log.Contains("not in the list"));
        // With the win dropped, the selection falls back to the level to play next, the one after
        // the two played.
        EXPECT_EQ(popup->Page()->selectLevel(), 2);
    }
    {
        SCOPED_TRACE("short saved lists");
        LevelPopupRig rig;
        RestaurantData& r = rig.Record();
        r.levels.reset();
        r.boxDataList.reset();
        r.currLevelIndex = 0;
        LevelPopup* popup = rig.Open();
        // The missing list is written back into the save itself at its full length of nine, not
        // just replaced for display.
        EXPECT_EQ(rig.Record().levels->size(), 9u);
        EXPECT_EQ(popup->Page()->selectLevel(), 0);
    }
    {
        SCOPED_TRACE("a page position outside the restaurant");
        LevelPopupRig rig;
        fwtest::LogCapture log(false);
        LevelPopup* popup = rig.Open();
        popup->Page()->SetPage(40);
        EXPECT_EQ(popup->Page()->selectLevel(), 0);
        EXPECT_TRUE(log.Contains("no level at position 40"));
    }
}

}  // namespace
