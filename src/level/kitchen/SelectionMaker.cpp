#include "level/kitchen/SelectionMaker.h"

#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/motion/SkeletonGraphic.h"
#include "level/kitchen/KitchenUnlock.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameLogic.h"

void SelectionMaker::Start() {
    EventMgr::AddEventListener(EventType::GAME_PAUSE_COUNTINUE, this, &SelectionMaker::OnPauseGame);
    EventMgr::AddEventListener(EventType::REFRESH_INSTANTCOOK_STATE, this, &SelectionMaker::RefreshInstantCookState);
    listening_ = true;
    const GameLogic* ctx = MechineBase::LevelContext();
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

void SelectionMaker::Update() {
    if (m_fsm) m_fsm->Update();
}

void SelectionMaker::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    EventMgr::RemoveEventListener(EventType::GAME_PAUSE_COUNTINUE, this, &SelectionMaker::OnPauseGame);
    EventMgr::RemoveEventListener(EventType::REFRESH_INSTANTCOOK_STATE, this,
                                  &SelectionMaker::RefreshInstantCookState);
}

void SelectionMaker::RefreshInstantCookState() {
    const GameLogic* ctx = MechineBase::LevelContext();
    if (!m_fsm || !ctx || !ctx->BoostInfo.isInstantCookOn || GetCurrentState() != StateID::Cook_State) return;
    PlayInstantAnim();
    ChangeState(StateID::Comlpete_State);
}

void SelectionMaker::PlayAnimation(const std::string& name, bool loop) {
    if (auto* sk = gameObject()->GetComponent<engine::SkeletonGraphic>()) sk->SetAnimation(0, name, loop);
}

void SelectionMaker::ShowProgress(bool show) {
    if (auto* p = progress.Get()) p->SetActive(show);
}

void SelectionMaker::SetFill(float v) {
    if (auto* f = fill.Get()) f->SetFillAmount(v);
}

void SelectionMaker::PlayInstantAnim() {
    auto* a = instantAnim.Get();
    if (!a) return;
    a->SetActive(true);
    if (auto* sk = a->GetComponent<engine::SkeletonGraphic>()) sk->SetAnimation(0, "animation", false);
}

SelectionIdle::SelectionIdle(FSMSystem* fsm, SelectionMaker* m)
    : FSMState(fsm), clickEvent(m->gameObject()->GetComponent<WaveButton>()), m_(m) {}

void SelectionIdle::OnEnter() {
    if (auto* c = clickEvent.Get()) {
        engine::Ref<SelectionMaker> maker(m_);
        listener_ = c->onClick.AddListener([maker] {
            if (auto* m = maker.Get()) m->ChangeState(StateID::Cook_State);
        });
    }
    m_->PlayAnimation("animation" + std::to_string(m_->FoodLevel + 1), false);
    m_->ShowProgress(false);
}

void SelectionIdle::OnExit() {
    if (auto* c = clickEvent.Get()) c->onClick.RemoveListener(listener_);
    listener_ = 0;
}

void SelectionMaking::OnEnter() {
    m_->PlayAnimation("animation0", true);
    m_->ShowProgress(true);
    timer = 0;
    m_->SetFill(0);
    const GameLogic* ctx = MechineBase::LevelContext();
    if (ctx && ctx->BoostInfo.isInstantCookOn) {
        m_->PlayInstantAnim();
        m_fsm->ChangeStste(StateID::Comlpete_State);
    }
}

void SelectionMaking::OnCheck() {
    if (m_->IsPauseGame) return;
    timer += engine::Time::deltaTime();
    m_->SetFill(m_->MakingTime > 0 ? timer / m_->MakingTime : 1.0f);
    if (timer >= m_->MakingTime) m_fsm->ChangeStste(StateID::Comlpete_State);
}

void SelectionComplete::OnEnter() {
    m_->ShowProgress(false);
    for (int i = 0; i < m_->SelectionCount && i < int(m_->_selections.size()); ++i)
        if (auto* s = m_->_selections[size_t(i)].Get(); s && !s->gameObject()->activeSelf())
            s->gameObject()->SetActive(true);
    m_fsm->ChangeStste(StateID::Idle_State);
}
