/*
 * Lets the player choose between two toggles and stores the choice as soon as one turns on. Both
 * handlers go through OnChanged, which swaps the sprite for either state but saves and plays the
 * tip only for the toggle that is on. InitView calls the same handlers by hand to paint the stored
 * choice, and the popup's mask decides whether a tip may show.
 */
#include "ui/popups/DropModePopup.h"

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace tw = engine::tween;

void DropModePopup::OnRegister() {
    // The listeners test this Ref before calling, so a toggle event after the popup is destroyed
    // does nothing.
    engine::Ref<DropModePopup> self = this;
    if (engine::Toggle* t = tog_Drop2.Get())
        t->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnDrop2Changed(on);
        });
    if (engine::Toggle* t = tog_Drop3.Get())
        t->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnDrop3Changed(on);
        });
}

void DropModePopup::InitView() {
    auto& gm = GameManager::Instance();
    // Without a save manager the choice shown is two taps. Below, a stored value other than 2
    // selects the second toggle.
    const int taps = gm.HasSaveManager() ? gm.SaveManager().SettingData.dropClickCount : 2;
    if (tog_Drop2) tog_Drop2->SetIsOnWithoutNotify(taps == 2);
    if (tog_Drop3) tog_Drop3->SetIsOnWithoutNotify(taps != 2);
    // Shown and saved again; the mask is up, so no tip.
    OnDrop2Changed(tog_Drop2 && tog_Drop2->isOn());
    OnDrop3Changed(tog_Drop3 && tog_Drop3->isOn());
    PopupBase::InitView();
}

void DropModePopup::OnDrop2Changed(bool on) {
    OnChanged(tog_Drop2.Get(), 2, on);
}

void DropModePopup::OnDrop3Changed(bool on) {
    OnChanged(tog_Drop3.Get(), 3, on);
}

void DropModePopup::OnChanged(engine::Toggle* toggle, int taps, bool on) {
    if (toggle)
        if (auto* image = toggle->gameObject()->GetComponent<engine::Image>())
            image->sprite = on ? selected : unSelected;
    // The toggle being switched off stops here; if it went on, it would store its own number over
    // the new choice.
    if (!on) return;
    auto& gm = GameManager::Instance();
    if (gm.HasSaveManager()) {
        gm.SaveManager().SettingData.dropClickCount = taps;
        gm.SaveManager().SaveGameData();
    }
    PlayTip();
}

void DropModePopup::PlayTip() {
    engine::CanvasGroup* group = tip.Get();
    if (!group) return;
    if (mask && mask->activeSelf()) {
        group->alpha = 0;
        return;
    }
    // Ends a tip still playing, so a quick second change restarts it from transparent and from
    // position zero rather than leaving two animations on one group.
    fadeAnim.Kill();
    moveAnim.Kill();
    engine::RectTransform* rt = group->gameObject()->rectTransform();
    group->alpha = 0;
    rt->anchoredPosition = {0, 0};
    // The tip lasts 2 s in all (0.5 in, 1.2 held, 0.3 out), while the rise beside it is over after
    // 0.6 s.
    fadeAnim = tw::Sequence()
                   .Append(tw::DOFade(group, 1, 0.5f))
                   .AppendInterval(1.2f)
                   .Append(tw::DOFade(group, 0, 0.3f))
                   .SetTarget(rt);
    moveAnim = tw::DOAnchorPosY(rt, kTipRise, 0.6f).SetEase(tw::Ease::OutSine).SetTarget(rt);
}

void DropModePopup::OnCloseClick() {
    if (closing_ || IsClosing()) return;
    closing_ = true;
    if (mask) mask->SetActive(true);
    if (onComplete) {
        // Run from a copy, so the function stays alive even if it replaces or clears onComplete.
        auto action = onComplete;
        action();
    } else if (!Util::CreatePopup("PausePopup", gameObject()->parent())) {
        // Without the pause popup the level must not stay paused behind nothing.
        engine::Log::Warning("PausePopup is missing: the level resumes");
        EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
    }
    engine::Destroy(gameObject(), 0.01f);
}
