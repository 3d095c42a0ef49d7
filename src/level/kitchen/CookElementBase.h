#pragma once
#include "engine/Component.h"

class CookMechine;

// Draws the food on a cooking machine; the machine calls these hooks as its states change.
class CookElementBase : public engine::Component {
public:
    CookMechine* _mechine = nullptr;

    virtual void SetMechine(CookMechine* mechine) { _mechine = mechine; }
    virtual void OnLocked() {}
    virtual void OnIdle() {}
    virtual void OnCook() {}
    virtual void OnComplete() {}
    virtual void OnOvercooked() {}
    virtual void OnSetUltraCooker(bool isUltraCooker);
    virtual void RefreUltraCookerView(bool) {}
    const char* TypeName() const override { return "CookElementBase"; }
};
