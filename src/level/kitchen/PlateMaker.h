/*
 * Declares the maker and its three states, which pass control round in a loop of idle, making and
 * complete. The maker holds the data from the templates and the values taken from the upgrade
 * entry, and each state works on it through the pointer m_. The tap listener belongs to the idle
 * state and lives only as long as that state is active.
 */
#pragma once
#include <memory>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/MyClickEvent.h"
#include "level/kitchen/MechineBase.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/TimedMaker.h"
#include "state/config/FoodConfig.h"
#include "state/config/MechineConfig.h"

// A timed machine the player starts with a tap; when done it puts its base food on each empty
// box of its own and shows its ready dishes. It keeps making while the level is paused.
class PlateMaker : public TimedMaker {
public:
    std::shared_ptr<const MechineInfo> _mechineInfo;
    engine::Ref<MyClickEvent> _ClickEvent;
    std::vector<engine::Ref<engine::GameObject>> _TempFoods;
    std::vector<engine::Ref<PlateMechine>> boxes;
    std::shared_ptr<const Food> baseFood;
    int MechineIndex = 0;
    // Taken from the upgrade entry's count in Start; it limits both the boxes that are open and
    // the ready dishes shown after a batch.
    int FoodCount = 0;

    void OnGetFood(MechineBase* mechineFrom, int level, const std::shared_ptr<const ExtendFood>& food,
                   engine::GameObject* obj);
    // Matches the parameter types of DeliverFoodEvent and unwraps the references for OnGetFood;
    // either pointer may be null.
    void OnGetFoodEvent(engine::Ref<MechineBase> mechineFrom, int level,
                        std::shared_ptr<const ExtendFood> food, engine::Ref<engine::GameObject> obj) {
        OnGetFood(mechineFrom.Get(), level, food, obj.Get());
    }
    Food GetTempBaseFood() const;
    void SetComplete();
    void CheckAutoFeed();

    void Start() override;
    const char* TypeName() const override { return "PlateMaker"; }

private:
    std::vector<PlateMechine*> Boxes() const;
    EventMgr::Subscriptions subs_;
};

class PlateMakerIdle : public MakerState<PlateMaker> {
public:
    using MakerState::MakerState;
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Ref<MyClickEvent> click_;
    // The handle from AddListener, needed to remove that one listener; OnExit sets it back to 0.
    int listener_ = 0;
};

class PlateMakerMaking : public MakerState<PlateMaker> {
public:
    using MakerState::MakerState;
    void OnEnter() override;
    void OnCheck() override;
    // Kept between checks and given to BeginMaking and AdvanceMaking of the maker.
    float currTimer = 0;
};

class PlateMakerComplete : public MakerState<PlateMaker> {
public:
    using MakerState::MakerState;
    void OnEnter() override;
};
