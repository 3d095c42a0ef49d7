#pragma once
#include <memory>
#include <vector>

#include "MyFramework/StateID.h"
#include "engine/Component.h"
#include "level/kitchen/MechineBase.h"
#include "state/config/MechineConfig.h"

// One machine line of the restaurant (all grills, all coffee machines). Machines are unlocked,
// started and tapped from the last one in the list backwards.
class MechineMgr : public engine::Component {
public:
    bool isPointerTotal = false;
    StateID startState = StateID::Idle_State;
    std::shared_ptr<const MechineInfo> _mechineInfo;
    std::vector<MechineBase*> _mechines;

    virtual void Init();
    virtual engine::GameObject* GetFirstMechine();
    virtual void StartGame();
    virtual void OnGetFood(MechineBase* mechineFrom, int level, const std::shared_ptr<const ExtendFood>& food,
                           engine::GameObject* obj);
    virtual std::shared_ptr<const ExtendFood> GetExtendFood();
    virtual MechineBase* GetCookingOrCompleteMechine();
    virtual void ClearAllFoods();

    void TotalClick();
    void ClearAllOvercookFoods();
    void FillAllCompletedFoodsProgress();
    void RefreshUltraCookState();
    void RefreshInstantCookState();
    void OnAutoFeed();
    // The effective level of a machine line in the running level.
    static int EffectiveMechineLevel(const GameLogic* ctx, const MechineInfo& info);

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "MechineMgr"; }

private:
    bool listening_ = false;
};
