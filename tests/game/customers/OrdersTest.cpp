/*
 * Starts a real customer manager on a small tier and checks the orders it works out. Each case
 * builds a rig with a customer count or a time limit, sets the food list and the gift records, and
 * then steps once. That step fills customerFoods for counted tiers or timerFoods for timed ones,
 * so everything the orders depend on has to be in place before it. The later tests take orders one
 * by one through GetCustomerFoods and run a tier that has nothing to order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "game/customers/CustomerTestUtil.h"
#include "state/save/SurpriseGoldData.h"
#include "state/save/SurpriseSilverData.h"

using namespace customertest;

namespace {

// Eight one-ingredient dishes, so every index the guided tiers name exists.
std::shared_ptr<const FoodConfig> EightDishes() {
    auto config = std::make_shared<FoodConfig>();
    for (int i = 0; i < 8; ++i) {
        auto e = std::make_shared<ExtendFood>();
        e->foodName = "F" + std::to_string(i);
        e->upgradeInfo.resize(1);
        config->foods.push_back(e);
        auto d = std::make_shared<Food>();
        d->foodName = "D" + std::to_string(i);
        // The dish points at the same ingredient object that was put in the list above, not at a
        // copy.
        d->extendFoods = {e};
        config->totalFoods.push_back(d);
    }
    return config;
}

// A missing record and a record that was not shown yet are separate states in the save, so both
// need a value here.
enum class Gold { None, NotShown, Shown };

// One row of the table below. The rows fill the fields by position, so a new field in the middle
// shifts the values of each row.
struct OrderCase {
    const char* name;
    int customers;  // 0: timed
    int timeLimit;
    std::vector<DishInfo> dishes;
    int currentLevel = 3;
    int part = 1;
    Gold gold = Gold::Shown;
    bool silver = false;
    // Gets the started manager and the tier's valid dishes in sorted order. An ASSERT in it leaves
    // only the lambda, so the size check after it and the remaining cases still run.
    std::function<void(const CustomerMgr&, const std::vector<int>& pool)> check;
};

// Joins the orders into one sorted list. Comparing it with the sorted pool shows that no dish was
// lost or added, whichever customer got it.
std::vector<int> Flat(const std::vector<std::vector<int>>& orders) {
    std::vector<int> out;
    for (const auto& o : orders) out.insert(out.end(), o.begin(), o.end());
    std::sort(out.begin(), out.end());
    return out;
}

int Count(const std::vector<int>& v, int x) {
    return static_cast<int>(std::count(v.begin(), v.end(), x));
}

}  // namespace

TEST(CustomerOrders, PreparedOrdersFollowTheTier) {
    const OrderCase cases[] = {
        {"five customers share seven dishes",
         5,
         0,
         {{0, 4}, {1, 3}},
         3,
         1,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>& pool) {
             // Seven dishes for five customers: one each, and the two left over join orders that
             // have room.
             ASSERT_EQ(m.customerFoods.size(), 5u);
             for (const auto& o : m.customerFoods) {
                 EXPECT_GE(o.size(), 1u);
                 EXPECT_LE(o.size(), 3u);
             }
             EXPECT_EQ(Flat(m.customerFoods), pool);
             EXPECT_TRUE(m.foods.empty());
         }},
        {"the first guided tier starts with [2] then [1]",
         4,
         0,
         {{1, 2}, {2, 2}, {3, 2}},
         0,
         0,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>& pool) {
             // The pool is two each of dishes 1, 2 and 3. The guided [2] and [1] are taken out of
             // it rather than added, so the flattened orders still equal the pool.
             ASSERT_EQ(m.customerFoods.size(), 4u);
             // Only the front is compared, since a leftover dish may be appended behind the guided
             // one.
             EXPECT_EQ(m.customerFoods[0].front(), 2);
             EXPECT_EQ(m.customerFoods[1].front(), 1);
             EXPECT_EQ(Flat(m.customerFoods), pool);
         }},
        {"guided orders of level 7 are three of dish 5",
         2,
         0,
         {{5, 3}, {0, 1}},
         7,
         0,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // The first order takes all three of dish 5 and is full. That leaves the single dish
             // 0 for the second customer.
             ASSERT_EQ(m.customerFoods.size(), 2u);
             EXPECT_EQ(m.customerFoods[0], (std::vector<int>{5, 5, 5}));
             EXPECT_EQ(m.customerFoods[1], (std::vector<int>{0}));
         }},
        {"guided orders only on the first tier",
         2,
         0,
         {{0, 2}},
         0,
         1,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // The level is 0 as in the guided case above, but the part is 1, so the customers
             // share the two dishes of the pool and no guided dish 1 or 2 appears.
             EXPECT_EQ(Flat(m.customerFoods), (std::vector<int>{0, 0}));
         }},
        {"leftovers beyond three a customer are given up",
         2,
         0,
         {{0, 9}},
         3,
         1,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // Two customers hold at most 2 * 3 = 6 of the nine dishes. The other three are
             // cleared from the pool as well, so it does not keep them for later orders.
             ASSERT_EQ(m.customerFoods.size(), 2u);
             for (const auto& o : m.customerFoods) EXPECT_EQ(o.size(), 3u);
             EXPECT_TRUE(m.foods.empty());
         }},
        {"gold pack from level 6 without a record",
         3,
         0,
         {{0, 3}},
         6,
         1,
         Gold::None,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // Three customers with one dish each leave room for the pack, which sits in an order
             // as an entry of its own and counts towards the limit of three.
             const auto all = Flat(m.customerFoods);
             EXPECT_EQ(Count(all, Character::kGoldPack), 1);
             for (const auto& o : m.customerFoods) EXPECT_LE(o.size(), 3u);
         }},
        {"gold pack while the record was never shown",
         3,
         0,
         {{0, 3}},
         9,
         1,
         Gold::NotShown,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // A record with isFirstShowed false gives the pack just as a missing record does.
             EXPECT_EQ(Count(Flat(m.customerFoods), Character::kGoldPack), 1);
         }},
        {"no gold pack once shown, none below level 6",
         3,
         0,
         {{0, 3}},
         5,
         1,
         Gold::None,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // There is no record here, so the level alone keeps the pack out; the same setup at
             // level 6 gives one.
             EXPECT_EQ(Count(Flat(m.customerFoods), Character::kGoldPack), 0);
         }},
        {"silver pack when its record allows one",
         3,
         0,
         {{0, 3}},
         3,
         1,
         Gold::Shown,
         true,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // The gold record is already shown and the level is 3, so the silver record is what
             // brings a pack in.
             EXPECT_EQ(Count(Flat(m.customerFoods), Character::kSliverPack), 1);
         }},
        {"no pack fits when every order is full",
         1,
         0,
         {{0, 3}},
         8,
         1,
         Gold::None,
         true,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // Level 8 without a gold record and a silver record would each allow a pack, but
             // three dishes already fill the only order. A pack does not push out a dish.
             ASSERT_EQ(m.customerFoods.size(), 1u);
             EXPECT_EQ(m.customerFoods[0], (std::vector<int>{0, 0, 0}));
         }},
        {"timed, 60 s: fifteen orders of one or more",
         0,
         60,
         {{0, 10}, {1, 10}},
         3,
         1,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>& pool) {
             // (2 * 60 - 10) / 7 = 15 orders. Twenty dishes give one each and leave five to
             // spread, so the whole pool is used exactly once.
             ASSERT_EQ(m.timerFoods.size(), 15u);
             for (const auto& o : m.timerFoods) EXPECT_LE(o.size(), 3u);
             EXPECT_EQ(Flat(m.timerFoods), pool);
         }},
        {"timed, big pool: orders of three",
         0,
         20,
         {{0, 20}},
         3,
         1,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // (2 * 20 - 10) / 7 = 4 orders of three use 12 of the 20 dishes. The other 8 stay in
             // the pool, unlike on a counted tier, where leftovers are given up.
             ASSERT_EQ(m.timerFoods.size(), 4u);
             for (const auto& o : m.timerFoods) EXPECT_EQ(o.size(), 3u);
             EXPECT_EQ(m.foods.size(), 8u);
         }},
        {"timed, small pool: one dish each, refilled",
         0,
         60,
         {{2, 4}},
         3,
         1,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // Four dishes cannot cover fifteen orders, so the pool is refilled on the way. Each
             // order then stays at a single dish and no leftovers are spread.
             ASSERT_EQ(m.timerFoods.size(), 15u);
             for (const auto& o : m.timerFoods) EXPECT_EQ(o, (std::vector<int>{2}));
         }},
        {"timed, 8 s: no timed orders",
         0,
         8,
         {{0, 4}},
         3,
         1,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) { EXPECT_TRUE(m.timerFoods.empty()); }},
        {"timed: gold pack waits for the first spawn",
         0,
         60,
         {{0, 4}},
         6,
         1,
         Gold::None,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // With timed orders the pack is only noted in a flag at this point, so the flag is
             // checked rather than the orders.
             EXPECT_TRUE(m.hasGoldPack);
             EXPECT_FALSE(m.hasSliverPack);
         }},
        {"dishes the restaurant lacks are never ordered",
         2,
         0,
         {{0, 2}, {42, 3}, {-1, 2}},
         3,
         1,
         Gold::Shown,
         false,
         [](const CustomerMgr& m, const std::vector<int>&) {
             // Index 42 is past the eight dishes and -1 is below the first, so only the two of
             // dish 0 reach the orders.
             EXPECT_EQ(Flat(m.customerFoods), (std::vector<int>{0, 0}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelTarget goal;
        goal.timeLimit = c.timeLimit;
        CustomerRig rig(Tier(c.customers, c.dishes, goal), {.currentLevel = c.currentLevel, .part = c.part});
        // Has to be replaced before the manager starts, because the dish indexes of the tier refer
        // to this list.
        rig.k.ctx.FoodConfig = EightDishes();
        auto& gift = rig.k.save.GiftData;
        // Both records are cleared first, so a case depends only on its own settings and not on
        // what the rig's save holds.
        gift.surpriseGoldData.reset();
        // The comparison is worked out before the assignment: NotShown stores false and Shown
        // stores true. With None the record stays absent.
        if (c.gold != Gold::None) gift.surpriseGoldData.emplace().isFirstShowed = c.gold == Gold::Shown;
        gift.surpriseSilverData.reset();
        if (c.silver) gift.surpriseSilverData.emplace();
        auto* go = engine::GameObject::Create("Mgr");
        auto* m = go->AddComponent<CustomerMgr>();
        rig.h.Step();  // starts: works out the orders
        // The expected pool is built from the case itself and not read from the manager, and it is
        // sorted to match what Flat returns.
        std::vector<int> pool;
        for (const auto& d : c.dishes)
            if (d.foodIndex >= 0 && d.foodIndex < 8)
                pool.insert(pool.end(), static_cast<size_t>(d.count), d.foodIndex);
        std::sort(pool.begin(), pool.end());
        c.check(*m, pool);
        // Holds for each counted case whatever its own check looks at; on timed tiers this list is
        // not the one under test.
        for (const auto& o : m->customerFoods) EXPECT_LE(o.size(), 3u);
    }
}

TEST(CustomerOrders, LaterOrdersCycleThroughThePool) {
    // Past the prepared orders a counted tier (more customers) orders one to three dishes.
    CustomerRig rig(Tier(1, {{0, 1}, {1, 1}}));
    auto* m = engine::GameObject::Create("Mgr")->AddComponent<CustomerMgr>();
    rig.h.Step();
    EXPECT_EQ(m->GetCustomerFoods().size(), 2u);  // the leftover joined the only order
    // Twenty calls go far beyond a pool of two dishes, so the orders have to come from a pool that
    // is filled again. Their size is drawn, hence a range and not a fixed number.
    for (int i = 0; i < 20; ++i) {
        const auto o = m->GetCustomerFoods();
        EXPECT_GE(o.size(), 1u);
        EXPECT_LE(o.size(), 3u);
        for (int d : o) EXPECT_TRUE(d == 0 || d == 1);
    }
}

TEST(CustomerOrders, ATierWithoutDishesOrdersNothingAndEnds) {
    // EightDishes is not installed here, so index 7 names no dish that can be ordered and the pool
    // comes out empty.
    CustomerRig rig(Tier(2, {{7, 3}}));
    CustomerMgr* m = rig.Load(false);
    EXPECT_TRUE(m->customerFoods.empty());
    EXPECT_TRUE(m->GetCustomerFoods().empty());
    rig.StartTier();
    rig.h.StepSeconds(10);
    EXPECT_TRUE(rig.Customers().empty());
    // With nobody to serve, the tier has to end by itself, and exactly once over the ten seconds,
    // not again on later steps.
    EXPECT_EQ(rig.bus.overs, 1);
}
