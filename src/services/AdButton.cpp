/*
 * Shows on an ad button whether the reward ad is cooling down or loading. Refresh reads both from
 * AdmobSDK and repaints everything; Start calls it once, and later changes show only when it is
 * called again.
 */
#include "services/AdButton.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdmobSDK.h"

std::string AdButton::CoolDownText(float secondsLeft) {
    // The cast drops the fraction: 12.9 gives "12s" and 0.4 gives "0s".
    return std::to_string(static_cast<int>(secondsLeft)) + "s";
}

void AdButton::Start() {
    btn_Ad = gameObject()->GetComponent<engine::Button>();
    Refresh();
}

void AdButton::Refresh() {
    AdmobSDK& ads = AdmobSDK::getInstance();
    const float s = ads.Seconds();
    // A negative value means no cool-down; exactly 0 still counts as cooling.
    const bool coolingDown = s >= 0;
    if (engine::GameObject* mask = timerMask.Get()) mask->SetActive(coolingDown);
    if (coolingDown)
        if (engine::Text* t = text_Timer.Get()) t->text = CoolDownText(s);
    if (engine::Button* b = btn_Ad.Get()) b->SetInteractable(!coolingDown);
    // Loading only swaps the labels; the button's interactable state follows the cool-down alone.
    const bool loading = ads.isRewardAdloading();
    if (engine::GameObject* t = timerText.Get()) t->SetActive(loading);
    if (engine::GameObject* t = defaultText.Get()) t->SetActive(!loading);
}
