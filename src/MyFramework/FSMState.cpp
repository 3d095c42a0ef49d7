/*
 * Ties a state to its machine and the machine's owner object; a null machine leaves go empty.
 */
#include "MyFramework/FSMState.h"

#include "MyFramework/FSMSystem.h"

FSMState::FSMState(FSMSystem* fsm) : m_fsm(fsm), go(fsm ? fsm->OwnerGo() : nullptr) {}
