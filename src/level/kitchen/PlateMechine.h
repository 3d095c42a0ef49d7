#pragma once
#include <memory>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/EventType.h"
#include "MyFramework/FSMState.h"
#include "MyFramework/FSMSystem.h"
#include "engine/Component.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "state/config/FoodConfig.h"

class PlateDropCheck;
class MechineBase;
class FoodUnit;

// A plate: takes a base ingredient, then more ones as long as the set stays a dish of the
// restaurant, and serves the dish on a tap (SEND_FOOD_TO_CUSTOMER with FSMSystem*,
// shared_ptr<const Food>, GameObject*).
class PlateMechine : public engine::Component {
public:
    std::unique_ptr<FSMSystem> m_fsmSystem;
    engine::Ref<engine::Image> targetGraphic;
    std::vector<std::shared_ptr<const engine::Sprite>> mechineLevelIcons;
    std::vector<FoodUnit*> FoodUnits;  // the ingredient slots drawn on the plate
    Food _food;                        // a private copy that grows as ingredients are added
    float defaultScale = 1;
    engine::tween::SequenceHandle waveAnim;
    PlateDropCheck* _dropCheck = nullptr;

    void InitMechine(int mechineLevel, bool isLocked);
    void SetBaseFood(const Food& baseFood, int level);
    bool SetMask(const std::shared_ptr<const ExtendFood>& exFood, int level);
    void SetExFood(const std::shared_ptr<const ExtendFood>& exFood, int level);
    static bool CheckFoods(const Food& temp, const Food& origin);
    bool CheckFoodOrGetLessExtend(const Food& origin, std::shared_ptr<const ExtendFood>& extendFood) const;
    const Food& GetCurrentFood() const { return _food; }
    StateID GetCurrentState() const {
        return m_fsmSystem ? m_fsmSystem->CurrentStateID() : StateID::Lock_Mechine;
    }
    void ChangeState(StateID id) {
        if (m_fsmSystem) m_fsmSystem->ChangeStste(id);
    }

    virtual void OnAutoSend();
    virtual void OnClick();
    virtual void OnDrop();
    virtual void WaveAnim();
    void CheckAutoFeed();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "PlateMechine"; }

private:
    void Send(EventType e);
    EventMgr::Subscriptions subs_;
};

class PlateLocked : public FSMState {
public:
    PlateLocked(FSMSystem* fsm, PlateMechine* p) : FSMState(fsm), p_(p) {}
    void OnEnter() override;

private:
    PlateMechine* p_;
};

class PlateIdle : public FSMState {
public:
    PlateIdle(FSMSystem* fsm, PlateMechine* p) : FSMState(fsm), p_(p) {}
    void OnEnter() override;

private:
    PlateMechine* p_;
};

class PlateComplete : public FSMState {
public:
    using FSMState::FSMState;
};

// Routes an incoming ingredient over a list of plates: the base ingredient to the first empty
// plate, any other one to the first plate whose dish it extends into another dish. On success the
// source machine is set idle and a one-use selection picture hidden. fromLast: group order.
bool RoutePlateFood(const std::vector<PlateMechine*>& plates, bool fromLast, const Food& baseFood,
                    MechineBase* mechineFrom, int level, const std::shared_ptr<const ExtendFood>& food,
                    engine::GameObject* obj);
