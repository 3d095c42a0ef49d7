/*
 * Declares a cooking machine and the states it moves through. The states keep a plain pointer to
 * their machine and work on its bar, flags and element, so the machine has to outlive them. Their
 * clocks are their own and start again on entry.
 */
#pragma once
#include "MyFramework/FSMState.h"
#include "level/kitchen/CookElementBase.h"
#include "level/kitchen/MechineBase.h"

// A grill, fryer or pan: cooks one ingredient for CookTime, holds it, burns it after CompleteTime.
class CookMechine : public MechineBase {
public:
    // Found on the machine's own object by InitMechine and not owned; may be null, so callers test
    // it.
    CookElementBase* CookElement = nullptr;

    void InitMechine(int level, int cookTime, bool isLocked) override;
    void FillCompletedProgress() override;
    void SetUltraCooker(bool isUltraCooker) override;
    void RefreUltraCooker(bool isUltraCooker) override;
    void SetInstantCook(bool isInstantCook) override;
    const char* TypeName() const override { return "CookMechine"; }
};

class CookLocked : public FSMState {
public:
    CookLocked(FSMSystem* fsm, CookMechine* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;

private:
    CookMechine* m_;
};

class CookIdle : public FSMState {
public:
    CookIdle(FSMSystem* fsm, CookMechine* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;

private:
    CookMechine* m_;
};

// cookTime is copied when the state is built, so CookTime must be set by then and a later change
// does not reach this state.
class CookMake : public FSMState {
public:
    CookMake(FSMSystem* fsm, CookMechine* m) : FSMState(fsm), m_(m), cookTime(float(m->CookTime)) {}
    void OnEnter() override;
    void OnCheck() override;
    float CurrentTime() const { return currentTime; }

private:
    CookMechine* m_;
    float cookTime;
    float currentTime = 0;
};

// Holds cooked food until its burn time, also copied at construction, runs out. The last fifth of
// that time is marked by a pulse.
class CookComplete : public FSMState {
public:
    CookComplete(FSMSystem* fsm, CookMechine* m) : FSMState(fsm), m_(m), time(float(m->CompleteTime)) {}
    void OnEnter() override;
    void OnCheck() override;
    void OnExit() override;
    float CurrentTime() const { return currentTime; }
    bool Pulsing() const { return pulsing; }

private:
    void StartPulse();
    void StopPulse();
    CookMechine* m_;
    engine::tween::SequenceHandle waveAnim;
    float time;
    float currentTime = 0;
    // Set even when there is no bar to animate, so the warning is still tracked.
    bool pulsing = false;
    // The bar's rest size, taken from the machine on entry; pop and pulse both return to it.
    float scale = 1;
};

class OvercookedState : public FSMState {
public:
    OvercookedState(FSMSystem* fsm, CookMechine* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;
    void OnExit() override;

private:
    CookMechine* m_;
};
