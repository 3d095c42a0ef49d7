/*
 * Counts down idle time and then looks for one object in the kitchen to point the finger at.
 * Events steer it: a start or a reset refills the timer, a pause stops it, and Update calls
 * ShowFinger when the time is up. The search goes from the waiting customer to the food needed
 * most, then to a plate that can serve it or to an ingredient still lacking. While isShowingFinger
 * is set, Update does not search again.
 */
#include "ui/level/FingerTip.h"

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "level/customers/Character.h"
#include "level/customers/CustomerMgr.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/PlateMechineMgr.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "ui/popups/GuidePopup.h"

void FingerTip::Start() {
    subs_.Listen(EventType::START_GAME, this, &FingerTip::StartGame);
    subs_.Listen(EventType::RESET_FINGER_TIP, this, &FingerTip::ResetTimer);
    subs_.Listen(EventType::REFRESH_FINGER_TIP, this, &FingerTip::RefreshFinger);
    subs_.Listen(EventType::GAME_PAUSE_COUNTINUE, this, &FingerTip::PauseGame);
    if (finger) finger->gameObject()->SetActive(false);
    isStartTimer = false;
    isShowingFinger = false;
}

void FingerTip::OnDestroy() {
    subs_.Clear();
}

void FingerTip::StartGame() {
    timer = kIdleSeconds;
    isStartTimer = true;
    if (const GameLogic* ctx = GameContext::Current().logic) _currTable = ctx->CurrentTable;
}

void FingerTip::ResetTimer() {
    timer = kIdleSeconds;
    if (finger) finger->gameObject()->SetActive(false);
    isShowingFinger = false;
}

void FingerTip::PauseGame(bool isPause) {
    isStartTimer = !isPause;
    // The timer is refilled when the pause begins, so after resuming the player gets a full 6 s
    // again.
    if (isPause) ResetTimer();
}

void FingerTip::RefreshFinger() {
    // Only moves a finger that is already out; it never brings one up before the idle time is
    // over.
    if (isShowingFinger) ShowFinger();
}

void FingerTip::Update() {
    // The tutorial overlay holds the countdown where it is and does not refill it.
    if (!isStartTimer || GuidePopup::IsShowingGuide()) return;
    if (timer <= 0) {
        if (!isShowingFinger) ShowFinger();
    } else {
        timer -= engine::Time::deltaTime();
    }
}

void FingerTip::ShowFinger() {
    isShowingFinger = true;
    Character* customer = _customerMgr ? _customerMgr->GetMinWaitCharacher() : nullptr;
    std::shared_ptr<const Food> food = customer ? customer->GetMostNeedFood() : nullptr;
    // The table is checked before FindPlate, which uses _currTable without a check of its own.
    if (customer && food && _currTable && FindPlate(*food)) return;
    isShowingFinger = false;  // tried again next frame
}

bool FingerTip::FindPlate(const Food& food) {
    // The first entry is the base that decides which plate group fits. It is compared by address,
    // so the food and the group must share the same object.
    const ExtendFood* base = food.extendFoods.empty() ? nullptr : food.extendFoods.front().get();
    for (MechineMgr* group : _currTable->mechineMgrs) {
        auto* plates = dynamic_cast<PlateMechineMgr*>(group);
        if (!plates || !plates->baseFood || plates->baseFood->extendFoods.empty()) continue;
        if (plates->baseFood->extendFoods.front().get() != base) continue;
        PlateMechine* plate = plates->GetMinOperationMechine(static_cast<int>(food.extendFoods.size()));
        // No plate to offer in the matching group: leaving the loop makes the base ingredient the
        // target.
        if (!plate) break;
        std::shared_ptr<const ExtendFood> lacking;
        if (plate->CheckFoodOrGetLessExtend(food, lacking)) {
            PointAt(plate->gameObject(), false);
            return true;
        }
        // The plate cannot serve the food yet, so the finger goes to what it lacks.
        if (lacking) return FindIngredient(lacking.get());
        break;
    }
    return FindIngredient(base);
}

bool FingerTip::FindIngredient(const ExtendFood* food) {
    if (!food) return false;
    for (MechineMgr* group : _currTable->mechineMgrs) {
        // Plate groups are left to FindPlate; here only the groups that supply an ingredient
        // count.
        if (dynamic_cast<PlateMechineMgr*>(group)) continue;
        auto groupFood = group->GetExtendFood();
        if (groupFood.get() != food) continue;
        if (group->isPointerTotal) {
            PointAt(group->gameObject(), false);
            return true;
        }
        // A group with no machine cooking or done does not end the search; the selections below
        // are tried after the groups.
        if (MechineBase* m = group->GetCookingOrCompleteMechine()) {
            PointAt(m->gameObject(), false);
            return true;
        }
    }
    for (const auto& ref : _currTable->selections) {
        Selection* s = ref.Get();
        if (s && s->_food.get() == food) {
            PointAt(s->gameObject(), true);
            return true;
        }
    }
    return false;
}

void FingerTip::PointAt(engine::GameObject* target, bool turned) {
    engine::RectTransform* f = finger.Get();
    if (!f || !target) return;
    f->localRotation = turned ? 90.f : 0.f;

    f->SetPosition(target->rectTransform()->position());
    f->gameObject()->SetActive(true);
}
