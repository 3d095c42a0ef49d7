/*
 * Shows a donut by stage, swapping its sprite while one endless tween moves it. OnCook starts the
 * tween, OnComplete lets it run on under the done sprite, and OnOvercooked ends it.
 */
#include "level/foods/DonutElement.h"

#include "engine/RectTransform.h"

using namespace elementlook;

namespace {
constexpr engine::Vector2 kRest{0, 33.6f};
}

void DonutElement::OnLocked() {
    Show(gameObject(), false);
}

void DonutElement::OnIdle() {
    Show(gameObject(), true);
    Show(smoke, false);
    Show(anim, false);
    Show(donut, false);
}

void DonutElement::OnCook() {
    Show(smoke, false);
    Show(anim, true);
    Show(donut, true);
    SetSprite(donut, donut_cook);
    StartBobbing(donut.Get(), kRest, 26.7f, 0.8f, donutAnim);
}

void DonutElement::OnComplete() {
    Show(smoke, false);
    Show(anim, true);
    Show(donut, true);
    SetSprite(donut, donut_complete);
}

void DonutElement::OnOvercooked() {
    Show(smoke, true);
    Show(anim, false);
    Show(donut, true);
    SetSprite(donut, donut_overcook);
    // Stop comes before the reset to kRest, since a running tween would move the donut away again.
    Stop(donutAnim);
    if (auto* d = donut.Get(); d && d->rectTransform()) d->rectTransform()->anchoredPosition = kRest;
}
