/*
 * Runs a machine that makes base food in timed batches, moving from idle to making to complete and
 * back to idle. Start reads the batch size and time from the upgrade entry and sets up the maker's
 * own boxes. A tap in the idle state starts a batch; completion shows the ready dishes and fills
 * the idle boxes. Ingredients delivered from elsewhere are routed to those same boxes, and an
 * automatic feed taps the ready dishes.
 */
#include "level/kitchen/PlateMaker.h"

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "level/kitchen/KitchenUnlock.h"
#include "level/kitchen/PlateMakeElementBase.h"
#include "level/kitchen/TempFood.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

namespace {
bool AutoFeedOn() {
    const GameLogic* ctx = GameContext::Current().logic;
    return ctx && ctx->BoostInfo.isAutoFeedOn;
}
}  // namespace

std::vector<PlateMechine*> PlateMaker::Boxes() const {
    std::vector<PlateMechine*> out;
    for (const auto& b : boxes)
        if (auto* p = b.Get()) out.push_back(p);
    // Empty references are dropped, so a position in the result can be lower than the one in
    // boxes. Start counts open boxes by the position in this result.
    return out;
}

void PlateMaker::Start() {
    subs_.Listen(EventType::CHECK_AUTO_FEED, this, &PlateMaker::CheckAutoFeed);
    const GameLogic* ctx = GameContext::Current().logic;
    // The entry is read even for a locked line. Without an entry, FoodCount keeps its default of
    // 0.
    if (const MechineLevelUp* entry = LineEntry(ctx, _mechineInfo.get(), &MechineIndex)) {
        FoodCount = entry->count;
        MakingTime = float(entry->seconds);
    }
    const bool shown = LineUnlocked(ctx, _mechineInfo.get());
    if (!shown) {
        gameObject()->SetActive(false);
    } else {
        m_fsm = std::make_unique<FSMSystem>(gameObject());
        m_fsm->AddState<PlateMakerIdle>(StateID::Idle_State, this);
        m_fsm->AddState<PlateMakerMaking>(StateID::Cook_State, this);
        m_fsm->AddState<PlateMakerComplete>(StateID::Comlpete_State, this);
    }
    for (const auto& slot : _TempFoods)
        if (auto* go = slot.Get()) go->SetActive(false);
    std::vector<PlateMechine*> own = Boxes();
    for (size_t i = 0; i < own.size(); ++i) {
        if (shown)
            own[i]->InitMechine(FoodCount - 1, int(i) >= FoodCount);
        else
            own[i]->gameObject()->SetActive(false);
    }
}

void PlateMaker::OnGetFood(MechineBase* mechineFrom, int level, const std::shared_ptr<const ExtendFood>& food,
                           engine::GameObject* obj) {
    if (!baseFood) return;
    // The false makes the first box in the list the first choice.
    RoutePlateFood(Boxes(), false, *baseFood, mechineFrom, level, food, obj);
}

// Hands out a copy, so a box can add ingredients without changing the shared baseFood. Without a
// baseFood the result is a default Food.
Food PlateMaker::GetTempBaseFood() const {
    Food f;
    if (baseFood) f = *baseFood;
    return f;
}

void PlateMaker::SetComplete() {
    if (!baseFood) return;
    int level = 0;
    if (!baseFood->extendFoods.empty() && baseFood->extendFoods.front())
        level = EffectiveFoodLevel(GameContext::Current().logic, baseFood->extendFoods.front()->foodName);
    for (PlateMechine* p : Boxes()) {
        if (p->GetCurrentState() != StateID::Idle_State) continue;
        // The state changes before the food is set, because SetBaseFood may send the dish at once
        // and a plate sends only when complete. Boxes that aren't idle keep what they hold.
        p->ChangeState(StateID::Comlpete_State);
        p->SetBaseFood(GetTempBaseFood(), level);
    }
}

void PlateMaker::CheckAutoFeed() {
    if (_TempFoods.empty() || !AutoFeedOn()) return;
    // A tap on a dish runs code outside this class, so the loop uses a copy of the slots. Hidden
    // slots hold no ready dish and are passed over.
    auto slots = _TempFoods;
    for (const auto& slot : slots) {
        auto* go = slot.Get();
        if (!go || !go->activeSelf()) continue;
        if (auto* t = go->GetComponent<TempFood>()) t->OnClick();
    }
}

void PlateMakerIdle::OnEnter() {
    if (auto* e = m_->gameObject()->GetComponent<PlateMakeElementBase>()) e->Idle();
    m_->ShowProgress(false);
    // The target is remembered so that OnExit removes the listener from the same object it was
    // added to, even if _ClickEvent has changed. Taps therefore start a batch only while the maker
    // is idle.
    click_ = m_->_ClickEvent;
    if (auto* c = click_.Get()) {
        engine::Ref<PlateMaker> maker(m_);
        listener_ = c->onClick.AddListener([maker] {
            if (auto* m = maker.Get()) m->ChangeState(StateID::Cook_State);
        });
    }
}

void PlateMakerIdle::OnExit() {
    if (auto* c = click_.Get()) c->onClick.RemoveListener(listener_);
    listener_ = 0;
}

void PlateMakerMaking::OnEnter() {
    if (auto* e = m_->gameObject()->GetComponent<PlateMakeElementBase>()) e->Making();
    m_->BeginMaking(currTimer);
}

void PlateMakerMaking::OnCheck() {
    // Plate makers keep making while the level is paused.
    m_->AdvanceMaking(currTimer);
}

void PlateMakerComplete::OnEnter() {
    int shown = 0;
    for (const auto& slot : m_->_TempFoods) {
        if (shown >= m_->FoodCount) break;
        // Counts slots, not newly shown dishes: with FoodCount 2 the first two slots are used even
        // if they are already showing, and the third is never reached.
        ++shown;
        if (auto* go = slot.Get(); go && !go->activeSelf()) go->SetActive(true);
    }
    if (!m_->boxes.empty()) m_->SetComplete();
    // Completion lasts no longer than this call. Going idle comes last, after dishes and boxes are
    // filled, and makes the maker ready for the next tap.
    m_fsm->ChangeStste(StateID::Idle_State);
}
