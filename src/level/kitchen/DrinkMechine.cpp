/*
 * Runs a drink machine through idle, cooking and complete, or a single locked state. The states
 * call the optional DrinkElement to draw the cup and drive the machine's progress bar. A finished
 * drink waits to be delivered, or is offered at once when auto feed is on; when a customer takes
 * it the machine turns idle and begins the next one.
 */
#include "level/kitchen/DrinkMechine.h"

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/Time.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

namespace {
void PlayDrinkEffect(const char* name) {
    if (AudioMgr::HasInstance()) AudioMgr::Instance().PlayEffect(name);
}
}  // namespace

// The second argument is ignored, as DrinkCook reads CookTime from the machine. The element is
// given its machine before the states exist, so its hooks can rely on it.
void DrinkMechine::InitMechine(int level, int, bool locked) {
    DrinkElement = gameObject()->GetComponent<DrinkElementBase>();
    InitBase(level);
    if (DrinkElement) DrinkElement->SetMechine(this);
    if (locked) {
        m_fsmSystem->AddState<DrinkLocked>(StateID::Lock_Mechine, this);
        return;
    }
    m_fsmSystem->AddState<DrinkIdle>(StateID::Idle_State, this);
    m_fsmSystem->AddState<DrinkCook>(StateID::Cook_State, this);
    m_fsmSystem->AddState<DrinkComplete>(StateID::Comlpete_State, this);
}

// The drink is wrapped as an extra food of a fresh dish. With no _food the dish is sent empty.
void DrinkMechine::OnDeliverFood() {
    auto dish = std::make_shared<Food>();
    if (_food) dish->extendFoods.push_back(_food);
    // The customer manager sets the machine idle when a customer takes the drink.
    EventMgr::TriggerEvent<FSMSystem*, std::shared_ptr<const Food>, engine::GameObject*>(
        EventType::SEND_FOOD_TO_CUSTOMER, m_fsmSystem.get(), std::shared_ptr<const Food>(dish), flyObj.Get());
}

void DrinkMechine::SetInstantCook(bool isInstantCook) {
    IsInstantCook = isInstantCook;
    if (isInstantCook && GetCurrentState() == StateID::Cook_State) {
        PlayInstantAnim();
        ChangeState(StateID::Comlpete_State);
    }
}

void DrinkLocked::OnEnter() {
    if (m_->DrinkElement) m_->DrinkElement->OnLocked();
    m_->ShowInstantAnim(false);
    m_->gameObject()->SetActive(false);
}

void DrinkIdle::OnEnter() {
    m_->ShowInstantAnim(false);
    // The first entry shows the idle look and sets the flag; later entries skip that look and
    // start a new drink directly.
    if (m_->isStartGame) {
        m_fsm->ChangeStste(StateID::Cook_State);
        return;
    }
    m_->isStartGame = true;
    if (m_->DrinkElement) m_->DrinkElement->OnIdle();
    m_->ShowProgress(false);
}

void DrinkCook::OnEnter() {
    if (m_->DrinkElement) m_->DrinkElement->OnCook();
    m_->ShowProgress(true);
    if (auto* p = m_->progress.Get()) p->SetSprite(m_->p_green);
    if (auto* f = m_->fill.Get()) f->SetSprite(m_->f_green);
    m_->SetFill(0);
    currTime = 0;
    if (m_->IsInstantCook) {
        m_->PlayInstantAnim();
        m_fsm->ChangeStste(StateID::Comlpete_State);
        // Stops here so the pouring sound does not start for a drink already finished.
        return;
    }
    PlayDrinkEffect("water_making");
}

void DrinkCook::OnCheck() {
    if (m_->IsPause) return;
    currTime += engine::Time::deltaTime();
    // CookTime is read afresh on each check, so a change reaches a drink under way: 3 seconds of 4
    // give 0.75.
    float f = currTime / float(m_->CookTime);
    m_->SetFill(f);
    if (f >= 1) m_fsm->ChangeStste(StateID::Comlpete_State);
}

void DrinkComplete::OnEnter() {
    PlayDrinkEffect("machine_complete");
    if (m_->DrinkElement) m_->DrinkElement->OnComplete();
    m_->ShowProgress(false);
    const GameLogic* ctx = GameContext::Current().logic;
    // Delivery comes last because a customer taking the drink sets the machine idle, and the
    // finished look must not be drawn over what follows.
    if (ctx && ctx->BoostInfo.isAutoFeedOn) m_->OnDeliverFood();
}
