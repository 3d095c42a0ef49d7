/*
 * Press and release each start a new scale sequence after killing the last, so two never drive the
 * scale at once.
 */
#include "MyFramework/ButtonAnim.h"

#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"

namespace tw = engine::tween;

void ButtonAnim::Awake() {
    delta = originScale * waveScale;
}

void ButtonAnim::OnPointerDown(engine::PointerEventData&) {
    isPointerUp = false;
    _tweener.Kill();
    _tweener = tw::Sequence().Append(tw::DOScale(rectTransform(), originScale + delta, duration));
}

void ButtonAnim::OnPointerUp(engine::PointerEventData&) {
    if (!isPointerUp) Release();
}

void ButtonAnim::OnPointerExit(engine::PointerEventData&) {
    if (!isPointerUp) Release();
}

void ButtonAnim::Release() {
    isPointerUp = true;
    _tweener.Kill();
    // With the defaults, delta is 0.1: the scale dips to 0.95 in 0.2 s, then settles at 1 in 0.1
    // s.
    _tweener = tw::Sequence()
                   .Append(tw::DOScale(rectTransform(), originScale - delta * 0.5f, duration))
                   .Append(tw::DOScale(rectTransform(), originScale, duration / 2));
}
