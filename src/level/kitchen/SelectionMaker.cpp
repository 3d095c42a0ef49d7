/*
 * Runs a machine that cycles from idle through making to complete and back, refilling its portions
 * at the end of each round. A tap leaves idle, the timer or instant cook ends the making, and the
 * complete state returns to idle at once. Start reads levels, portion count and making time before
 * it creates the states that use them.
 */
#include "level/kitchen/SelectionMaker.h"

#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/motion/SkeletonGraphic.h"
#include "level/kitchen/KitchenUnlock.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

void SelectionMaker::Start() {
    subs_.Listen(EventType::GAME_PAUSE_COUNTINUE, this, &SelectionMaker::OnPauseGame);
    subs_.Listen(EventType::REFRESH_INSTANTCOOK_STATE, this, &SelectionMaker::RefreshInstantCookState);
    const GameLogic* ctx = GameContext::Current().logic;
    // A locked line returns before m_fsm exists, so later state changes and updates do nothing.
    if (!LineUnlocked(ctx, _mechineInfo.get())) {
        for (const auto& l : lockObjs)
            if (auto* go = l.Get()) go->SetActive(false);
        gameObject()->SetActive(false);
        return;
    }
    const MechineLevelUp* entry = LineEntry(ctx, _mechineInfo.get(), &MechineLevel);
    FoodLevel = _foodInfo ? EffectiveFoodLevel(ctx, _foodInfo->foodName) : 0;
    SelectionCount = entry ? entry->count : 0;
    MakingTime = entry ? float(entry->seconds) : 0;
    // Portions start hidden until the first round is done. With a SelectionCount of 2 and three
    // lock objects, only the lock at index 2 is shown.
    for (size_t i = 0; i < _selections.size(); ++i) {
        if (auto* s = _selections[i].Get()) s->gameObject()->SetActive(false);
        if (i < lockObjs.size())
            if (auto* l = lockObjs[i].Get()) l->SetActive(int(i) >= SelectionCount);
    }
    m_fsm = std::make_unique<FSMSystem>(gameObject());
    m_fsm->AddState<SelectionIdle>(StateID::Idle_State, this);
    m_fsm->AddState<SelectionMaking>(StateID::Cook_State, this);
    m_fsm->AddState<SelectionComplete>(StateID::Comlpete_State, this);
}

void SelectionMaker::RefreshInstantCookState() {
    const GameLogic* ctx = GameContext::Current().logic;
    // Covers instant cook being switched on during a making; BeginMaking handles the case where it
    // was on already.
    if (!m_fsm || !ctx || !ctx->BoostInfo.isInstantCookOn || GetCurrentState() != StateID::Cook_State) return;
    PlayInstantAnim();
    ChangeState(StateID::Comlpete_State);
}

void SelectionMaker::PlayAnimation(const std::string& name, bool loop) {
    if (auto* sk = gameObject()->GetComponent<engine::SkeletonGraphic>()) sk->SetAnimation(0, name, loop);
}

SelectionIdle::SelectionIdle(FSMSystem* fsm, SelectionMaker* m)
    : MakerState(fsm, m), clickEvent(m->gameObject()->GetComponent<WaveButton>()) {}

void SelectionIdle::OnEnter() {
    if (auto* c = clickEvent.Get()) {
        // The listener holds a Ref and checks it on each tap, so it does nothing once the maker is
        // gone.
        engine::Ref<SelectionMaker> maker(m_);
        listener_ = c->onClick.AddListener([maker] {
            if (auto* m = maker.Get()) m->ChangeState(StateID::Cook_State);
        });
    }
    // Food level 0 plays "animation1", because "animation0" is the making clip.
    m_->PlayAnimation("animation" + std::to_string(m_->FoodLevel + 1), false);
    m_->ShowProgress(false);
}

void SelectionIdle::OnExit() {
    // Without this, a tap during the making would enter the cook state again, and each return to
    // idle would add one more listener.
    if (auto* c = clickEvent.Get()) c->onClick.RemoveListener(listener_);
    listener_ = 0;
}

void SelectionMaking::OnEnter() {
    m_->PlayAnimation("animation0", true);
    // Comes last because instant cook may leave this state before the call returns.
    m_->BeginMaking(timer);
}

void SelectionMaking::OnCheck() {
    if (m_->IsPauseGame) return;
    m_->AdvanceMaking(timer);
}

void SelectionComplete::OnEnter() {
    m_->ShowProgress(false);
    // Only the unlocked portions are refilled, and those still on the table are left alone. The
    // bound also holds when the level grants more portions than the scene has.
    for (int i = 0; i < m_->SelectionCount && i < int(m_->_selections.size()); ++i)
        if (auto* s = m_->_selections[size_t(i)].Get(); s && !s->gameObject()->activeSelf())
            s->gameObject()->SetActive(true);
    m_fsm->ChangeStste(StateID::Idle_State);
}
