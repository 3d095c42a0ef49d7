/*
 * Draws a fryer in two states: Idle sets the picture for the maker's level and hides oil and food,
 * and Making shows both and restarts the light pulse. Idle leaves lightAnim alone.
 */
#include "level/foods/DeepFlyerElement.h"

#include "engine/motion/Shortcuts.h"
#include "level/foods/ElementLook.h"
#include "level/kitchen/PlateMaker.h"

void DeepFlyerElement::Idle() {
    elementlook::SetSprite(
        flyer,
        elementlook::At(levelSprites, elementlook::MechineLevel(gameObject()->GetComponent<PlateMaker>())));
    elementlook::Show(oil, false);
    elementlook::Show(food, false);
}

void DeepFlyerElement::Making() {
    elementlook::Show(oil, true);
    elementlook::Show(food, true);
    // The old pulse must end before the alpha is reset, or two endless tweens would drive the same
    // light.
    lightAnim.Kill();
    engine::Image* img = light.Get();
    if (!img) return;
    img->SetColor({1, 1, 1, 0});
    lightAnim = engine::tween::Sequence()
                    .Append(engine::tween::DOFade(img, 1, 0.8f))
                    .Append(engine::tween::DOFade(img, 0, 0.8f))
                    .SetLoops(-1)
                    .SetTarget(this);
}
