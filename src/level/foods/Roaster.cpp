/*
 * Plays a making or idle clip by the level of the PlateMaker on the same object, and pulses a
 * light while making.
 */
#include "level/foods/Roaster.h"

#include "engine/motion/Shortcuts.h"
#include "level/foods/ElementLook.h"
#include "level/kitchen/MechineBase.h"
#include "level/kitchen/PlateMaker.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

namespace {
int MakerLevel(const engine::Component& c) {
    return elementlook::MechineLevel(c.gameObject()->GetComponent<PlateMaker>());
}
}  // namespace

void Roaster::Idle() {
    elementlook::Show(light, false);
    // The idle clips follow the three making clips: animation04 to animation06.
    elementlook::Play(anim, elementlook::Named("animation0", MakerLevel(*this) + 3), false);
}

void Roaster::Making() {
    // Level 0 plays animation01 here and animation04 in Idle.
    elementlook::Play(anim, elementlook::Named("animation0", MakerLevel(*this)), false);
    const GameLogic* ctx = GameContext::Current().logic;
    if (ctx && ctx->BoostInfo.isInstantCookOn) return;  // done at once: no time to glow
    // Ends the earlier pulse first, or two loops would fade the same light.
    _anim.Kill();
    engine::Image* img = light.Get();
    if (!img) return;
    img->gameObject()->SetActive(true);
    // Starts fully transparent, so the first fade rises from 0; each loop takes one second up and
    // one down, without end.
    img->SetColor({1, 1, 1, 0});
    _anim = engine::tween::Sequence()
                .Append(engine::tween::DOFade(img, 1, 1))
                .Append(engine::tween::DOFade(img, 0, 1))
                .SetLoops(-1)
                .SetTarget(this);
}
