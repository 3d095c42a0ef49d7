#pragma once

// The kinds of reward, granted as amounts per kind. The timed kinds and infinite energy count
// minutes. Values are part of the configuration files.
enum class RewardType {
    Diamond = 0,
    Coin = 1,
    Candy = 2,
    Cake = 3,
    DoublePrice = 4,
    ComboTwister = 5,
    ExtraChance = 6,
    MoreTime = 7,
    MoreCustomer = 8,
    InifLife = 9,
    InstantCook = 10,
    UltraCooker = 11,
    Energy = 12,
    UltraCooker_Limit = 13,
    InstantCook_Limit = 14,
    DoublePrice_Limit = 15,
    ComboTwister_Limit = 16,
    Candy_Limit = 17,
    AutoFeed = 18,
};
