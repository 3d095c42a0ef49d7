#pragma once
#include <memory>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/StateID.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"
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
    // The group shows the ultra cooker by swapping pictures itself: its own image (isTotalView)
    // or each machine's.
    bool enableUltraView = false;
    bool isTotalView = false;
    std::shared_ptr<const engine::Sprite> ultraImage, normalImage;

    virtual void Init();
    virtual engine::GameObject* GetFirstMechine();
    virtual void StartGame();
    virtual void OnGetFood(MechineBase* mechineFrom, int level, const std::shared_ptr<const ExtendFood>& food,
                           engine::GameObject* obj);
    virtual std::shared_ptr<const ExtendFood> GetExtendFood();
    virtual MechineBase* GetCookingOrCompleteMechine();
    virtual void ClearAllFoods();

    // OnGetFood as the table templates call it (from a deliver or selection event).
    void OnGetFoodEvent(engine::Ref<MechineBase> mechineFrom, int level,
                        std::shared_ptr<const ExtendFood> food, engine::Ref<engine::GameObject> obj) {
        OnGetFood(mechineFrom.Get(), level, food, obj.Get());
    }
    void TotalClick();
    void ClearAllOvercookFoods();
    void FillAllCompletedFoodsProgress();
    void RefreshUltraCookState();
    void RefreshInstantCookState();
    void OnAutoFeed();

    void Start() override;
    const char* TypeName() const override { return "MechineMgr"; }

private:
    void WireTaps();
    EventMgr::Subscriptions subs_;
    bool wired_ = false;
};
