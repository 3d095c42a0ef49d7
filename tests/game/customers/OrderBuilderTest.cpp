// The order rules alone, with draws that are easy to follow.
#include <gtest/gtest.h>

#include "level/customers/OrderBuilder.h"
#include "state/config/MapConfig.h"

namespace {

using orders::Order;

// Always the lowest index allowed: the pool is used front to back, orders filled first to last.
int Lowest(int min, int) {
    return min;
}

// Sums the order sizes, so a timer case can check the total handed out without fixing which order
// holds what.
size_t Dishes(const std::vector<Order>& all) {
    size_t n = 0;
    for (const Order& o : all) n += o.size();
    return n;
}

TEST(OrderBuilder, DishPoolCountsEachDishAndSkipsUnknownOnes) {
    // Each entry is a dish index and its count, and the second argument limits the index. With a
    // limit of 2, dish 0 goes in twice and dish 1 once, while 5 and -1 fall outside 0 to 1 and add
    // nothing.
    const std::vector<DishInfo> dishes{{0, 2}, {5, 1}, {-1, 3}, {1, 1}};
    EXPECT_EQ(orders::DishPool(dishes, 2), (std::vector<int>{0, 0, 1}));
}

TEST(OrderBuilder, CustomerOrdersSpreadLeftoversUpToThreeEach) {
    struct Case {
        const char* name;
        std::vector<int> pool;
        int customers;
        orders::Fixed fixed;
        std::vector<Order> want;
        size_t dropped;
    };
    // With five dishes for two customers, one each gives {0} and {1}. Dishes 2 and 3 then fill the
    // first order to three, and 4 has to go to the second.
    const Case cases[] = {
        {"one dish each", {0, 1, 2}, 3, {}, {{0}, {1}, {2}}, 0},
        {"leftovers fill the first orders", {0, 1, 2, 3, 4}, 2, {}, {{0, 2, 3}, {1, 4}}, 0},
        {"no room left: dropped", {0, 0, 0, 0, 0, 0, 0}, 2, {}, {{0, 0, 0}, {0, 0, 0}}, 1},
        {"fixed orders take their dishes from the pool",
         {2, 1, 0, 0},
         3,
         {{{2}, {1}}, 2},
         {{2}, {1}, {0, 0}},
         0},
    };
    for (const Case& c : cases) {
        std::vector<int> pool = c.pool;
        // No case expects 99, so the check below fails unless the call writes the count itself,
        // even when it is zero.
        size_t dropped = 99;
        EXPECT_EQ(orders::CustomerOrders(pool, c.customers, c.fixed, Lowest, dropped), c.want) << c.name;
        EXPECT_EQ(dropped, c.dropped) << c.name;
        EXPECT_TRUE(pool.empty()) << c.name;
    }
}

TEST(OrderBuilder, TimerOrdersByTimeLimitAndPoolSize) {
    struct Case {
        const char* name;
        int poolSize;
        int timeLimit;  // (2 * limit - 10) / 7 orders
        size_t orders;
        size_t dishes;
        bool refilled;
    };
    // A limit of 19 gives (38 - 10) / 7 = 4 orders, and a limit of 8 gives 6 / 7 = 0. Four orders
    // take 12 of 20 dishes at three each; with 6 dishes they get one each and the other two are
    // spread.
    const Case cases[] = {
        {"too short for any order", 10, 8, 0, 0, false},
        {"large pool: three dishes each", 20, 19, 4, 12, false},
        {"mid pool: one each, the rest spread", 6, 19, 4, 6, false},
        {"small pool refilled as it runs out", 2, 40, 10, 10, true},
    };
    for (const Case& c : cases) {
        // Each dish is the same, because these cases compare only sizes and counts.
        std::vector<int> pool(static_cast<size_t>(c.poolSize), 7);
        int refills = 0;
        const auto refill = [&] {
            ++refills;
            return std::vector<int>(static_cast<size_t>(c.poolSize), 7);
        };
        const std::vector<Order> got = orders::TimerOrders(pool, c.timeLimit, refill, Lowest);
        EXPECT_EQ(got.size(), c.orders) << c.name;
        EXPECT_EQ(Dishes(got), c.dishes) << c.name;
        for (const Order& o : got) EXPECT_LE(o.size(), 3u) << c.name;
        EXPECT_EQ(refills > 0, c.refilled) << c.name;
    }
}

TEST(OrderBuilder, LeftoverGoesAnywhereOnceTheFirstTryIsFull) {
    const std::vector<Order> all{{1}, {1, 1, 1}, {1, 1, 1}};
    // The first draw lands from `skip` on, on a full order; the next one picks among those with room.
    int draws = 0;
    const auto draw = [&](int min, int max) {
        ++draws;
        return draws == 1 ? max : min;
    };
    // The first draw returns its upper bound, and from index 1 on each order is full. The second
    // draw then picks the lowest order with room, which is 0, even though it lies before `skip`.
    EXPECT_EQ(orders::OrderForLeftover(all, 1, draw), 0);
    EXPECT_EQ(orders::OrderForLeftover({}, 0, Lowest), -1);
    // The only order holds three dishes, so none is below 2 and the result is -1.
    EXPECT_EQ(orders::RandomOrderBelow({{1, 1, 1}}, 2, Lowest), -1);
}

}  // namespace
