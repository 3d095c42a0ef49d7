#pragma once
#include "engine/Component.h"

class DrinkMechine;

// Draws the cup on a drink machine; the machine calls these hooks as its states change.
class DrinkElementBase : public engine::Component {
public:
    DrinkMechine* _mechine = nullptr;

    virtual void SetMechine(DrinkMechine* drinkMechine) { _mechine = drinkMechine; }
    virtual void OnLocked() {}
    virtual void OnIdle() {}
    virtual void OnCook() {}
    virtual void OnComplete() {}
    const char* TypeName() const override { return "DrinkElementBase"; }
};
