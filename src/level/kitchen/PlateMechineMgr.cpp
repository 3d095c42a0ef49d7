/*
 * Sets up the table's plates by the saved machine level and passes incoming ingredients to them.
 * Plates are counted from the end of _plateMechines throughout, so unlocking, lookup and routing
 * agree on which plate is first. Init has to run before the other methods, because it fills that
 * list.
 */
#include "level/kitchen/PlateMechineMgr.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/kitchen/KitchenUnlock.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

void PlateMechineMgr::Init() {
    _plateMechines = gameObject()->GetComponentsInChildren<PlateMechine>();
    const GameLogic* ctx = GameContext::Current().logic;
    const bool available = LineUnlocked(ctx, _mechineInfo.get());
    gameObject()->SetActive(available);
    if (!available) return;
    bool saved = ctx && (ctx->MechineDatas.count(_mechineInfo->assetName) ||
                         ctx->MechineDatas.count(_mechineInfo->mechineName));
    // Without a saved entry the plates stay uninitialised, though the group itself is active.
    if (!saved) {
        engine::Log::Warning(_mechineInfo->mechineName);
        return;
    }
    int level = 0;
    const int count = LineEntry(ctx, _mechineInfo.get(), &level)->count;
    const int n = int(_plateMechines.size());
    // Unlocks from the end of the list: with 4 plates and a count of 2, i = 1 and 2 open plates 3
    // and 2, while plates 1 and 0 are locked.
    for (int i = 1; i <= n; ++i) _plateMechines[n - i]->InitMechine(level, i > count);
}

engine::GameObject* PlateMechineMgr::GetFirstMechine() {
    return _plateMechines.empty() ? nullptr : _plateMechines.back()->gameObject();
}

engine::GameObject* PlateMechineMgr::GetMechine(int index) {
    const int n = int(_plateMechines.size());
    // With 4 plates, index 0 gives plate 3 and index 3 gives plate 0; index 4 or -1 falls outside
    // the list and returns null.
    const int at = n - 1 - index;
    return at >= 0 && at < n ? _plateMechines[at]->gameObject() : nullptr;
}

void PlateMechineMgr::OnGetFood(MechineBase* mechineFrom, int level,
                                const std::shared_ptr<const ExtendFood>& food, engine::GameObject* obj) {
    if (!baseFood) return;
    RoutePlateFood(_plateMechines, true, *baseFood, mechineFrom, level, food, obj);
}

// Emptying is done by entering the idle state, so plates that have no state machine or no idle
// state are skipped.
void PlateMechineMgr::ClearAllFoods() {
    for (PlateMechine* p : _plateMechines)
        if (p->m_fsmSystem && p->m_fsmSystem->GetState(StateID::Idle_State))
            p->ChangeState(StateID::Idle_State);
}

Food PlateMechineMgr::GetTempBaseFood() const {
    Food f;
    if (baseFood) f = *baseFood;
    return f;
}

// Uses the same routing as food made in play, with no source machine to set idle and no picture to
// hide. The order inside a dish matters: an extra ingredient needs a plate that already holds a
// base.
void PlateMechineMgr::SetDefaultFoods(const std::vector<std::shared_ptr<const Food>>& foods) {
    for (const auto& dish : foods) {
        if (!dish) continue;
        for (const auto& e : dish->extendFoods)
            if (e) OnGetFood(nullptr, GetExtendFoodLevel(*e), e, nullptr);
    }
}

int PlateMechineMgr::GetExtendFoodLevel(const ExtendFood& food) {
    return EffectiveFoodLevel(GameContext::Current().logic, food.foodName);
}

PlateMechine* PlateMechineMgr::GetMinOperationMechine(int maxCount) {
    PlateMechine* best = nullptr;
    size_t bestCount = 0;
    for (auto it = _plateMechines.rbegin(); it != _plateMechines.rend(); ++it) {
        size_t c = (*it)->GetCurrentFood().extendFoods.size();
        // The strict comparison keeps the first plate met from the end: sizes 2, 3, 3 in that
        // order with maxCount 3 pick the second one.
        if (c >= 1 && int(c) <= maxCount && c > bestCount) {
            best = *it;
            bestCount = c;
        }
    }
    return best;
}
