#pragma once
#include <memory>

#include "MyFramework/FSMState.h"
#include "MyFramework/FSMSystem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

// What the tap-to-start makers share: their state machine, the progress bar, the instant-cook
// flash and the making timer. Each maker keeps its own states and what it makes.
class TimedMaker : public engine::Component {
public:
    std::unique_ptr<FSMSystem> m_fsm;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::GameObject> instantAnim;
    float MakingTime = 0;

    StateID GetCurrentState() const { return m_fsm ? m_fsm->CurrentStateID() : StateID::Lock_Mechine; }
    void ChangeState(StateID id) {
        if (m_fsm) m_fsm->ChangeStste(id);
    }
    void ShowProgress(bool show);
    void SetFill(float v);
    void PlayInstantAnim();

    // Shows an empty bar and restarts the timer; with instant cook on it finishes at once.
    void BeginMaking(float& timer);
    // One frame of making; finishes once the timer reaches MakingTime.
    void AdvanceMaking(float& timer);

    void Update() override;
};

// A state of one maker's machine, with the maker it drives.
template <class M>
class MakerState : public FSMState {
public:
    MakerState(FSMSystem* fsm, M* m) : FSMState(fsm), m_(m) {}

protected:
    M* m_;
};
