/*
 * Runs one line of machines as a group: it sets them up, hands them work, passes taps on and
 * applies boosts. Init collects the child machines and decides from the line's upgrade entry which
 * are open; the other methods work on that list, so it has to run first. Work and taps search from
 * the end of the list, the same end from which machines are opened. Start subscribes to level-wide
 * events that clear food, refresh boosts or trigger automatic feeding.
 */
#include "level/kitchen/MechineMgr.h"

#include "MyFramework/EventMgr.h"
#include "MyFramework/MyClickEvent.h"
#include "engine/GameObject.h"
#include "level/kitchen/DropClickEvent.h"
#include "level/kitchen/KitchenUnlock.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

void MechineMgr::Init() {
    _mechines.clear();
    for (MechineBase* m : gameObject()->GetComponentsInChildren<MechineBase>()) _mechines.push_back(m);
    const GameLogic* ctx = GameContext::Current().logic;
    const int n = int(_mechines.size());
    int level = 0;
    // A line that is still locked or has no entries yields null here, and then each machine is set
    // up as locked at level 0.
    const MechineLevelUp* entry =
        LineUnlocked(ctx, _mechineInfo.get()) ? LineEntry(ctx, _mechineInfo.get(), &level) : nullptr;
    if (!entry) {
        for (MechineBase* m : _mechines) m->InitMechine(0, 0, true);
    } else {
        // Counts from the end of the list. With four machines and a count of 2, indexes 3 and 2
        // are opened while 1 and 0 stay locked.
        for (int i = 1; i <= n; ++i) _mechines[n - i]->InitMechine(level, entry->seconds, i > entry->count);
    }
    // Taps can be wired only once the machine list is filled. The boosts come after InitMechine,
    // so that one already switched on reaches machines that have just been set up.
    WireTaps();
    RefreshUltraCookState();
    RefreshInstantCookState();
}

void MechineMgr::WireTaps() {
    // Listeners are added, not replaced, so a second Init without this guard would make one tap
    // act twice.
    if (wired_) return;
    wired_ = true;
    // A tap target already placed in the template is reused, so one press never fires twice.
    auto clickOn = [](engine::GameObject* go) {
        auto* c = go->GetComponent<MyClickEvent>();
        return c ? c : go->AddComponent<MyClickEvent>();
    };
    // A group with one shared target sends the tap to TotalClick, which picks the machine.
    // Otherwise each machine gets its own target.
    if (isPointerTotal) {
        auto* click = clickOn(gameObject());
        engine::Ref<MechineMgr> self(this);
        click->onClick.AddListener([self] {
            if (auto* g = self.Get()) g->TotalClick();
        });
        return;
    }
    for (MechineBase* m : _mechines) {
        auto* click = clickOn(m->gameObject());
        engine::Ref<MechineBase> machine(m);
        engine::Ref<DropClickEvent> drop(m->gameObject()->GetComponent<DropClickEvent>());
        // The listener keeps Refs and checks them at the time of the tap, so it doesn't rely on
        // the machine still being there. OnClick runs before the drop handler.
        click->onClick.AddListener([machine, drop] {
            if (auto* mm = machine.Get()) mm->OnClick();
            if (auto* d = drop.Get()) d->OnClick();
        });
    }
}

// The last machine in the list counts as the first, since Init opens machines from that end.
engine::GameObject* MechineMgr::GetFirstMechine() {
    return _mechines.empty() ? nullptr : _mechines.back()->gameObject();
}

// Locked machines are left alone, and a machine already in startState is not made to enter it
// again.
void MechineMgr::StartGame() {
    for (MechineBase* m : _mechines)
        if (m->GetCurrentState() != StateID::Lock_Mechine && m->GetCurrentState() != startState)
            m->ChangeState(startState);
}

// Starts one machine per call: the idle one nearest the end of the list. The arguments play no
// part in the choice, and if no machine is idle the call has no effect.
void MechineMgr::OnGetFood(MechineBase*, int, const std::shared_ptr<const ExtendFood>&, engine::GameObject*) {
    for (auto it = _mechines.rbegin(); it != _mechines.rend(); ++it) {
        if ((*it)->m_fsmSystem && (*it)->GetCurrentState() == StateID::Idle_State) {
            (*it)->ChangeState(StateID::Cook_State);
            return;
        }
    }
}

std::shared_ptr<const ExtendFood> MechineMgr::GetExtendFood() {
    return _mechines.empty() ? nullptr : _mechines.front()->_food;
}

// Returns the match nearest the end, whether it is cooking or complete; a complete machine gets no
// preference over a cooking one. Null means there is neither.
MechineBase* MechineMgr::GetCookingOrCompleteMechine() {
    for (auto it = _mechines.rbegin(); it != _mechines.rend(); ++it) {
        StateID s = (*it)->GetCurrentState();
        if ((*it)->m_fsmSystem && (s == StateID::Cook_State || s == StateID::Comlpete_State)) return *it;
    }
    return nullptr;
}

void MechineMgr::TotalClick() {
    if (_mechines.empty()) return;
    EventMgr::TriggerEvent(EventType::RESET_FINGER_TIP);
    // At most one portion goes out per tap, from the complete machine nearest the end. Only when
    // there is none does the tap go on to the burnt food below.
    for (auto it = _mechines.rbegin(); it != _mechines.rend(); ++it) {
        if ((*it)->m_fsmSystem && (*it)->GetCurrentState() == StateID::Comlpete_State) {
            (*it)->Wave();
            (*it)->OnDeliverFood();
            return;
        }
    }
    _mechines.back()->Wave();
    // The group's one tap target is also the burnt food's: count it towards throwing away the
    // burnt food nearest the end, else that food could only go by the level's clear events.
    for (auto it = _mechines.rbegin(); it != _mechines.rend(); ++it) {
        if ((*it)->GetCurrentState() != StateID::Overcook_State) continue;
        if (auto* drop = (*it)->gameObject()->GetComponent<DropClickEvent>()) {
            drop->OnClick();
            return;
        }
    }
}

void MechineMgr::ClearAllFoods() {
    // A locked machine has no idle state and stays locked.
    for (MechineBase* m : _mechines)
        if (m->m_fsmSystem && m->m_fsmSystem->GetState(StateID::Idle_State))
            m->ChangeState(StateID::Idle_State);
}

// Unlike ClearAllFoods, this leaves cooking and completed food in place.
void MechineMgr::ClearAllOvercookFoods() {
    for (MechineBase* m : _mechines)
        if (m->m_fsmSystem && m->GetCurrentState() == StateID::Overcook_State)
            m->ChangeState(StateID::Idle_State);
}

void MechineMgr::FillAllCompletedFoodsProgress() {
    for (MechineBase* m : _mechines) m->FillCompletedProgress();
}

void MechineMgr::RefreshUltraCookState() {
    const GameLogic* ctx = GameContext::Current().logic;
    bool on = ctx && ctx->BoostInfo.isUltraCookerOn;
    auto show = [&](engine::Image* img) {
        if (!img) return;
        img->SetSprite(on ? ultraImage : normalImage);
        img->SetNativeSize();
    };
    // Without its own pictures the group leaves the display to the machines through
    // RefreUltraCooker. With them it swaps sprites itself and passes on just the flag. Either way
    // each machine receives SetUltraCooker, also when the boost is off.
    if (!enableUltraView) {
        for (MechineBase* m : _mechines) {
            m->SetUltraCooker(on);
            m->RefreUltraCooker(on);
        }
        return;
    }
    if (isTotalView) show(gameObject()->GetComponent<engine::Image>());
    for (MechineBase* m : _mechines) {
        if (!isTotalView) show(m->gameObject()->GetComponent<engine::Image>());
        m->SetUltraCooker(on);
    }
}

void MechineMgr::RefreshInstantCookState() {
    const GameLogic* ctx = GameContext::Current().logic;
    bool on = ctx && ctx->BoostInfo.isInstantCookOn;
    for (MechineBase* m : _mechines) m->SetInstantCook(on);
}

void MechineMgr::OnAutoFeed() {
    const GameLogic* ctx = GameContext::Current().logic;
    if (!ctx || !ctx->BoostInfo.isAutoFeedOn || !isPointerTotal) return;
    // Delivering runs listeners outside this class, so the loop walks a copy that stays valid if
    // the list changes. The state is read again for each machine, because an earlier delivery may
    // have changed it.
    auto machines = _mechines;
    for (MechineBase* m : machines)
        if (m->m_fsmSystem && m->GetCurrentState() == StateID::Comlpete_State) m->OnDeliverFood();
}

void MechineMgr::Start() {
    subs_.Listen(EventType::CLEAR_ALL_FOODS, this, &MechineMgr::ClearAllFoods);
    subs_.Listen(EventType::CLEAR_ALL_OVERCOOK_FOOD, this, &MechineMgr::ClearAllOvercookFoods);
    subs_.Listen(EventType::FILL_ALL_COMPLETE_FOOD_PROGRESS, this,
                 &MechineMgr::FillAllCompletedFoodsProgress);
    subs_.Listen(EventType::REFRESH_ULTRACOOK_STATE, this, &MechineMgr::RefreshUltraCookState);
    subs_.Listen(EventType::REFRESH_INSTANTCOOK_STATE, this, &MechineMgr::RefreshInstantCookState);
    subs_.Listen(EventType::CHECK_AUTO_FEED, this, &MechineMgr::OnAutoFeed);
}
