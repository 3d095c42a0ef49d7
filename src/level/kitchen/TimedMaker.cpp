/*
 * Provides the progress bar, instant-cook flash and timing steps that a maker's states call. The
 * timer belongs to the calling state and is passed by reference, while MakingTime comes from the
 * maker.
 */
#include "level/kitchen/TimedMaker.h"

#include "engine/Time.h"
#include "engine/motion/SkeletonGraphic.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

void TimedMaker::ShowProgress(bool show) {
    if (auto* p = progress.Get()) p->SetActive(show);
}

void TimedMaker::SetFill(float v) {
    if (auto* f = fill.Get()) f->SetFillAmount(v);
}

void TimedMaker::PlayInstantAnim() {
    auto* a = instantAnim.Get();
    if (!a) return;
    a->SetActive(true);
    if (auto* sk = a->GetComponent<engine::SkeletonGraphic>()) sk->SetAnimation(0, "animation", false);
}

void TimedMaker::BeginMaking(float& timer) {
    ShowProgress(true);
    SetFill(0);
    timer = 0;
    const GameLogic* ctx = GameContext::Current().logic;
    if (ctx && ctx->BoostInfo.isInstantCookOn) {
        PlayInstantAnim();
        // Changes state from inside the caller's OnEnter, so callers should do nothing afterwards
        // that assumes the making still runs.
        ChangeState(StateID::Comlpete_State);
    }
}

void TimedMaker::AdvanceMaking(float& timer) {
    timer += engine::Time::deltaTime();
    // With a MakingTime of 4, a timer of 1 fills a quarter. A time of 0 would divide by zero, so
    // it shows a full bar and finishes in its first frame.
    SetFill(MakingTime > 0 ? timer / MakingTime : 1.0f);
    if (timer >= MakingTime) ChangeState(StateID::Comlpete_State);
}

void TimedMaker::Update() {
    if (m_fsm) m_fsm->Update();
}
