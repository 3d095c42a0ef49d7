#pragma once

// The goal kind of a tier, handed to every customer.
enum class TargetType : int { GetCoins = 0, GetDishes = 1, GetLikes = 2 };
