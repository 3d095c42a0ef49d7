#pragma once
#include <memory>

#include "MyFramework/FSMState.h"
#include "level/kitchen/DrinkElementBase.h"
#include "level/kitchen/MechineBase.h"

// A coffee machine, juice press or tap: brews one drink in CookTime of frame time and serves it
// straight to the customers (SEND_FOOD_TO_CUSTOMER with FSMSystem*, shared_ptr<const Food>,
// GameObject* fly picture). After its first idle it refills itself whenever it turns idle.
class DrinkMechine : public MechineBase {
public:
    DrinkElementBase* DrinkElement = nullptr;
    bool isStartGame = false;

    void InitMechine(int level, int cookTime, bool isLocked) override;
    void OnDeliverFood() override;
    void SetInstantCook(bool isInstantCook) override;
    const char* TypeName() const override { return "DrinkMechine"; }
};

class DrinkLocked : public FSMState {
public:
    DrinkLocked(FSMSystem* fsm, DrinkMechine* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;

private:
    DrinkMechine* m_;
};

class DrinkIdle : public FSMState {
public:
    DrinkIdle(FSMSystem* fsm, DrinkMechine* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;

private:
    DrinkMechine* m_;
};

class DrinkCook : public FSMState {
public:
    DrinkCook(FSMSystem* fsm, DrinkMechine* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;
    void OnCheck() override;

private:
    DrinkMechine* m_;
    float currTime = 0;
};

class DrinkComplete : public FSMState {
public:
    DrinkComplete(FSMSystem* fsm, DrinkMechine* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;

private:
    DrinkMechine* m_;
};
