/*
 * Declares the states of a customer's state machine: OnEnter sets up a phase, OnCheck decides
 * whether a waiting mood should change, and OnExit closes the walk-in.
 */
#pragma once
#include "MyFramework/FSMState.h"

class Character;

// The customer's states; each keeps the customer that owns its state machine.
class CharacterState : public FSMState {
public:
    CharacterState(FSMSystem* fsm, Character* c) : FSMState(fsm), _character(c) {}

protected:
    // Not owned: the customer holds the state machine through a unique_ptr, so the pointer must
    // stay valid for as long as the states run.
    Character* _character;
};

class RunInState : public CharacterState {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
    void OnExit() override;
};

class WaitHappyState : public CharacterState {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
    void OnCheck() override;
};

class WaitNormalState : public CharacterState {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
    void OnCheck() override;
};

class WaitAngryState : public CharacterState {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
    void OnCheck() override;
};

class RunOutState : public CharacterState {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
    // Shared last step of leaving, reached from OnEnter either directly or after the coin delay.
    void WalkAnim();
};

class AllCompleteState : public CharacterState {
public:
    using CharacterState::CharacterState;
    void OnEnter() override;
};
