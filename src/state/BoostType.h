#pragma once

// Boosts and second chances. The first five are chosen before a level, Cake and Candy are used
// during it, the last three are offered after a lost tier. Values are saved and reported.
enum class BoostType {
    UltraCooker = 0,
    InstantCook = 1,
    DoublePrice = 2,
    ComboTwist = 3,
    AutoFeed = 4,
    Cake = 5,
    Candy = 6,
    MoreCustomer = 7,
    MoreTime = 8,
    ExtraChance = 9,
};
