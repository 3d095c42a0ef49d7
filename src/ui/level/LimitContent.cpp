/*
 * Runs the advertisement boost of a tier: its icon flies from the canvas point of the world origin
 * to its box, then a timed run switches the boost on and off again. GameLogic's AdBoostIndex picks
 * the row of kTempBoosts that gives flag, icon and event, and -1 means no boost. CheckTempBoost
 * only animates; StartTimer is what turns the boost on.
 */
#include "ui/level/LimitContent.h"

#include <iterator>
#include <optional>
#include <string>

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Image.h"
#include "level/LevelWorld.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

namespace tw = engine::tween;

namespace {

struct TempBoost {
    bool BoostInfo::*flag;
    const char* icon;
    // Empty when no event is sent on a switch, as for the double price, where only the flag
    // changes.
    std::optional<EventType> event;
};
// By the advertisement-boost index.
constexpr TempBoost kTempBoosts[] = {
    {&BoostInfo::isUltraCookerOn, "UltraCooker_Limit", EventType::REFRESH_ULTRACOOK_STATE},
    {&BoostInfo::isDoublePriceOn, "DoublePrice_Limit", std::nullopt},
    {&BoostInfo::isInstantCookOn, "InstantCook_Limit", EventType::REFRESH_INSTANTCOOK_STATE},
    {&BoostInfo::isComboTwistOn, "ComboTwister_Limit", EventType::REFRESH_COMBO_TIME},
};
// Valid indices run from 0 to one less than this. With four rows, index 3 is the combo twister,
// while 4 is logged and treated as -1.
constexpr int kTempBoostCount = static_cast<int>(std::size(kTempBoosts));

void SetScale(engine::GameObject* go, float s) {
    if (go) go->rectTransform()->localScale = {s, s, s};
}

}  // namespace

void LimitContent::Start() {
    SetScale(tempBoost.Get(), 0);
    if (tempFill) tempFill->SetFillAmount(1);
    if (tempIcon) SetScale(tempIcon->gameObject(), 0);
    if (waveMask) waveMask->gameObject()->SetActive(false);
}

int LimitContent::BoostIndex() {
    const GameLogic* logic = GameContext::Current().logic;
    const int index = logic ? logic->AdBoostIndex : -1;
    if (index < -1 || index >= kTempBoostCount) {
        // A box that switches nothing on would only mislead the player.
        engine::Log::Error("LimitContent: no advertisement boost has index " + std::to_string(index) +
                           "; the level runs without one");
        return -1;
    }
    return index;
}

void LimitContent::CheckTempBoost(std::function<void()> onComplete) {
    SetScale(tempBoost.Get(), 0);
    if (tempFill) tempFill->SetFillAmount(1);
    const int index = BoostIndex();
    engine::Image* icon = tempIcon.Get();
    // Without a boost or an icon there is nothing to fly in, yet the completion still runs so the
    // caller can go on.
    if (index < 0 || !icon) {
        if (onComplete) onComplete();
        return;
    }
    icon->SetSprite(Util::LoadRewardIcon(kTempBoosts[index].icon));
    engine::RectTransform* rt = icon->gameObject()->rectTransform();
    // Read before the icon is moved, since its laid-out place is where the jump must land.
    const engine::Vector3 target = rt->position();
    rt->SetPosition(LevelWorld::ToCanvas({0, 0, 0}));
    engine::Ref<engine::GameObject> box = tempBoost;
    // The appended parts end at 0.3, 0.6, 0.8 and 1.4 seconds. The jump, inserted at 0.8 for 0.6
    // seconds, therefore runs exactly alongside the shrink to 0.5. The box then takes 0.2 more, so
    // onComplete comes after about 1.6 seconds.
    tw::Sequence()
        .Append(tw::DOScale(rt, 1, 0.3f))
        .AppendInterval(0.3f)
        .Append(tw::DOScale(rt, 1.2f, 0.2f))
        .Append(tw::DOScale(rt, 0.5f, 0.6f))
        .Insert(0.8f, tw::DOJump(rt, target, 1 * LevelWorld::kUnit, 1, 0.6f).SetEase(tw::Ease::InOutQuint))
        .OnComplete([box, onComplete = std::move(onComplete)] {
            // The box is held as a Ref and looked up again here, because it may be gone by the
            // time the flight ends.
            engine::GameObject* b = box.Get();
            if (!b) {
                if (onComplete) onComplete();
                return;
            }
            tw::DOScale(b->rectTransform(), 1, 0.2f)
                .OnComplete([onComplete] {
                    if (onComplete) onComplete();
                })
                .SetTarget(b);
        })
        .SetTarget(icon->gameObject());
}

void LimitContent::StartTimer() {
    const int index = BoostIndex();
    if (index >= 0) StartCoroutine(TempBoostTimer(index));
}

void LimitContent::Switch(int index, bool on) {
    GameLogic* logic = GameContext::Current().logic;
    const TempBoost& boost = kTempBoosts[index];
    // The flag changes before the event goes out, so a listener that reads it sees the new state.
    // The index is not checked here; it must come from BoostIndex.
    if (logic) logic->BoostInfo.*boost.flag = on;
    if (boost.event) EventMgr::TriggerEvent(*boost.event);
}

engine::Coroutine LimitContent::TempBoostTimer(int index) {
    // Frame time, not the tier's: the boost runs on while the tier is paused.
    float remaining = kDuration;
    Switch(index, true);
    while (remaining >= 0) {
        if (tempFill) tempFill->SetFillAmount(remaining / kDuration);
        co_await engine::NextFrame();
        remaining -= engine::Time::deltaTime();
        // The flag lets the pulse start once in the last ten seconds instead of on every frame.
        if (remaining <= 10 && !isWaveMask) ShowWaveMask();
    }
    if (tempFill) tempFill->SetFillAmount(0);
    Switch(index, false);
    if (tempBoost) tw::DOScale(tempBoost->rectTransform(), 0, 0.2f);
    if (tempIcon) tw::DOScale(tempIcon->gameObject()->rectTransform(), 0, 0.2f);
    // The pulse loops without end, so it is stopped before the fade-out; otherwise both would
    // drive the mask's alpha.
    anim.Kill();
    if (engine::Image* mask = waveMask.Get()) {
        // The fade outlives this coroutine, so its callback holds a Ref and does nothing if the
        // component has gone.
        engine::Ref<LimitContent> self(this);
        tw::DOColor(mask, {1, 1, 1, 0}, 0.2f).OnComplete([self] {
            if (!self) return;
            if (self->waveMask) self->waveMask->gameObject()->SetActive(false);
            self->isWaveMask = false;
        });
    }
}

void LimitContent::ShowWaveMask() {
    isWaveMask = true;
    engine::Image* mask = waveMask.Get();
    if (!mask) return;
    mask->color = {1, 1, 1, 0};
    mask->gameObject()->SetActive(true);
    // One cycle lasts 1.2 seconds: up to full alpha, then down to 100/255, about 0.39. The handle
    // is kept in anim so that TempBoostTimer can end it.
    anim = tw::Sequence()
               .Append(tw::DOFade(mask, 1, 0.6f))
               .Append(tw::DOFade(mask, 100 / 255.0f, 0.6f))
               .SetLoops(-1)
               .SetTarget(mask);
}
