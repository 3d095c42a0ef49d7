#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"

class FSMSystem;

// Base of every state. Concrete states keep references to their owner component as they need.
class FSMState {
public:
    explicit FSMState(FSMSystem* fsm);
    virtual ~FSMState() = default;
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    virtual void OnEnter() {}
    virtual void OnAction() {}
    // Runs after OnAction in every update; tests the conditions to leave.
    virtual void OnCheck() {}
    virtual void OnExit() {}

protected:
    FSMSystem* m_fsm;
    engine::Ref<engine::GameObject> go;
};
