#pragma once
#include <memory>
#include <string>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/WaveButton.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/TimedMaker.h"
#include "state/config/FoodConfig.h"
#include "state/config/MechineConfig.h"

// A timed machine the player starts with a tap; when done it refills its used one-use portions.
// The number of portions grows with the machine's level; the level's pause freezes the making.
class SelectionMaker : public TimedMaker {
public:
    std::shared_ptr<const MechineInfo> _mechineInfo;
    std::shared_ptr<const ExtendFood> _foodInfo;
    std::vector<engine::Ref<Selection>> _selections;
    std::vector<engine::Ref<engine::GameObject>> lockObjs;
    int MechineLevel = 0;
    int SelectionCount = 0;
    int FoodLevel = 0;
    bool IsPauseGame = false;

    void OnPauseGame(bool pause) { IsPauseGame = pause; }
    void RefreshInstantCookState();
    // The maker's own clip (on its scene object), when it has one.
    void PlayAnimation(const std::string& name, bool loop);

    void Start() override;
    const char* TypeName() const override { return "SelectionMaker"; }

private:
    EventMgr::Subscriptions subs_;
};

class SelectionIdle : public MakerState<SelectionMaker> {
public:
    SelectionIdle(FSMSystem* fsm, SelectionMaker* m);
    void OnEnter() override;
    void OnExit() override;
    engine::Ref<WaveButton> clickEvent;

private:
    int listener_ = 0;
};

class SelectionMaking : public MakerState<SelectionMaker> {
public:
    using MakerState::MakerState;
    void OnEnter() override;
    void OnCheck() override;
    float timer = 0;
};

class SelectionComplete : public MakerState<SelectionMaker> {
public:
    using MakerState::MakerState;
    void OnEnter() override;
};
