#pragma once
#include <memory>
#include <vector>

#include "MyFramework/FSMState.h"
#include "MyFramework/FSMSystem.h"
#include "MyFramework/MyClickEvent.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "level/kitchen/MechineBase.h"
#include "level/kitchen/PlateMechine.h"
#include "state/config/FoodConfig.h"
#include "state/config/MechineConfig.h"

// A timed machine the player starts with a tap; when done it puts its base food on each empty
// box of its own and shows its ready dishes. It keeps making while the level is paused.
class PlateMaker : public engine::Component {
public:
    std::unique_ptr<FSMSystem> m_fsm;
    std::shared_ptr<const MechineInfo> _mechineInfo;
    engine::Ref<MyClickEvent> _ClickEvent;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::GameObject> instantAnim;
    std::vector<engine::Ref<engine::GameObject>> _TempFoods;
    std::vector<engine::Ref<PlateMechine>> boxes;
    std::shared_ptr<const Food> baseFood;
    int MechineIndex = 0;
    int FoodCount = 0;
    float MakingTime = 0;

    void OnGetFood(MechineBase* mechineFrom, int level, const std::shared_ptr<const ExtendFood>& food,
                   engine::GameObject* obj);
    void OnGetFoodEvent(engine::Ref<MechineBase> mechineFrom, int level, std::shared_ptr<const ExtendFood> food,
                        engine::Ref<engine::GameObject> obj) {
        OnGetFood(mechineFrom.Get(), level, food, obj.Get());
    }
    Food GetTempBaseFood() const;
    void SetComplete();
    void CheckAutoFeed();
    StateID GetCurrentState() const { return m_fsm ? m_fsm->CurrentStateID() : StateID::Lock_Mechine; }
    void ChangeState(StateID id) {
        if (m_fsm) m_fsm->ChangeStste(id);
    }
    void ShowProgress(bool show);
    void SetFill(float v);
    void PlayInstantAnim();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "PlateMaker"; }

private:
    std::vector<PlateMechine*> Boxes() const;
    bool listening_ = false;
};

class PlateMakerIdle : public FSMState {
public:
    PlateMakerIdle(FSMSystem* fsm, PlateMaker* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;
    void OnExit() override;

private:
    PlateMaker* m_;
    engine::Ref<MyClickEvent> click_;
    int listener_ = 0;
};

class PlateMakerMaking : public FSMState {
public:
    PlateMakerMaking(FSMSystem* fsm, PlateMaker* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;
    void OnCheck() override;
    float currTimer = 0;

private:
    PlateMaker* m_;
};

class PlateMakerComplete : public FSMState {
public:
    PlateMakerComplete(FSMSystem* fsm, PlateMaker* m) : FSMState(fsm), m_(m) {}
    void OnEnter() override;

private:
    PlateMaker* m_;
};
