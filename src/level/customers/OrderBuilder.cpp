/*
 * Turns a pool of dish indices into customers' orders. DishPool fills the pool, and CustomerOrders
 * or TimerOrders moves dishes out of it through TakeOut, so a dish lands in one order only.
 * Leftovers go to orders of at most two entries, which keeps these at three or fewer. Choices come
 * from the caller's draw, so the sequence of draws is part of the result.
 */
#include "level/customers/OrderBuilder.h"

#include <algorithm>

#include "state/config/MapConfig.h"

namespace orders {

Fixed TutorialOrders(int currentLevel, int partIndex) {
    if (partIndex != 0) return {};
    switch (currentLevel) {
        case 0:
            return {{{2}, {1}}, 2};
        case 1:
            return {{{0, 1, 2}}, 1};
        case 2:
            return {{{3}}, 1};
        case 4:
            return {{{4}}, 1};
        case 7:
            return {{{5, 5, 5}}, 1};
        case 12:
            return {{{2, 2, 2}}, 1};
        default:
            return {};
    }
}

std::vector<int> DishPool(const std::vector<DishInfo>& dishes, size_t dishCount) {
    std::vector<int> pool;
    for (const DishInfo& d : dishes) {
        // A dish the restaurant does not have cannot be ordered (the content check refuses it).
        if (d.foodIndex < 0 || static_cast<size_t>(d.foodIndex) >= dishCount) continue;
        // The pool repeats an index once per portion, so a dish counted three times is three times
        // as likely to be drawn as one counted once.
        for (int i = 0; i < d.count; ++i) pool.push_back(d.foodIndex);
    }
    return pool;
}

void TakeOut(std::vector<int>& pool, int index, Order& into) {
    into.push_back(pool[static_cast<size_t>(index)]);
    pool.erase(pool.begin() + index);
}

int RandomOrderBelow(const std::vector<Order>& orders, size_t limit, const Draw& draw) {
    // Collecting the fitting indices first needs a single draw and cannot loop forever when
    // nothing fits.
    std::vector<int> fit;
    for (size_t i = 0; i < orders.size(); ++i)
        if (orders[i].size() <= limit) fit.push_back(static_cast<int>(i));
    if (fit.empty()) return -1;
    return fit[static_cast<size_t>(draw(0, static_cast<int>(fit.size()) - 1))];
}

int OrderForLeftover(const std::vector<Order>& orders, int skip, const Draw& draw) {
    const int n = static_cast<int>(orders.size());
    if (n == 0) return -1;
    // The lower bound is clamped to the last order: skip 2 with five orders draws from 2 to 4,
    // while skip 1 with one order draws from 0 to 0.
    const int first = draw(std::min(std::max(skip, 0), n - 1), n - 1);
    if (orders[static_cast<size_t>(first)].size() <= 2) return first;
    return RandomOrderBelow(orders, 2, draw);
}

namespace {
int AnyIndex(const std::vector<int>& pool, const Draw& draw) {
    return draw(0, static_cast<int>(pool.size()) - 1);
}
}  // namespace

std::vector<Order> CustomerOrders(std::vector<int>& pool, int customerCount, const Fixed& fixed,
                                  const Draw& draw, size_t& dropped) {
    dropped = 0;
    std::vector<Order> out;
    for (const Order& order : fixed.orders) {
        for (int dish : order) {
            auto it = std::find(pool.begin(), pool.end(), dish);
            // Removes one portion, not every equal entry. A dish missing from the pool still stays
            // in the fixed order.
            if (it != pool.end()) pool.erase(it);
        }
        out.push_back(order);
    }
    // Fixed orders count as customers already served: with skip 2 and a count of 5, up to three
    // random orders follow, fewer if the pool runs out.
    for (int i = fixed.skip; i < customerCount && !pool.empty(); ++i) {
        Order order;
        TakeOut(pool, AnyIndex(pool, draw), order);
        out.push_back(std::move(order));
    }
    while (!pool.empty()) {
        const int dish = AnyIndex(pool, draw);
        const int at = OrderForLeftover(out, fixed.skip, draw);
        if (at < 0) {
            // The count must be taken before the pool is cleared.
            dropped = pool.size();
            pool.clear();
            break;
        }
        TakeOut(pool, dish, out[static_cast<size_t>(at)]);
    }
    return out;
}

std::vector<Order> TimerOrders(std::vector<int>& pool, int timeLimit,
                               const std::function<std::vector<int>()>& refill, const Draw& draw) {
    std::vector<Order> out;
    // Integer division rounds down: a limit of 60 gives 110 / 7 = 15 orders, and a limit of 8
    // gives 6 / 7 = 0, so none.
    const int n = (2 * timeLimit - 10) / 7;
    if (n <= 0 || pool.empty()) return out;
    const int size = static_cast<int>(pool.size());
    // With n = 15 this needs at least 46 dishes; what is not drawn stays in the pool.
    if (3 * n < size) {
        for (int i = 0; i < n; ++i) {
            Order order;
            for (int k = 0; k < 3; ++k) TakeOut(pool, AnyIndex(pool, draw), order);
            out.push_back(std::move(order));
        }
        return out;
    }
    if (size >= n) {
        for (int i = 0; i < n; ++i) {
            Order order;
            TakeOut(pool, AnyIndex(pool, draw), order);
            out.push_back(std::move(order));
        }
        // At most 3 * n dishes reached this branch, so the leftovers fit into the n orders.
        while (!pool.empty()) {
            const int dish = AnyIndex(pool, draw);
            const int at = RandomOrderBelow(out, 2, draw);
            if (at < 0) {
                pool.clear();
                break;
            }
            TakeOut(pool, dish, out[static_cast<size_t>(at)]);
        }
        return out;
    }
    for (int i = 0; i < n; ++i) {
        // AnyIndex needs a non-empty pool, so the refill comes before the draw.
        if (pool.empty()) pool = refill();
        Order order;
        TakeOut(pool, AnyIndex(pool, draw), order);
        out.push_back(std::move(order));
    }
    return out;
}

}  // namespace orders
