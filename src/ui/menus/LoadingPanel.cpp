/*
 * Bridges two scenes: Start clears what the last scene left running, pops the label in and starts
 * the coroutine that loads the target scene but holds back its activation.
 */
#include "ui/menus/LoadingPanel.h"

#include "MyFramework/MonoMgr.h"
#include "MyFramework/TransitionView.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/Tween.h"
#include "state/GameManager.h"

namespace tw = engine::tween;

void LoadingPanel::Start() {
    TransitionView::Hide();
    // Tweens of the scene we came from must not finish on this one.
    tw::KillAll(false);
    // Zero scale hides the label until the delayed call, which checks it again because it may be
    // gone by then.
    if (engine::RectTransform* label = loadingTxt.Get()) {
        label->localScale = {0, 0, 0};
        engine::Ref<engine::RectTransform> ref = label;
        tw::DelayedCall(this, 0.1f, [ref] {
            engine::RectTransform* rt = ref.Get();
            if (!rt) return;
            tw::Sequence()
                .Append(tw::DOScale(rt, 1.1f, 0.2f).SetEase(engine::tween::Ease::OutSine))
                .Append(tw::DOScale(rt, 0.9f, 0.1f).SetEase(engine::tween::Ease::InSine))
                .Append(tw::DOScale(rt, 1.0f, 0.05f).SetEase(engine::tween::Ease::OutSine))
                .SetTarget(rt);
        });
    }
    StartCoroutine(Load());
}

engine::Coroutine LoadingPanel::Load() {
    auto op = engine::Runtime::Current().LoadSceneAsync(GameManager::Instance().TargetScene());
    // Set before the first wait, or a quick load could switch scenes mid-animation.
    op->allowSceneActivation = false;
    co_await engine::NextFrame();
    // The animation's length is the shortest stay on this screen.
    while (true) {
        engine::SkeletonGraphic* figure = anim.Get();
        auto entry = figure ? figure->GetCurrent(0) : nullptr;
        // A missing figure or an empty track ends the wait too, so neither can hold the player
        // here.
        if (!entry || entry->IsComplete()) break;
        co_await engine::WaitForFixedUpdate();
    }
    MonoMgr::Instance().ReclaimMemory();
    op->allowSceneActivation = true;
}
