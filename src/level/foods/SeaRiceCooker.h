#pragma once
#include "level/foods/NoddleCooker.h"

// A seafood rice pot: behaves as the noodle pot, with its own art.
class SeaRiceCooker : public NoddleCooker {
public:
    const char* TypeName() const override { return "SeaRiceCooker"; }
};
