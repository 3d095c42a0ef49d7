/*
 * Drives an oven through clips chosen by stage and machine level, with two smoke objects on top.
 * OnIdle hides both smokes, which is why OnCook changes nothing but the clip.
 */
#include "level/foods/DoughMechine.h"

using namespace elementlook;

void DoughMechine::PlayLevelled(const char* stage, bool loop) {
    // Clip numbers start at 1: machine level 0 gives "Uncook1" and level 2 gives "Done3".
    Play(anim, stage + std::to_string(MechineLevel(_mechine) + 1), loop);
}

void DoughMechine::OnLocked() {
    Show(gameObject(), false);
}

void DoughMechine::OnIdle() {
    Show(gameObject(), true);
    Show(smoke, false);
    Show(completeSmoke, false);
    PlayLevelled("Uncook", false);
}

void DoughMechine::OnCook() {
    PlayLevelled("Cooking", true);
}

void DoughMechine::OnComplete() {
    Show(completeSmoke, true);
    PlayLevelled("Done", true);
}

void DoughMechine::OnOvercooked() {
    // The burnt look is the smoke alone; the done clip keeps playing.
    Show(completeSmoke, false);
    Show(smoke, true);
}
