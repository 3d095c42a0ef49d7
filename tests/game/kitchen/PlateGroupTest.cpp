/*
 * Runs a group of six plates inside a whole kitchen and checks which plates are in use, where
 * default dishes land and how a plate shows its contents. Each test adjusts levels or saved data
 * before Load, because Load sets the group up from them. Food then reaches the plates through a
 * basket tap, SetDefaultFoods or OnGetFood, and the tests read the result from the plates
 * themselves. Event listeners live in the static EventMgr, so they are cleared on both sides of a
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "game/kitchen/KitchenTestUtil.h"
#include "level/customers/FoodUnit.h"
#include "level/kitchen/FoodUnitExtension.h"

using engine::testing::Harness;
using kitchentest::KitchenFixture;

namespace {

class PlateGroupTest : public ::testing::Test {
protected:
    void SetUp() override { EventMgr::Clear(); }
    void TearDown() override { EventMgr::Clear(); }
    Harness h;
};

TEST_F(PlateGroupTest, PlatesAreCountedFromTheEndOfTheGroup) {
    KitchenFixture k;
    k.SetLevel("Plates", 1);  // four plates in use
    k.Load();
    // Group index n maps to plate 5 - n: 0 gives plate 5 and 3 gives plate 2, the last of the four
    // in use. Index 6 is past the six plates and gives null instead of failing.
    PlateMechineMgr* g = k.Plates();
    EXPECT_EQ(g->GetFirstMechine(), k.Plate(5)->gameObject());
    EXPECT_EQ(g->GetMechine(0), k.Plate(5)->gameObject());
    EXPECT_EQ(g->GetMechine(3), k.Plate(2)->gameObject());
    EXPECT_EQ(g->GetMechine(6), nullptr);
    EXPECT_FALSE(k.Plate(1)->gameObject()->activeSelf());
    EXPECT_TRUE(k.Plate(2)->gameObject()->activeSelf());
    EXPECT_EQ(g->GetExtendFood(), nullptr);  // a plate group has no machines
    EXPECT_EQ(g->GetCookingOrCompleteMechine(), nullptr);
}

TEST_F(PlateGroupTest, DefaultFoodsFillThePlatesAndTheHintFindsTheFullestPlate) {
    KitchenFixture k;
    k.SetLevel("Plates", 2);
    k.Load();
    h.Step();
    PlateMechineMgr* g = k.Plates();
    EXPECT_EQ(g->GetMinOperationMechine(3), nullptr);  // no plate has a dish yet
    // Burger puts bun and patty on plate 5. BunOnly's bun is a duplicate there, so it opens plate
    // 4. Of the cheeseburger, the cheese fits only plate 5, the patty goes to plate 4 and the bun
    // opens plate 3.
    g->SetDefaultFoods({k.Dish("Burger"), k.Dish("BunOnly"), k.Dish("CheeseBurger")});
    std::vector<size_t> sizes;
    for (auto* p : g->_plateMechines) sizes.push_back(p->GetCurrentFood().extendFoods.size());
    // Each ingredient goes to the plate nearest the end that takes it: the cheeseburger's patty
    // completes the second plate's burger.
    EXPECT_EQ(sizes, (std::vector<size_t>{0, 0, 0, 1, 2, 3}));

    struct Case {
        int maxCount;
        int plate;  // -1: none
    };
    // maxCount is an upper limit on ingredients, and the fullest plate within it wins. With 3, 2
    // and 1 ingredients on plates 5, 4 and 3, a limit of 2 skips plate 5 and picks plate 4; a
    // limit of 0 leaves no candidate.
    for (const Case c : {Case{3, 5}, Case{2, 4}, Case{1, 3}, Case{0, -1}}) {
        PlateMechine* want = c.plate < 0 ? nullptr : k.Plate(c.plate);
        EXPECT_EQ(g->GetMinOperationMechine(c.maxCount), want) << c.maxCount;
    }
    // An emptied plate still counts with its old dish.
    k.Plate(5)->OnDrop();
    EXPECT_EQ(g->GetMinOperationMechine(3), k.Plate(5));
    std::shared_ptr<const ExtendFood> missing;
    // The dish check, unlike the hint, sees the plate as empty: it fails and names no missing
    // ingredient.
    EXPECT_FALSE(k.Plate(5)->CheckFoodOrGetLessExtend(*k.Dish("CheeseBurger"), missing));
    EXPECT_EQ(missing, nullptr);

    EventMgr::TriggerEvent(EventType::CLEAR_ALL_FOODS);
    for (auto* p : g->_plateMechines) EXPECT_EQ(p->GetCurrentState(), StateID::Idle_State);
}

TEST_F(PlateGroupTest, GroupWithoutSavedMachineDataLeavesItsPlatesUninitialised) {
    KitchenFixture k;
    k.ctx.MechineDatas.erase("Plates");
    std::vector<std::string> logged;
    // The sink writes to a local vector, so the previous sink must be put back before this test
    // returns.
    auto previous =
        engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    k.Load();
    engine::Log::SetSink(previous);
    // Without a state machine the plate still answers GetCurrentState, reporting Lock_Mechine.
    EXPECT_EQ(k.Plate(5)->m_fsmSystem, nullptr);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Plates"), logged.end());
    k.Sel("BunBasket")->OnClick();  // nothing takes it, nothing breaks
    EXPECT_EQ(k.Plate(5)->GetCurrentState(), StateID::Lock_Mechine);
}

TEST_F(PlateGroupTest, PlateDrawsItsIngredientsAndTheirExtraPicturesByLevel) {
    KitchenFixture k;
    k.SetLevel("Patty", 1);
    k.Load();
    // Two slots on the last plate: the bun's, and the patty's with an extra picture for level 0 only.
    PlateMechine* plate = k.Plate(5);
    auto slot = [&](const char* name, const char* food) {
        auto* go = engine::GameObject::Create(name, plate->gameObject());
        go->AddComponent<engine::Image>();
        auto* u = go->AddComponent<FoodUnit>();
        u->exFoodName = food;
        return u;
    };
    FoodUnit* bun = slot("bun", "Bun");
    FoodUnit* patty = slot("patty", "Patty");
    auto* ext = patty->gameObject()->AddComponent<FoodUnitExtension>();
    auto* extra = engine::GameObject::Create("extra", patty->gameObject())->AddComponent<engine::Image>();
    ext->target = engine::Ref<engine::Image>(extra);
    ext->levelSps = {k.db.LoadSprite("food"), nullptr};
    // The slots were added after Load, so the plate is initialised again to take them in; this
    // also hides them until their ingredient arrives.
    plate->InitMechine(0, false);
    EXPECT_FALSE(bun->gameObject()->activeSelf());
    EXPECT_FALSE(patty->gameObject()->activeSelf());

    k.Sel("BunBasket")->OnClick();
    EXPECT_TRUE(bun->gameObject()->activeSelf());
    EXPECT_FALSE(patty->gameObject()->activeSelf());
    k.Plates()->OnGetFood(nullptr, 1, k.Food("Patty"), nullptr);
    EXPECT_TRUE(patty->gameObject()->activeSelf());
    // levelSps is indexed by level: entry 1 is null, which hides the extra picture, while entry 0
    // holds a sprite and shows it.
    EXPECT_FALSE(extra->gameObject()->activeSelf());  // no extra picture at level 1
    ext->SetFood(0);
    EXPECT_TRUE(extra->gameObject()->activeSelf());
    EXPECT_EQ(extra->sprite, ext->levelSps[0]);

    plate->OnDrop();
    EXPECT_FALSE(bun->gameObject()->activeSelf());
    // activeSelf ignores the parent, so this proves that the extra picture was switched off
    // itself, not just hidden along with the patty.
    EXPECT_FALSE(extra->gameObject()->activeSelf());
}

}  // namespace
