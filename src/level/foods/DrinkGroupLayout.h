#pragma once
#include <array>

#include "engine/Math.h"
#include "level/foods/ElementLook.h"

class DrinkMechine;
class MechineMgr;

// The machine group a drink machine stands in: the MechineMgr on the parent of its object, whose
// image is the group's picture. Drink elements that draw the whole line (a counter with two or
// three taps) choose that picture and place the usable machines side by side.
class DrinkGroupLayout {
public:
    // Anchored positions by how many machines the line's level makes usable: `one` for the
    // machine at index 2, `two` for indices 2 and 1, `three` for indices 2, 1 and 0.
    struct Positions {
        engine::Vector2 one;
        std::array<engine::Vector2, 2> two;
        std::array<engine::Vector2, 3> three;
    };

    static MechineMgr* GroupOf(const DrinkMechine* mechine);
    // The count of the line's entry at the machine's level, or -1 when the group has no line.
    static int UsableCount(const DrinkMechine* mechine);
    static void SetPicture(const DrinkMechine* mechine, const elementlook::Sprites& sprites,
                           bool nativeSize = false);
    // Gives the same result for every machine of the group, so each may run it as it is set up.
    static void Place(const DrinkMechine* mechine, const Positions& positions);
};
