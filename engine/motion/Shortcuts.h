#pragma once
// Tween shortcuts on engine components, named as the ported game code calls them. Each returns a
// fresh tween whose target is the component: Kill(component or its object) finds it, and it ends
// silently when the object is destroyed.
#include "engine/Math.h"
#include "engine/motion/Tween.h"

namespace engine {
class RectTransform;
class Graphic;
class CanvasGroup;
class Image;
class Text;
class ScrollRect;
}  // namespace engine

namespace engine::tween {

// Layout position (anchoredPosition), world (canvas) position, local position.
TweenHandle DOAnchorPos(RectTransform* rt, Vector2 to, float duration);
TweenHandle DOAnchorPosX(RectTransform* rt, float to, float duration);
TweenHandle DOAnchorPosY(RectTransform* rt, float to, float duration);
TweenHandle DOMove(RectTransform* rt, Vector3 to, float duration);
TweenHandle DOMoveX(RectTransform* rt, float to, float duration);
TweenHandle DOMoveY(RectTransform* rt, float to, float duration);
TweenHandle DOLocalMove(RectTransform* rt, Vector3 to, float duration);
TweenHandle DOLocalMoveX(RectTransform* rt, float to, float duration);
TweenHandle DOLocalMoveY(RectTransform* rt, float to, float duration);

TweenHandle DOScale(RectTransform* rt, float to, float duration);  // all three axes
TweenHandle DOScale(RectTransform* rt, Vector3 to, float duration);
TweenHandle DOScaleX(RectTransform* rt, float to, float duration);
TweenHandle DOScaleY(RectTransform* rt, float to, float duration);

// z rotation in degrees: world (through the parents' rotation) or local.
TweenHandle DORotate(RectTransform* rt, float zDegrees, float duration);
TweenHandle DOLocalRotate(RectTransform* rt, float zDegrees, float duration);

TweenHandle DOSizeDelta(RectTransform* rt, Vector2 to, float duration);

// Images and texts are graphics.
TweenHandle DOFade(Graphic* g, float alpha, float duration);
TweenHandle DOColor(Graphic* g, Color to, float duration);
TweenHandle DOFade(CanvasGroup* group, float alpha, float duration);
TweenHandle DOFillAmount(Image* image, float to, float duration);
// Writes the whole numbers from..to into the text.
TweenHandle DOCounter(Text* text, int from, int to, float duration);

// Scroll position, 0..1 per axis as ScrollRect::normalizedPosition.
TweenHandle DONormalizedPos(ScrollRect* scroll, Vector2 to, float duration);
TweenHandle DOHorizontalNormalizedPos(ScrollRect* scroll, float to, float duration);
TweenHandle DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration);

// Punch: swings around the start value and comes back to it. vibrato: swings per second;
// elasticity 0..1: how far it swings back past the start.
TweenHandle DOPunchScale(RectTransform* rt, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenHandle DOPunchPosition(RectTransform* rt, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DOPunchAnchorPos(RectTransform* rt, Vector2 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
TweenHandle DOPunchRotation(RectTransform* rt, float degrees, float duration, int vibrato = 10,
                            float elasticity = 1);

// Shake: random offsets up to strength around the start value, back to it at the end. randomness
// in degrees (0..180) bends each swing away from straight back-and-forth; fadeOut shrinks them.
TweenHandle DOShakePosition(RectTransform* rt, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeAnchorPos(RectTransform* rt, float duration, Vector2 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(RectTransform* rt, float duration, float strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(RectTransform* rt, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);

// Jump: moves to the end value while bouncing numJumps arcs of height power on y (negative: down).
TweenHandle DOJump(RectTransform* rt, Vector3 worldEnd, float power, int numJumps, float duration);
TweenHandle DOLocalJump(RectTransform* rt, Vector3 localEnd, float power, int numJumps, float duration);
TweenHandle DOJumpAnchorPos(RectTransform* rt, Vector2 end, float power, int numJumps, float duration);

}  // namespace engine::tween
