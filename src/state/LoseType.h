#pragma once

// The kinds of second chance after a lost tier.
enum class LoseType {
    MoreTime = 0,
    MoreCustomer = 1,
    MoreChance = 2,
};
