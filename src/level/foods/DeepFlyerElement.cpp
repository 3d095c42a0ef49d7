#include "level/foods/DeepFlyerElement.h"

#include "engine/motion/Shortcuts.h"
#include "level/foods/LevelLook.h"
#include "level/kitchen/PlateMaker.h"

void DeepFlyerElement::Idle() {
    LevelLook::SetSprite(
        flyer,
        LevelLook::At(levelSprites, LevelLook::MechineLevel(gameObject()->GetComponent<PlateMaker>())));
    LevelLook::Show(oil, false);
    LevelLook::Show(food, false);
}

void DeepFlyerElement::Making() {
    LevelLook::Show(oil, true);
    LevelLook::Show(food, true);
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
