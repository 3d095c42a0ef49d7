/*
 * Asks for confirmation before a level is left and accepts a single answer. OnRegister binds the
 * two buttons, and InitView keeps them hidden until a delayed pop. The quit, continue and close
 * handlers share chosen_: each tests it first and sets it once its answer takes effect, so later
 * clicks do nothing. The outcome is leaving the level, handing over to another popup, or sending
 * the event that resumes the game.
 */
#include "ui/popups/ExitPopup.h"

#include <functional>

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "ui/menus/MenuCalls.h"
#include "ui/popups/PausePopup.h"

namespace tw = engine::tween;

void ExitPopup::OnRegister() {
    engine::Ref<ExitPopup> self = this;
    if (engine::Button* b = btn_Quit.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnQuitClick();
        });
    if (engine::Button* b = btn_Continue.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnContinueClick();
        });
}

void ExitPopup::InitView() {
    // Scaled to zero before the base opens the popup, so the buttons are not seen at full size
    // ahead of their pop 0.2 s later.
    for (engine::Button* b : {btn_Quit.Get(), btn_Continue.Get()})
        if (b) b->rectTransform()->localScale = {0, 0, 1};
    PopupBase::InitView();
    engine::Ref<ExitPopup> self = this;
    tw::DelayedCall(this, 0.2f, [self] {
        if (!self) return;
        for (engine::Button* b : {self->btn_Quit.Get(), self->btn_Continue.Get()}) {
            if (!b) continue;
            Util::PopButtonQuick(b->rectTransform());
        }
        if (engine::GameObject* p = self->particle.Get())
            for (engine::ParticleSystem* ps : p->GetComponentsInChildren<engine::ParticleSystem>()) {
                ps->Clear();
                ps->Play();
            }
    });
}

void ExitPopup::OnQuitClick() {
    if (chosen_ || IsClosing()) return;
    if (!PausePopup::IsStreakRunning()) {
        chosen_ = true;
        PausePopup::LeaveToMain(false);
        return;
    }
    // Made under this popup's parent, not under the popup itself, so it outlives the Destroy
    // below.
    engine::GameObject* cut = Util::CreatePopup("StreakCutPopup", gameObject()->parent());
    // chosen_ is still false on this path, so the buttons keep working.
    if (!cut) {
        engine::Log::Warning("StreakCutPopup is missing: the level is not left");
        return;  // this popup stays shown
    }
    chosen_ = true;
    // The callback captures nothing, so it can run after this popup is gone.
    CallPopupMethod(cut, "SetOnQuit", std::function<void()>([] { PausePopup::LeaveToMain(false); }));
    engine::Destroy(gameObject(), 0.01f);
}

void ExitPopup::OnContinueClick() {
    if (chosen_ || IsClosing()) return;
    chosen_ = true;
    // The base version is named because chosen_ is already true and this class's own OnCloseClick
    // would return at once.
    PopupBase::OnCloseClick();
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
}

void ExitPopup::OnCloseClick() {
    if (chosen_ || IsClosing()) return;
    chosen_ = true;
    if (!ReplaceWith("PausePopup")) {
        // Without the pause popup the level must not stay paused behind nothing.
        engine::Log::Warning("PausePopup is missing: the level resumes");
        PopupBase::OnCloseClick();
        EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
    }
}
