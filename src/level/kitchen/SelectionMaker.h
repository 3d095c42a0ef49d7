#pragma once
#include <memory>
#include <vector>

#include "MyFramework/FSMState.h"
#include "MyFramework/FSMSystem.h"
#include "MyFramework/WaveButton.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "level/kitchen/Selection.h"
#include "state/config/FoodConfig.h"
#include "state/config/MechineConfig.h"

// A timed machine the player starts with a tap; when done it refills its used one-use portions.
// The number of portions grows with the machine's level; the level's pause freezes the making.
class SelectionMaker : public engine::Component {
public:
    std::shared_ptr<const MechineInfo> _mechineInfo;
    std::shared_ptr<const ExtendFood> _foodInfo;
    std::unique_ptr<FSMSystem> m_fsm;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::GameObject> instantAnim;
    std::vector<engine::Ref<Selection>> _selections;
    std::vector<engine::Ref<engine::GameObject>> lockObjs;
    int MechineLevel = 0;
    int SelectionCount = 0;
    int FoodLevel = 0;
    float MakingTime = 0;
    bool IsPauseGame = false;

    void OnPauseGame(bool pause) { IsPauseGame = pause; }
    void RefreshInstantCookState();
    StateID GetCurrentState() const { return m_fsm ? m_fsm->CurrentStateID() : StateID::Lock_Mechine; }
    void ChangeState(StateID id) {
        if (m_fsm) m_fsm->ChangeStste(id);
    }
    // The maker's own clip (on its scene object), when it has one.
    void PlayAnimation(const std::string& name, bool loop);
    void ShowProgress(bool show);
    void SetFill(float v);
    void PlayInstantAnim();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "SelectionMaker"; }

private:
    bool listening_ = false;
};

class SelectionIdle : public FSMState {
public:
    SelectionIdle(FSMSystem* fsm, SelectionMaker* m);
    void OnEnter() override;
    void OnExit() override;
    engine::Ref<WaveButton> clickEvent;

private:
    SelectionMaker* m_;
    int listener_ = 0;
};

class SelectionMaking : public FSMState {
public:
    SelectionMaking(FSMSystem* fsm, SelectionMaker* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;
    void OnCheck() override;
    float timer = 0;

private:
    SelectionMaker* m_;
};

class SelectionComplete : public FSMState {
public:
    SelectionComplete(FSMSystem* fsm, SelectionMaker* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;

private:
    SelectionMaker* m_;
};
