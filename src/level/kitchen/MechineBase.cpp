#include "level/kitchen/MechineBase.h"

#include "MyFramework/EventMgr.h"
#include "engine/RectTransform.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/save/UnitData.h"

const GameLogic* MechineBase::levelContextForTests = nullptr;

int EffectiveFoodLevel(const GameLogic* ctx, const std::string& foodName) {
    if (!ctx) return 0;
    auto it = ctx->FoodDatas.find(foodName);
    if (it == ctx->FoodDatas.end() || !it->second) return 0;
    return it->second->currLevel;
}

const GameLogic* MechineBase::LevelContext() {
    if (MechineBase::levelContextForTests) return MechineBase::levelContextForTests;
    if (!GameManager::HasInstance()) return nullptr;
    return GameManager::Instance().GameLogic();
}

void MechineBase::InitBase(int level) {
    auto* rt = rectTransform();
    scale = rt ? rt->localScale.x : 1.0f;
    m_fsmSystem = std::make_unique<FSMSystem>(gameObject());
    FoodIndex = _food ? EffectiveFoodLevel(LevelContext(), _food->foodName) : 0;
    MechineIndex = level;
    CookTime = 4;
    CompleteTime = level == 0 ? 5 : (level == 1 ? 7 : 10);
    CanDrop = false;
}

void MechineBase::InitMechine(int level, int, bool) { InitBase(level); }

void MechineBase::OnDeliverFood() {
    // The receiver sets the machine back to idle when it takes the ingredient.
    auto listeners = onDeliverFood;
    for (auto& l : listeners)
        if (l) l(this, FoodIndex, _food, nullptr);
}

void MechineBase::OnClick() {
    if (!m_fsmSystem) return;
    EventMgr::TriggerEvent(EventType::RESET_FINGER_TIP);
    Wave();
    if (GetCurrentState() == StateID::Comlpete_State) OnDeliverFood();
}

void MechineBase::DropFood() {
    EventMgr::TriggerEvent<engine::RectTransform*>(EventType::GAME_DISCARD_FOOD, rectTransform());
    if (m_fsmSystem) m_fsmSystem->ChangeStste(StateID::Idle_State);
}

StateID MechineBase::GetCurrentState() const {
    return m_fsmSystem ? m_fsmSystem->CurrentStateID() : StateID::Lock_Mechine;
}

void MechineBase::Wave() {
    // Tap feedback restarts from the rest size; the pulse itself is left to the element visuals.
    if (auto* rt = rectTransform()) rt->localScale = {scale, scale, rt->localScale.z};
}

void MechineBase::ShowProgress(bool show) {
    if (auto* p = progress.Get()) p->gameObject()->SetActive(show);
}

void MechineBase::ShowInstantAnim(bool show) {
    if (auto* a = instantAnim.Get()) a->SetActive(show);
}

void MechineBase::SetFill(float v) {
    if (auto* f = fill.Get()) f->SetFillAmount(v);
}

void MechineBase::Start() {
    EventMgr::AddEventListener(EventType::GAME_PAUSE_COUNTINUE, this, &MechineBase::OnPauseOrContinue);
    listening_ = true;
}

void MechineBase::Update() {
    if (m_fsmSystem) m_fsmSystem->Update();
}

void MechineBase::OnDestroy() {
    if (listening_)
        EventMgr::RemoveEventListener(EventType::GAME_PAUSE_COUNTINUE, this, &MechineBase::OnPauseOrContinue);
    listening_ = false;
}
