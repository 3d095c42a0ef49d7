#pragma once
#include "level/foods/CokeElement.h"

// A soda fountain that also draws its counter: the counter takes the machine's picture and
// places the usable fountains.
class BearElement : public CokeElement {
public:
    void SetMechine(DrinkMechine* drinkMechine) override;
    const char* TypeName() const override { return "BearElement"; }
};
