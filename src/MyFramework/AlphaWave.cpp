/*
 * Runs an endless fade: each enable kills the previous sequence, starts from transparent white and
 * loops 0.6 s up and 0.6 s down, while disabling leaves alpha at 0.
 */
#include "MyFramework/AlphaWave.h"

#include "engine/GameObject.h"
#include "engine/motion/Shortcuts.h"

namespace tw = engine::tween;

void AlphaWave::Awake() {
    img = GetComponent<engine::Image>();
}

void AlphaWave::OnEnable() {
    if (!img) return;
    img->color = {1, 1, 1, 0};
    anim.Kill();
    anim = tw::Sequence()
               .Append(tw::DOFade(img.Get(), 1, 0.6f))
               .Append(tw::DOFade(img.Get(), 0, 0.6f))
               .SetLoops(-1);
}

void AlphaWave::OnDisable() {
    anim.Kill();
    if (img) img->color.a = 0;
}
