#pragma once
#include "level/foods/DoughMechine.h"

// A rusk oven: looks and behaves as the dough oven, with its own art.
class RuskMechine : public DoughMechine {
public:
    const char* TypeName() const override { return "RuskMechine"; }
};
