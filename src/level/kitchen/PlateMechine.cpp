/*
 * Holds one dish while it is put together, and sends it to customers or throws it away.
 * RoutePlateFood is the way in for ingredients: a base goes on an idle plate, anything else is
 * offered to plates that already hold one. An addition stays only if the result equals a
 * configured dish. Sending raises an event with a copy of the dish and the plate's state machine;
 * this code doesn't empty the plate itself when it sends. With automatic feeding on, each accepted
 * ingredient also triggers a send.
 */
#include "level/kitchen/PlateMechine.h"

#include <algorithm>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "level/customers/FoodUnit.h"
#include "level/kitchen/DropClickEvent.h"
#include "level/kitchen/FoodUnitExtension.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

namespace {
bool AutoFeedOn() {
    const GameLogic* ctx = GameContext::Current().logic;
    return ctx && ctx->BoostInfo.isAutoFeedOn;
}
// Compares by address, so two ingredient objects with equal names count as different. Food and
// configuration have to share the same ExtendFood objects.
bool Contains(const Food& f, const ExtendFood* e) {
    return std::any_of(f.extendFoods.begin(), f.extendFoods.end(),
                       [e](const auto& x) { return x.get() == e; });
}
}  // namespace

void PlateMechine::InitMechine(int mechineLevel, bool isLocked) {
    _dropCheck = gameObject()->GetComponent<PlateDropCheck>();
    if (_dropCheck) _dropCheck->onDropHandle = [this] { OnDrop(); };
    defaultScale = rectTransform() ? rectTransform()->localScale.x : 1.0f;
    m_fsmSystem = std::make_unique<FSMSystem>(gameObject());
    // Collected before any state is added, since PlateIdle walks this list to hide the pictures.
    FoodUnits = gameObject()->GetComponentsInChildren<FoodUnit>();
    if (isLocked) {
        // A locked plate gets this one state and no idle or complete one, so routing passes it by.
        m_fsmSystem->AddState<PlateLocked>(StateID::Lock_Mechine, this);
        return;
    }
    // A level outside the icon list leaves the present picture in place.
    if (auto* g = targetGraphic.Get(); g && mechineLevel >= 0 && mechineLevel < int(mechineLevelIcons.size()))
        g->SetSprite(mechineLevelIcons[mechineLevel]);
    m_fsmSystem->AddState<PlateIdle>(StateID::Idle_State, this);
    m_fsmSystem->AddState<PlateComplete>(StateID::Comlpete_State);
}

void PlateLocked::OnEnter() {
    p_->gameObject()->SetActive(false);
}

void PlateIdle::OnEnter() {
    p_->gameObject()->SetActive(true);
    if (auto* g = p_->targetGraphic.Get()) g->gameObject()->SetActive(true);
    for (FoodUnit* u : p_->FoodUnits) {
        u->gameObject()->SetActive(false);
        if (auto* ext = u->GetComponent<FoodUnitExtension>()) ext->Hide();
    }
}

// Expects the plate to be complete already, because OnAutoSend does nothing in another state. Only
// the first ingredient's picture is shown here.
void PlateMechine::SetBaseFood(const Food& baseFood, int level) {
    _food = baseFood;
    if (!_food.extendFoods.empty()) SetExFood(_food.extendFoods.front(), level);
    if (AutoFeedOn()) OnAutoSend();
}

bool PlateMechine::SetMask(const std::shared_ptr<const ExtendFood>& exFood, int level) {
    if (!exFood || GetCurrentState() != StateID::Comlpete_State || Contains(_food, exFood.get()))
        return false;
    // Added on trial, so that the whole plate can be compared with the dishes, and taken off again
    // below if none matches. Suppose the dishes are A, A+B and A+B+C and the plate holds A: C is
    // refused because A+C is no dish, but B is accepted and C can follow.
    _food.extendFoods.push_back(exFood);
    const GameLogic* ctx = GameContext::Current().logic;
    if (ctx && ctx->FoodConfig) {
        for (const auto& dish : ctx->FoodConfig->totalFoods) {
            if (dish && CheckFoods(_food, *dish)) {
                SetExFood(exFood, level);
                if (AutoFeedOn()) OnAutoSend();
                return true;
            }
        }
    }
    _food.extendFoods.pop_back();
    return false;
}

void PlateMechine::SetExFood(const std::shared_ptr<const ExtendFood>& exFood, int level) {
    if (!exFood) return;
    for (FoodUnit* u : FoodUnits) {
        // Pictures are matched by name, unlike the address comparison in Contains. An ingredient
        // without a matching unit stays in the dish but shows nothing and gives no bounce.
        if (u->exFoodName != exFood->foodName) continue;
        u->SetFood(level);  // also sets its extra picture
        WaveAnim();
    }
}

// Order doesn't matter: A+B equals B+A. The equal sizes keep a plate with something extra from
// passing, and an empty plate matches nothing.
bool PlateMechine::CheckFoods(const Food& temp, const Food& origin) {
    if (temp.extendFoods.empty() || temp.extendFoods.size() != origin.extendFoods.size()) return false;
    for (const auto& e : origin.extendFoods)
        if (!Contains(temp, e.get())) return false;
    return true;
}

// Tells whether the plate is exactly the wanted dish and, if not, names the first ingredient it
// lacks. For a wanted A+B, a plate with A gives false and B. A plate with A+B+C gives false and
// null, as do an empty and an idle plate, so null alone doesn't mean success.
bool PlateMechine::CheckFoodOrGetLessExtend(const Food& origin,
                                            std::shared_ptr<const ExtendFood>& extendFood) const {
    extendFood = nullptr;
    if (_food.extendFoods.empty() || GetCurrentState() == StateID::Idle_State) return false;
    for (const auto& e : origin.extendFoods) {
        if (!Contains(_food, e.get())) {
            extendFood = e;
            return false;
        }
    }
    return !_food.extendFoods.empty() && _food.extendFoods.size() == origin.extendFoods.size();
}

void PlateMechine::Send(EventType e) {
    // Raised even when the plate has nothing to send.
    EventMgr::TriggerEvent(EventType::RESET_FINGER_TIP);
    if (GetCurrentState() != StateID::Comlpete_State) return;
    engine::GameObject* fly = targetGraphic.Get() ? targetGraphic.Get()->gameObject() : nullptr;
    // The dish travels as its own copy, so later changes to the plate don't reach whoever keeps
    // it. The state machine goes along so that a receiver can change the plate's state.
    EventMgr::TriggerEvent<FSMSystem*, std::shared_ptr<const Food>, engine::GameObject*>(
        e, m_fsmSystem.get(), std::make_shared<const Food>(_food), fly);
}

void PlateMechine::OnClick() {
    Send(EventType::SEND_FOOD_TO_CUSTOMER);
}
void PlateMechine::OnAutoSend() {
    Send(EventType::AUTO_SEND_FOOD_TO_CUSTOMER);
}

void PlateMechine::OnDrop() {
    EventMgr::TriggerEvent<engine::RectTransform*>(EventType::GAME_DISCARD_FOOD, rectTransform());
    ChangeState(StateID::Idle_State);
}

void PlateMechine::WaveAnim() {
    waveAnim.Kill();
    auto* rt = rectTransform();
    if (!rt) return;
    // A bounce cut short may leave an in-between size, so each one starts from the rest size. At a
    // rest scale of 1 it goes to 1.1 and back in 0.3 seconds.
    rt->localScale = {defaultScale, defaultScale, rt->localScale.z};
    waveAnim =
        engine::tween::Sequence()
            .Append(engine::tween::DOScale(rt, 1.1f * defaultScale, 0.15f))
            .Append(engine::tween::DOScale(rt, defaultScale, 0.15f).SetEase(engine::tween::Ease::InSine))
            .SetTarget(gameObject());
}

void PlateMechine::CheckAutoFeed() {
    if (AutoFeedOn()) OnAutoSend();
}

void PlateMechine::Start() {
    subs_.Listen(EventType::CHECK_AUTO_FEED, this, &PlateMechine::CheckAutoFeed);
}

void PlateMechine::Update() {
    if (m_fsmSystem) m_fsmSystem->Update();
}

void PlateMechine::OnDestroy() {
    waveAnim.Kill();
}

bool RoutePlateFood(const std::vector<PlateMechine*>& plates, bool fromLast, const Food& baseFood,
                    MechineBase* mechineFrom, int level, const std::shared_ptr<const ExtendFood>& food,
                    engine::GameObject* obj) {
    // Reversing this copy changes the search order without touching the caller's list.
    std::vector<PlateMechine*> order(plates);
    if (fromLast) std::reverse(order.begin(), order.end());
    bool done = false;
    // Only a base of exactly one ingredient, the very same object as the food, takes this branch.
    // If no plate is idle then, the food is refused and not tried as an addition.
    if (baseFood.extendFoods.size() == 1 && baseFood.extendFoods[0].get() == food.get()) {
        for (PlateMechine* p : order) {
            if (p && p->GetCurrentState() == StateID::Idle_State) {
                // Complete has to come before SetBaseFood, which may send at once. The source
                // machine goes idle only after a plate is found, so refused food stays where it
                // is.
                p->ChangeState(StateID::Comlpete_State);
                if (mechineFrom) mechineFrom->ChangeState(StateID::Idle_State);
                p->SetBaseFood(baseFood, level);
                done = true;
                break;
            }
        }
    } else {
        for (PlateMechine* p : order) {
            if (p && p->SetMask(food, level)) {
                if (mechineFrom) mechineFrom->ChangeState(StateID::Idle_State);
                done = true;
                break;
            }
        }
    }
    // The portion's object is hidden only once a plate has taken the food; after a refusal it
    // stays visible.
    if (done && obj) obj->SetActive(false);
    return done;
}
