#pragma once
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "state/config/RewardType.h"

// A table of rewards, kind -> amount, kept in the order the kinds were first put in: the order in
// which the reward popup lays out, grants and animates them.
class RewardTable {
public:
    using Entry = std::pair<RewardType, int32_t>;

    RewardTable() = default;
    // A kind given twice keeps its first place and its last amount.
    RewardTable(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    // table[kind] = amount.
    void Set(RewardType kind, int32_t amount) {
        for (Entry& e : entries_)
            if (e.first == kind) {
                e.second = amount;
                return;
            }
        entries_.emplace_back(kind, amount);
    }
    // Adds to the kind's amount (a new kind goes last).
    void Add(RewardType kind, int32_t amount) {
        for (Entry& e : entries_)
            if (e.first == kind) {
                e.second += amount;
                return;
            }
        entries_.emplace_back(kind, amount);
    }
    bool Contains(RewardType kind) const {
        for (const Entry& e : entries_)
            if (e.first == kind) return true;
        return false;
    }
    // 0 for a kind the table does not hold.
    int32_t Get(RewardType kind) const {
        for (const Entry& e : entries_)
            if (e.first == kind) return e.second;
        return 0;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const RewardTable&) const = default;

private:
    std::vector<Entry> entries_;
};

// The kind's name as the enumeration spells it ("Diamond", "InifLife"): the reward icons are named
// so. Null for a value outside the enumeration.
inline const char* RewardTypeName(RewardType kind) {
    static constexpr const char* kNames[] = {"Diamond",
                                             "Coin",
                                             "Candy",
                                             "Cake",
                                             "DoublePrice",
                                             "ComboTwister",
                                             "ExtraChance",
                                             "MoreTime",
                                             "MoreCustomer",
                                             "InifLife",
                                             "InstantCook",
                                             "UltraCooker",
                                             "Energy",
                                             "UltraCooker_Limit",
                                             "InstantCook_Limit",
                                             "DoublePrice_Limit",
                                             "ComboTwister_Limit",
                                             "Candy_Limit",
                                             "AutoFeed"};
    const int i = static_cast<int>(kind);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : nullptr;
}
