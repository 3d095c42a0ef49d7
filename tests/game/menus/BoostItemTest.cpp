/*
 * Drives one BoostItem cell through its states and checks which of its parts are visible and what
 * its count text reads. The fixture builds the cell by hand from bare objects, and each test calls
 * the cell's methods or its toggle directly, stepping the harness where an animation has to
 * advance. The popup tests also look for the objects that the click handlers create, or for the
 * log lines written when the templates are absent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameComponents.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/FrameworkTestUtil.h"
#include "ui/menus/BoostItem.h"

namespace {

// A cell as the templates build it: a toggle with icon, count badge, "+", mask and lock.
class BoostItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        auto* holder = engine::GameObject::Create("Boosts");
        cellGo = engine::GameObject::Create("cell", holder);
        cellGo->AddComponent<engine::Image>();
        toggle = cellGo->AddComponent<engine::Toggle>();
        auto* icon = engine::GameObject::Create("icon", cellGo);
        auto* count = engine::GameObject::Create("count", cellGo);
        countText = engine::GameObject::Create("Text", count)->AddComponent<engine::Text>();
        auto* add = engine::GameObject::Create("btn_Add", cellGo);
        add->AddComponent<engine::Image>();
        auto* button = add->AddComponent<engine::Button>();
        auto* mask = engine::GameObject::Create("mask", cellGo);
        auto* lock = engine::GameObject::Create("lock", cellGo);
        // The cell's references are filled in by hand and only then is the first frame stepped, so
        // that frame already sees all of its parts.
        cell = cellGo->AddComponent<BoostItem>();
        cell->icon = icon;
        cell->count = count;
        cell->btn_Add = button;
        cell->mask = mask;
        cell->lockIcon = lock;
        cell->root = cellGo->rectTransform();
        h.Step();
    }

    // Reads the object's own active flag, not its parents'. A null reference also counts as not
    // shown.
    bool Shown(const engine::Ref<engine::GameObject>& g) const { return g && g->activeSelf(); }
    bool AddShown() const { return cell->btn_Add->gameObject()->activeSelf(); }

    engine::testing::Harness h;
    engine::GameObject* cellGo = nullptr;
    engine::Toggle* toggle = nullptr;
    engine::Text* countText = nullptr;
    BoostItem* cell = nullptr;
};

TEST_F(BoostItemTest, CountsLocksAndSelectionShowTheirParts) {
    cell->SetCount(0);
    EXPECT_TRUE(AddShown());
    EXPECT_FALSE(Shown(cell->count));
    EXPECT_TRUE(toggle->interactable);  // a chosen boost of 0 is dropped by the level entry

    cell->SetCount(3);
    EXPECT_FALSE(AddShown());
    EXPECT_TRUE(Shown(cell->count));
    EXPECT_EQ(countText->text, "3");

    // Switching the toggle itself is enough to move the mask, with no call on the cell.
    toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(cell->mask));
    EXPECT_TRUE(cell->IsOn());
    toggle->SetIsOn(false);
    EXPECT_FALSE(Shown(cell->mask));

    // Unlike a plain toggle, this selection can't be undone by the player: the cell is on but no
    // longer interactable, and the count of 3 stays.
    cell->SetSelected();
    EXPECT_TRUE(cell->IsOn());
    EXPECT_FALSE(toggle->interactable);
    EXPECT_TRUE(Shown(cell->mask));
    EXPECT_EQ(countText->text, "3");

    // Locking starts from the selected state on purpose, which proves that it also clears the
    // selection.
    cell->SetLocked();
    EXPECT_TRUE(cell->isLocked());
    EXPECT_FALSE(cell->IsOn());
    EXPECT_FALSE(toggle->interactable);
    EXPECT_TRUE(Shown(cell->lockIcon));
    EXPECT_FALSE(Shown(cell->icon));
    EXPECT_FALSE(Shown(cell->count));
    EXPECT_FALSE(AddShown());
}

TEST_F(BoostItemTest, CountUpStartsFromZeroAndLeavesTheStoredCount) {
    cell->SetCount(0);
    cell->AddCount(6);
    EXPECT_TRUE(Shown(cell->count));
    EXPECT_FALSE(AddShown());
    // At 0.15 s the text must be strictly between 0 and 6, and by 0.45 s in total it has reached
    // 6. boostCount() stays 0 throughout, since AddCount changes only what is displayed.
    h.StepSeconds(0.15);
    const int midway = std::stoi(countText->text);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 6);
    h.StepSeconds(0.3);
    EXPECT_EQ(countText->text, "6");
    EXPECT_EQ(cell->boostCount(), 0);

    // The stored count is still 0: no shake.
    cell->ShakeIcon();
    h.StepSeconds(0.05);
    EXPECT_EQ(cell->icon->rectTransform()->localRotation, 0);
}

TEST_F(BoostItemTest, LockedCellsIgnoreCountUpsAndShakes) {
    // The lock wins over both calls: the badge stays hidden although 4 were added, and the icon
    // doesn't turn.
    cell->SetLocked();
    cell->AddCount(4);
    cell->ShakeIcon();
    h.StepSeconds(0.1);
    EXPECT_FALSE(Shown(cell->count));
    EXPECT_EQ(cell->icon->rectTransform()->localRotation, 0);
}

TEST_F(BoostItemTest, ShakeSwingsTheIconAndSettlesBack) {
    cell->SetCount(2);
    // A leftover angle of 7 shows that the shake ends at 0 and doesn't return to where the icon
    // stood.
    cell->icon->rectTransform()->localRotation = 7;
    cell->ShakeIcon();
    float widest = 0;
    // The widest angle over ten frames is kept, because any single frame may catch the icon near
    // the middle of its swing.
    for (int i = 0; i < 10; ++i) {
        h.Step();
        widest = std::max(widest, std::fabs(cell->icon->rectTransform()->localRotation));
    }
    EXPECT_GT(widest, 1.0f);
    EXPECT_LE(widest, 15.5f);
    h.StepSeconds(0.2);
    EXPECT_NEAR(cell->icon->rectTransform()->localRotation, 0, 1e-3);
}

TEST(BoostItemLabelTest, TheTooltipNamesTheFirstPlayableLevel) {
    const std::pair<BoostType, int> table[] = {
        {BoostType::UltraCooker, 12}, {BoostType::InstantCook, 27}, {BoostType::DoublePrice, 37},
        {BoostType::ComboTwist, 33},  {BoostType::AutoFeed, 41},    {BoostType::Cake, 36},
        {BoostType::Candy, 0},        {BoostType::MoreTime, 0},
    };
    // Candy and MoreTime expect 0 as their label. The enum's number is printed on failure to tell
    // which row broke.
    for (auto [type, label] : table) EXPECT_EQ(BoostItem::LockLabel(type), label) << static_cast<int>(type);
}

TEST_F(BoostItemTest, TheAddButtonOpensTheSaleAndALockedCellItsTooltip) {
    int shown = 0;
    cell->onShowBoost.AddListener([&] { ++shown; });
    cell->SetCount(0);
    // The handler is called directly, so the test doesn't depend on how the button is wired.
    // Opening the sale must raise onShowBoost exactly once.
    cell->OnAddClick();
    EXPECT_EQ(shown, 1);
    engine::GameObject* sale = engine::GameObject::FindInScenes("BoostersSalesPopup(Clone)");
    ASSERT_NE(sale, nullptr);
    // The step lets the destruction take effect before the same cell is locked and tried again.
    engine::Destroy(sale);
    h.Step();

    cell->SetLocked();
    cell->OnLockedClick();
    EXPECT_NE(engine::GameObject::FindInScenes("BoostLockPopup(Clone)"), nullptr);
}

TEST_F(BoostItemTest, MissingPopupsAreLoggedAndNothingElseHappens) {
    // This database points at a folder without the popup templates, so both handlers fail to load
    // theirs.
    engine::AssetDatabase withoutPopups{HOTPLATE_SOURCE_DIR "/tests/fixtures"};
    Util::SetAssets(&withoutPopups);
    fwtest::LogCapture log(false);
    int shown = 0;
    cell->onShowBoost.AddListener([&] { ++shown; });
    cell->SetCount(0);
    cell->OnAddClick();
    // The event belongs to a popup that really opened, so a failed load must not raise it.
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(log.Contains("BoostersSalesPopup"));

    cell->SetLocked();
    cell->OnLockedClick();
    EXPECT_TRUE(log.Contains("BoostLockPopup"));
    // The cell is still its parent's only child, so no half-built popup was left beside it.
    EXPECT_EQ(cellGo->parent()->childCount(), 1u);
    // withoutPopups is local to this test, so the shared pointer to it is cleared before it goes
    // out of scope.
    Util::SetAssets(nullptr);
}

}  // namespace
