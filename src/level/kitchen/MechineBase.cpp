/*
 * Works out the effective level and unlock state of foods and machine lines, and carries the
 * behaviour that single machines share. The free functions read saved levels, temporary upgrades
 * and configuration, and managers use their results to choose what to pass to InitMechine.
 * InitBase then creates the state machine and the rest values, and has to run before taps have an
 * effect. From there a tap gives a small bounce and, on a finished machine, sends the food out
 * through onDeliverFood.
 */
#include "level/kitchen/MechineBase.h"

#include <algorithm>

#include "MyFramework/EventMgr.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/SkeletonGraphic.h"
#include "level/kitchen/KitchenUnlock.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/save/UnitData.h"

namespace {
bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

// A saved level above 0 wins over a temporary upgrade: a saved 2 stays 2 even if the food is
// listed, while a saved 0 becomes 1 when it is. A missing or null record counts as 0.
int EffectiveFoodLevel(const GameLogic* ctx, const std::string& foodName) {
    if (!ctx) return 0;
    auto it = ctx->FoodDatas.find(foodName);
    int level = it == ctx->FoodDatas.end() || !it->second ? 0 : it->second->currLevel;
    return level == 0 && Listed(ctx->TempLevelUpFoods, foodName) ? 1 : level;
}

int EffectiveMechineLevel(const GameLogic* ctx, const MechineInfo& info) {
    if (!ctx) return 0;
    int level = 0;
    // Saved machine data is keyed by the asset name; lines written in place go by their name.
    for (const std::string* key : {&info.assetName, &info.mechineName}) {
        // The first key with a non-null record ends the search, even if that record's level is 0,
        // so the name is tried only when the asset name has no record.
        auto it = ctx->MechineDatas.find(*key);
        if (it != ctx->MechineDatas.end() && it->second) {
            level = it->second->currLevel;
            break;
        }
    }
    bool temp = Listed(ctx->TempLevelUpMechines, info.assetName) ||
                Listed(ctx->TempLevelUpMechines, info.mechineName);
    return level == 0 && temp ? 1 : level;
}

int EffectiveMechineLevel(const GameLogic* ctx, const std::string& mechineName) {
    if (!ctx) return 0;
    if (ctx->MechineConfig)
        for (const auto& m : ctx->MechineConfig->mechines)
            if (m && (m->mechineName == mechineName || m->assetName == mechineName))
                return EffectiveMechineLevel(ctx, *m);
    // A name that no configured line carries is still looked up in the saves and temporary
    // upgrades, by using it for both keys.
    MechineInfo unconfigured;
    unconfigured.assetName = unconfigured.mechineName = mechineName;
    return EffectiveMechineLevel(ctx, unconfigured);
}

bool LineUnlocked(const GameLogic* ctx, const MechineInfo* info) {
    if (!info || info->levelUpInfo.empty()) return false;
    // With CurrentLevel() at 4 the left side is 5, so a line whose first entry unlocks at 5 is
    // usable and one that unlocks at 6 is not. Without a context the current level counts as 0.
    return (ctx ? ctx->CurrentLevel() : 0) + 1 >= info->levelUpInfo.front().unlockLevel.levelIndex;
}

const MechineLevelUp* LineEntry(const GameLogic* ctx, const MechineInfo* info, int* level) {
    if (!info || info->levelUpInfo.empty()) return nullptr;
    int l = EffectiveMechineLevel(ctx, *info);
    // With three entries, an effective level of 5 becomes 2, the last index. The level written out
    // is this clamped one, and it is left untouched when null is returned. The returned pointer
    // refers into info and must not outlive it.
    if (l >= int(info->levelUpInfo.size())) l = int(info->levelUpInfo.size()) - 1;
    if (l < 0) l = 0;
    if (level) *level = l;
    return &info->levelUpInfo[size_t(l)];
}

// Takes the present scales as rest sizes, so it has to run while neither the machine nor its bar
// is mid-animation; otherwise Wave would settle on a wrong size. The new state machine replaces
// any earlier one and gets no states here.
void MechineBase::InitBase(int level) {
    auto* rt = rectTransform();
    scale = rt ? rt->localScale.x : 1.0f;
    auto* bar = progress.Get();
    barScale = bar && bar->rectTransform() ? bar->rectTransform()->localScale.x : 1.0f;
    m_fsmSystem = std::make_unique<FSMSystem>(gameObject());
    FoodIndex = _food ? EffectiveFoodLevel(GameContext::Current().logic, _food->foodName) : 0;
    MechineIndex = level;
    CookTime = 4;
    // Level 0 gives 5, level 1 gives 7, and every other level gives 10.
    CompleteTime = level == 0 ? 5 : (level == 1 ? 7 : 10);
    CanDrop = false;
}

void MechineBase::InitMechine(int level, int, bool) {
    InitBase(level);
}

void MechineBase::OnDeliverFood() {
    // The receiver sets the machine back to idle when it takes the ingredient.
    onDeliverFood.Invoke(this, FoodIndex, _food, nullptr);
}

// Does nothing before InitBase has created the state machine. After that the bounce plays in
// whatever state the machine is, but food leaves only from the completed state.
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

// A machine without a state machine reports itself as locked, so callers that skip locked machines
// skip it too.
StateID MechineBase::GetCurrentState() const {
    return m_fsmSystem ? m_fsmSystem->CurrentStateID() : StateID::Lock_Mechine;
}

void MechineBase::Wave() {
    // A second tap restarts the feedback from the rest size.
    waveAnim.Kill();
    auto* rt = rectTransform();
    if (!rt) return;
    // Killing the old tween can leave the machine at an in-between size, hence the reset before
    // the new one. With a rest scale of 0.8 it grows to 0.88 and returns to 0.8, in 0.2 seconds
    // altogether.
    rt->localScale = {scale, scale, rt->localScale.z};
    waveAnim =
        engine::tween::Sequence()
            .Append(engine::tween::DOScale(rt, 1.1f * scale, 0.1f).SetEase(engine::tween::Ease::OutSine))
            .Append(engine::tween::DOScale(rt, scale, 0.1f).SetEase(engine::tween::Ease::OutSine))
            .SetTarget(gameObject());
}

void MechineBase::SetBarScale(float s) {
    auto* p = progress.Get();
    if (p && p->rectTransform()) p->rectTransform()->localScale = {s, s, 1};
}

void MechineBase::PlayInstantAnim() {
    ShowInstantAnim(true);
    if (auto* a = instantAnim.Get())
        if (auto* sk = a->GetComponent<engine::SkeletonGraphic>()) sk->SetAnimation(0, "animation", false);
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
    subs_.Listen(EventType::GAME_PAUSE_COUNTINUE, this, &MechineBase::OnPauseOrContinue);
}

void MechineBase::Update() {
    if (m_fsmSystem) m_fsmSystem->Update();
}

void MechineBase::OnDestroy() {
    // Ends the bounce so that it doesn't go on writing to the transform of a destroyed machine.
    waveAnim.Kill();
}
