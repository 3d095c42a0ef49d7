/*
 * Runs a cooking machine as a set of states: idle, cooking, complete and burnt, or a single locked
 * state. Entering a state calls the matching hook on the optional CookElement and sets up the
 * progress bar; OnCheck then advances the clock and moves on when it runs out. The states share
 * the machine's bar, its fill and the barAnim tween, so a state that animates the bar first kills
 * the tween before it.
 */
#include "level/kitchen/CookMechine.h"

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/motion/Shortcuts.h"

namespace {
void PlayEffect(const char* name) {
    if (AudioMgr::HasInstance()) AudioMgr::Instance().PlayEffect(name);
}
engine::RectTransform* Bar(CookMechine* m) {
    auto* p = m->progress.Get();
    return p ? p->rectTransform() : nullptr;
}
void SetBarScale(CookMechine* m, float s) {
    m->SetBarScale(s);
}
void SetBarSprites(CookMechine* m, const std::shared_ptr<const engine::Sprite>& frame,
                   const std::shared_ptr<const engine::Sprite>& fillSprite) {
    if (auto* p = m->progress.Get()) p->SetSprite(frame);
    if (auto* f = m->fill.Get()) f->SetSprite(fillSprite);
}
}  // namespace

// An ultra cooker does not burn its food, so the burn bar is hidden while it is on and comes back
// when it is switched off.
void CookElementBase::OnSetUltraCooker(bool isUltraCooker) {
    if (_mechine) _mechine->ShowProgress(!isUltraCooker);
}

// The second argument is ignored: the states read their times from the machine. CookElement gets
// the machine before states are added, so its hooks can use it. A locked machine gets no cooking
// states at all.
void CookMechine::InitMechine(int level, int, bool locked) {
    CookElement = gameObject()->GetComponent<CookElementBase>();
    InitBase(level);
    if (CookElement) CookElement->SetMechine(this);
    if (locked) {
        m_fsmSystem->AddState<CookLocked>(StateID::Lock_Mechine, this);
        return;
    }
    m_fsmSystem->AddState<CookIdle>(StateID::Idle_State, this);
    m_fsmSystem->AddState<CookMake>(StateID::Cook_State, this);
    m_fsmSystem->AddState<CookComplete>(StateID::Comlpete_State, this);
    m_fsmSystem->AddState<OvercookedState>(StateID::Overcook_State, this);
}

void CookMechine::FillCompletedProgress() {
    if (GetCurrentState() != StateID::Comlpete_State) return;
    // A fresh burn time: the entry actions again, without leaving the state.
    m_fsmSystem->CurrentState()->OnEnter();
}

// The flag is stored in whatever state the machine is, but the element is told just while food is
// complete, when the burn bar matters. Other states leave the bar to CookComplete::OnEnter.
void CookMechine::SetUltraCooker(bool isUltraCooker) {
    if (isUltraCooker == IsUltraCooker) return;
    IsUltraCooker = isUltraCooker;
    if (GetCurrentState() == StateID::Comlpete_State && CookElement)
        CookElement->OnSetUltraCooker(isUltraCooker);
}

void CookMechine::RefreUltraCooker(bool isUltraCooker) {
    if (CookElement) CookElement->RefreUltraCookerView(isUltraCooker);
}

// Food already cooking is finished at once; otherwise the flag waits for the next
// CookMake::OnEnter.
void CookMechine::SetInstantCook(bool isInstantCook) {
    IsInstantCook = isInstantCook;
    if (GetCurrentState() == StateID::Cook_State && isInstantCook) {
        PlayInstantAnim();
        ChangeState(StateID::Comlpete_State);
    }
}

void CookLocked::OnEnter() {
    m_->ShowInstantAnim(false);
    if (m_->CookElement) m_->CookElement->OnLocked();
    m_->ShowProgress(false);
}

void CookIdle::OnEnter() {
    m_->ShowInstantAnim(false);
    if (m_->CookElement) m_->CookElement->OnIdle();
    m_->ShowProgress(false);
}

void CookMake::OnEnter() {
    EventMgr::TriggerEvent(EventType::REFRESH_FINGER_TIP);
    if (m_->CookElement) m_->CookElement->OnCook();
    if (m_->IsInstantCook) {
        m_->PlayInstantAnim();
        m_->ShowProgress(false);
        m_fsm->ChangeStste(StateID::Comlpete_State);
        // Leaving here keeps the cooking sound and the bar's pop from starting for food that is
        // already done.
        return;
    }
    PlayEffect("meat_making");
    currentTime = 0;
    SetBarSprites(m_, m_->p_green, m_->f_green);
    m_->SetFill(0);
    // The pop grows to the bar's rest size, not its size of the moment, so a pop cut short by
    // another one cannot leave the bar small.
    m_->barAnim.Kill();
    SetBarScale(m_, 0);
    m_->ShowProgress(true);
    if (auto* bar = Bar(m_))
        m_->barAnim = engine::tween::DOScale(bar, m_->barScale, 0.15f).SetTarget(bar->gameObject());
}

void CookMake::OnCheck() {
    // Cooking counts frame time of the level, so a change of the device clock cannot skip it.
    if (m_->IsPause) return;
    // The jump to complete is made by OnEnter or SetInstantCook; here the clock is just held at
    // zero.
    if (m_->IsInstantCook) {
        currentTime = 0;
        return;
    }
    currentTime += engine::Time::deltaTime();
    // With a cookTime of 4, one second of frames fills the bar to 0.25.
    m_->SetFill(currentTime / cookTime);
    if (currentTime >= cookTime) m_fsm->ChangeStste(StateID::Comlpete_State);
}

// Also runs as a restart from FillCompletedProgress, with the bar perhaps in mid-pulse, so it
// stops the running tweens and restores the size before starting the burn clock again.
void CookComplete::OnEnter() {
    PlayEffect("meat_complete");
    if (m_->CookElement) m_->CookElement->OnComplete();
    // Set before StopPulse, which writes this value back to the bar.
    scale = m_->barScale;
    StopPulse();  // a restart stops the pulse
    m_->barAnim.Kill();
    SetBarScale(m_, scale);
    if (m_->IsUltraCooker) {
        m_->ShowProgress(false);
        return;
    }
    currentTime = 0;
    m_->SetFill(0);
    m_->ShowProgress(true);
    auto* bar = Bar(m_);
    if (!bar) return;
    CookMechine* m = m_;
    float rest = scale;
    // The bar shrinks to nothing, changes its pictures while it cannot be seen, and grows back.
    // The callback holds the machine, not this state.
    m_->barAnim = engine::tween::Sequence()
                      .Append(engine::tween::DOScale(bar, 0.0f, 0.15f))
                      .AppendCallback([m] {
                          SetBarSprites(m, m->p_red, m->f_yellow);
                          m->SetFill(0);
                      })
                      .Append(engine::tween::DOScale(bar, rest, 0.15f))
                      .SetTarget(bar->gameObject());
}

// Swings the bar between its rest size and 1.1 times that, 0.4 s a round, until StopPulse. The pop
// is killed first because both tweens drive the same scale.
void CookComplete::StartPulse() {
    pulsing = true;
    auto* bar = Bar(m_);
    if (!bar) return;
    m_->barAnim.Kill();
    SetBarScale(m_, scale);
    waveAnim = engine::tween::Sequence()
                   .Append(engine::tween::DOScale(bar, 1.1f * scale, 0.2f))
                   .Append(engine::tween::DOScale(bar, scale, 0.2f))
                   .SetLoops(-1)
                   .SetTarget(bar->gameObject());
}

void CookComplete::StopPulse() {
    // With no pulse to stop, the scale is left alone, so a pop under way is not disturbed.
    if (!pulsing && !waveAnim.IsActive()) return;
    pulsing = false;
    waveAnim.Kill();
    SetBarScale(m_, scale);
}

void CookComplete::OnCheck() {
    if (m_->IsPause) return;
    // Holding the clock at zero keeps the food from burning, and gives it the full time once the
    // ultra cooker is switched off.
    if (m_->IsUltraCooker) {
        currentTime = 0;
        return;
    }
    currentTime += engine::Time::deltaTime();
    float f = currentTime / time;
    m_->SetFill(f);
    auto* fillImg = m_->fill.Get();
    // The fill's own picture tells whether the warning has begun, so if the pop's callback puts
    // yellow back, the next check turns it red again. Without a fill or a red picture the pulsing
    // flag decides.
    bool isRed = fillImg && m_->f_red ? fillImg->sprite == m_->f_red : pulsing;
    // With a time of 10, the bar turns red and pulses from 8 seconds, and the food burns at 10.
    if (f >= 0.8f && !isRed) {
        if (fillImg) fillImg->SetSprite(m_->f_red);
        StartPulse();
    } else if (f < 0.8f && pulsing) {
        StopPulse();
    }
    if (currentTime >= time) m_fsm->ChangeStste(StateID::Overcook_State);
}

// The loop has no end of its own and would go on scaling the bar in the next state.
void CookComplete::OnExit() {
    StopPulse();
}

// Announces the burnt food together with the machine's place on screen, and allows dropping until
// OnExit takes that back.
void OvercookedState::OnEnter() {
    EventMgr::TriggerEvent(EventType::REFRESH_FINGER_TIP);
    PlayEffect("cook_failed");
    EventMgr::TriggerEvent<engine::RectTransform*>(EventType::GAME_OVERCOOK, m_->rectTransform());
    if (m_->CookElement) m_->CookElement->OnOvercooked();
    m_->ShowProgress(false);
    m_->CanDrop = true;
}

void OvercookedState::OnExit() {
    m_->CanDrop = false;
}
