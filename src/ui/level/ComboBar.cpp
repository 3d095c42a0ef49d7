/*
 * Counts dishes served in quick succession, lights a slot for each and pays combo coins through an
 * event. OnCombo extends the chain and refills the window; Update drains the window and, once it
 * is empty, pays for the unfinished chain and clears it. AddCurrComboCoins settles the chain at
 * once without waiting for the window. The count is static and so outlives a single bar, which is
 * why Init sets it back to zero.
 */
#include "ui/level/ComboBar.h"

#include <string>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/DebugMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "services/SDKApiToolClass.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/SaveManager.h"
#include "state/config/TaskConfig.h"

namespace {

bool ComboTwistOn() {
    const GameLogic* logic = GameContext::Current().logic;
    return logic && logic->BoostInfo.isComboTwistOn;
}

void SetFill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

// The daily event task counts served dishes while it is a combo task.
void CountComboTask() {
    const GameContext ctx = GameContext::Current();
    if (!ctx.save || !ctx.save->GiftData.taskData) return;
    TaskData& tasks = *ctx.save->GiftData.taskData;
    if (tasks.GetCurrentIndex() != 0) return;
    if (auto config = ctx.TaskConfig()) tasks.AddEventProgress(*config, TaskType::Combo, 1);
}

}  // namespace

void ComboBar::Init(float time) {
    RefreshFire();
    comboCount = 0;
    comboTime = time;
    currTime = 0;
    SetFill(fill.Get(), 0);
    Reset();
}

void ComboBar::Reset() {
    comboCount = 0;
    for (const auto& item : comboItems)
        if (engine::GameObject* go = item.Get()) go->SetActive(false);
}

void ComboBar::SetComboTime(float time) {
    RefreshFire();
    comboTime = time;
}

void ComboBar::RefreshFire() {
    engine::SkeletonGraphic* flame = fire.Get();
    if (!flame) return;
    const bool on = ComboTwistOn();
    flame->gameObject()->SetActive(on);
    if (on) flame->SetAnimation(0, "fire", true);
}

int ComboBar::OnCombo() {
    CountComboTask();
    comboCount += 1;
    const int slots = static_cast<int>(comboItems.size());
    // With five slots the sixth dish takes this branch and counts as 1 again. With no slots at
    // all, each dish lands here and the count stays at 1.
    if (comboCount > slots) {
        // A full chain was paid when it filled; this dish starts the next one.
        Reset();
        comboCount = 1;
        if (slots > 0)
            if (engine::GameObject* go = comboItems[0].Get()) go->SetActive(true);
    } else {
        if (engine::GameObject* go = comboItems[static_cast<size_t>(comboCount - 1)].Get())
            go->SetActive(true);
        if (comboCount == slots) {
            if (engine::ParticleSystem* burst = anim.Get()) {
                // Stopped first so that a burst still playing starts over.
                burst->Stop(true);
                burst->Play();
            }
            // The full chain is paid here at once; PayLeftover gives nothing for a count of 5, so
            // a five-slot chain is not paid again when its window runs out.
            EventMgr::TriggerEvent<int>(EventType::ON_GET_COMBO_COINS, 20);
        }
    }
    DebugMgr::Log("[ComboBar] combo:" + std::to_string(comboCount));
    currTime = comboTime;
    SetFill(fill.Get(), 1);

    struct Cheer {
        int count;
        const char* sound;
        int64_t vibrateMs;
    };
    static constexpr Cheer cheers[] = {{3, "combo_three", 25}, {4, "combo_four", 30}, {5, "combo_all", 35}};
    for (const Cheer& c : cheers)
        if (comboCount == c.count) {
            AudioMgr::Instance().PlayEffect(c.sound);
            SDKApiToolClass::getInstance().Vibrate(c.vibrateMs);
        }
    return comboCount;
}

void ComboBar::PayLeftover() {
    const int coins = comboCount == 4 ? 10 : comboCount == 3 ? 5 : 0;
    if (coins > 0) EventMgr::TriggerEvent<int>(EventType::ON_GET_COMBO_COINS, coins);
}

void ComboBar::AddCurrComboCoins() {
    PayLeftover();
    Reset();
}

void ComboBar::Update() {
    if (isPause) return;
    if (currTime > 0) {
        SetFill(fill.Get(), comboTime > 0 ? currTime / comboTime : 0);
        currTime -= engine::Time::deltaTime();
    }
    // Not an else branch: the frame that uses up the window also settles the chain. The count
    // check keeps an idle bar from doing this again each frame.
    if (currTime <= 0 && comboCount != 0) {
        currTime = 0;
        SetFill(fill.Get(), 0);
        PayLeftover();
        Reset();
    }
}
