#pragma once
// How a tier's orders are worked out, apart from the customers that carry them: pure functions
// over a pool of dish indices and a random draw, so the rules can be read and tested alone.
// CustomerMgr owns the pools and calls these with the record's random stream.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct DishInfo;

namespace orders {

using Order = std::vector<int>;
// A whole number in [min, max], both included.
using Draw = std::function<int(int min, int max)>;

// The fixed first orders of a guided level's first tier and how many customers they stand for.
struct Fixed {
    std::vector<Order> orders;
    int skip = 0;
};
Fixed TutorialOrders(int currentLevel, int partIndex);

// Every dish of the tier as often as it is counted; dishes the restaurant lacks are left out.
std::vector<int> DishPool(const std::vector<DishInfo>& dishes, size_t dishCount);

// Moves pool[index] to the end of `into`.
void TakeOut(std::vector<int>& pool, int index, Order& into);

// A random order holding `limit` entries or fewer, as drawing indices until one fits would give;
// -1 when none fits.
int RandomOrderBelow(const std::vector<Order>& orders, size_t limit, const Draw& draw);

// An order index for a leftover dish: the first try from `skip` on, later ones anywhere; -1 when
// every order already holds three entries.
int OrderForLeftover(const std::vector<Order>& orders, int skip, const Draw& draw);

// The orders of a tier with a customer count: the fixed ones first (their dishes taken from the
// pool), then one dish per customer, then the leftovers spread over orders of fewer than three.
// The pool is used up; `dropped` is set to how many dishes found no room.
std::vector<Order> CustomerOrders(std::vector<int>& pool, int customerCount, const Fixed& fixed,
                                  const Draw& draw, size_t& dropped);

// The orders of a timed tier: (2 × time limit − 10) / 7 of them, three dishes each when the pool
// is large, else one each with the rest spread; a small pool is refilled as it runs out.
std::vector<Order> TimerOrders(std::vector<int>& pool, int timeLimit,
                               const std::function<std::vector<int>()>& refill, const Draw& draw);

}  // namespace orders
