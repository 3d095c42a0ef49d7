/*
 * Puts one decision to the player before a streak is given up: InitView fills in the count and the
 * bar, and each of the three click handlers ends the popup. The handlers share one guard and then
 * call Choose, so a second tap, or a tap while the popup is closing, does nothing. A handler runs
 * the opener's callback if there is one, and the keep and close handlers otherwise fall back to
 * the base class's closing.
 */
#include "ui/offers/StreakCutPopup.h"

#include <string>

#include "MyFramework/EventMgr.h"
#include "MyFramework/MySlider.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/SaveManager.h"
#include "ui/offers/Offers.h"

namespace {
constexpr float kHandOverDelay = 0.01f;
}

void StreakCutPopup::OnRegister() {
    if (engine::Button* b = btn_Quit.Get()) b->onClick.AddListener([this] { OnQuitClick(); });
    if (engine::Button* b = btn_Keep.Get()) b->onClick.AddListener([this] { OnKeepPlayingClick(); });
}

void StreakCutPopup::InitView() {
    if (engine::Button* close = btn_Close.Get()) close->gameObject()->SetActive(false);
    int count = 0;
    if (SaveManager* save = Offers::Save())
        if (const auto& s = save->GiftData.streakChallengeData) count = s->currentCount;
    if (engine::Text* t = text_Current.Get()) t->text = std::to_string(count);
    // The cast keeps the division in floating point: a count of 5 gives about 0.29, where whole
    // numbers would give 0.
    if (MySlider* s = _Slider.Get()) s->SetValue(static_cast<float>(count) / kStreakSteps);
    for (engine::Button* b : {btn_Quit.Get(), btn_Keep.Get()})
        if (b) Offers::SetScale(b->rectTransform(), 0);
    PopupBase::InitView();
    if (btn_Quit) ShowButton(btn_Quit->rectTransform(), 0.3f);
    if (btn_Keep) ShowButton(btn_Keep->rectTransform(), 0.5f);
}

void StreakCutPopup::Choose() {
    chosen_ = true;
    for (engine::Button* b : {btn_Quit.Get(), btn_Keep.Get()})
        if (b) b->interactable = false;
}

void StreakCutPopup::OnQuitClick() {
    if (chosen_ || IsClosing()) return;
    Choose();
    // The reset comes before the callback, so onQuit already runs against the reset streak.
    if (SaveManager* save = Offers::Save())
        if (auto& s = save->GiftData.streakChallengeData) s->ResetStreak();
    // The action may destroy our parent; keep our copy alive while it runs.
    if (auto quit = onQuit) quit();
    engine::Destroy(gameObject());
}

void StreakCutPopup::OnKeepPlayingClick() {
    if (chosen_ || IsClosing()) return;
    Choose();
    if (auto keep = onComplete) {
        keep();
        engine::Destroy(gameObject(), kHandOverDelay);
        return;
    }
    // With no callback to take over, the keep button itself raises the pause event with false
    // before closing; OnCloseClick doesn't raise it.
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
    PopupBase::OnCloseClick();
}

void StreakCutPopup::OnCloseClick() {
    if (chosen_ || IsClosing()) return;
    Choose();
    if (auto keep = onComplete) {
        keep();
        engine::Destroy(gameObject());
        return;
    }
    PopupBase::OnCloseClick();
}
