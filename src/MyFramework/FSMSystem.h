#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "MyFramework/FSMState.h"
#include "MyFramework/StateID.h"
#include "engine/GameObject.h"

// A small state machine, advanced by its owner's frame update. The first state added is the
// initial one. A state's OnEnter may change state again; the changes then nest: the state being
// entered is exited and the next one entered before the outer change returns.
class FSMSystem {
public:
    explicit FSMSystem(engine::GameObject* owner);
    FSMSystem(const FSMSystem&) = delete;
    FSMSystem& operator=(const FSMSystem&) = delete;

    // The machine owns the state. The first state becomes current at once (its OnEnter runs before
    // it is stored). A second state under an id already present is refused with a warning.
    FSMState* AddState(StateID id, std::unique_ptr<FSMState> state);
    template <class S, class... A>
    S* AddState(StateID id, A&&... args) {
        auto s = std::make_unique<S>(this, std::forward<A>(args)...);
        S* raw = s.get();
        AddState(id, std::move(s));
        return raw;
    }

    void ChangeStste(StateID id);
    void Update();

    StateID CurrentStateID() const { return currentStateID_; }
    FSMState* CurrentState() const { return currentState_; }
    engine::GameObject* OwnerGo() const { return ownerGo_.Get(); }
    FSMState* GetState(StateID id) const;

private:
    engine::Ref<engine::GameObject> ownerGo_;
    std::map<StateID, FSMState*> m_states;
    std::vector<std::unique_ptr<FSMState>> owned_;  // refused states too: one may be current
    StateID currentStateID_ = StateID::Lock_Mechine;
    FSMState* currentState_ = nullptr;
};
