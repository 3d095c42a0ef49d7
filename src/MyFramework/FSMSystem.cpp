/*
 * Keeps states by id and forwards each update to the current one. owned_ holds the states'
 * lifetime, while m_states and currentState_ only point into it.
 */
#include "MyFramework/FSMSystem.h"

#include "MyFramework/DebugMgr.h"

FSMSystem::FSMSystem(engine::GameObject* owner) : ownerGo_(owner) {}

FSMState* FSMSystem::AddState(StateID id, std::unique_ptr<FSMState> state) {
    if (!state) return nullptr;
    FSMState* raw = state.get();
    owned_.push_back(std::move(state));
    if (!currentState_) {
        currentStateID_ = id;
        currentState_ = raw;
        raw->OnEnter();
    }
    if (m_states.count(id) == 0) {
        m_states[id] = raw;
    } else {
        DebugMgr::LogWarning("已存在 Key [" + StateIDName(id) + "]");
    }
    // A refused state is returned too; owned_ keeps the pointer valid.
    return raw;
}

FSMState* FSMSystem::GetState(StateID id) const {
    auto it = m_states.find(id);
    return it == m_states.end() ? nullptr : it->second;
}

void FSMSystem::ChangeStste(StateID id) {
    // Changing to the current id runs neither OnExit nor OnEnter.
    if (id == currentStateID_) return;
    auto it = m_states.find(id);
    if (it == m_states.end()) {
        DebugMgr::LogWarning("不存在 Key [" + StateIDName(id) + "]");
        return;
    }
    if (currentState_) currentState_->OnExit();
    currentStateID_ = id;
    currentState_ = it->second;
    currentState_->OnEnter();
}

void FSMSystem::Update() {
    if (!currentState_) return;
    currentState_->OnAction();
    // currentState_ is read again, so if OnAction changed state, the new state's OnCheck runs in
    // this same update.
    currentState_->OnCheck();
}
