/*
 * Scales the button up on a press and back on release or exit. Each change replaces the running
 * tween, and isPointerUp lets just the first of release and exit start the way back.
 */
#include "MyFramework/WaveButton.h"

#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"

void WaveButton::Awake() {
    originScale = rectTransform()->localScale;
    // An amount to add, not a factor: scale 1 with waveScale 0.2 gives 0.2, so a press grows to
    // 1.2.
    delta = originScale * waveScale;
}

void WaveButton::OnPointerDown() {
    isPointerUp = false;
    // Otherwise two tweens would drive the same scale.
    _tweener.Kill();
    _tweener = engine::tween::DOScale(rectTransform(), originScale + delta, duration);
    MyClickEvent::OnPointerDown();
}

void WaveButton::OnPointerUp() {
    if (!isPointerUp) Release();
}

void WaveButton::OnPointerExit() {
    if (!isPointerUp) Release();
}

void WaveButton::Release() {
    isPointerUp = true;
    _tweener.Kill();
    _tweener = engine::tween::DOScale(rectTransform(), originScale, duration);
}
