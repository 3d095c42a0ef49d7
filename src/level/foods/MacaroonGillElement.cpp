/*
 * Maps each cooking hook to one clip of a single figure, its colour telling the ultra cooker from
 * the normal grill. Smoke shows only when the food is overcooked.
 */
#include "level/foods/MacaroonGillElement.h"

#include "level/kitchen/CookMechine.h"

using namespace elementlook;

void MacaroonGillElement::PlayColoured(bool red, const char* stage, bool loop) {
    // Clip names are colour plus stage: red with "Cooking" plays "redCooking", so the stage words
    // must match the figure's clips.
    Play(anim, std::string(red ? "red" : "green") + stage, loop);
}

void MacaroonGillElement::OnLocked() {
    Show(gameObject(), false);
}

void MacaroonGillElement::OnIdle() {
    Show(gameObject(), true);
    Show(smoke, false);
    PlayColoured(IsUltra(_mechine), "Begin", false);
}

void MacaroonGillElement::OnCook() {
    Show(smoke, false);
    PlayColoured(IsUltra(_mechine), "Cooking", true);
}

void MacaroonGillElement::OnComplete() {
    Show(smoke, false);
    PlayColoured(IsUltra(_mechine), "Done", false);
}

void MacaroonGillElement::OnOvercooked() {
    Show(smoke, true);
    PlayColoured(IsUltra(_mechine), "Fail", false);
}

void MacaroonGillElement::OnSetUltraCooker(bool isUltraCooker) {
    CookElementBase::OnSetUltraCooker(isUltraCooker);
    // Takes the colour from the argument, while the cooking hooks ask the machine.
    PlayColoured(isUltraCooker, "Done", false);
}

void MacaroonGillElement::RefreUltraCookerView(bool isUltraCooker) {
    // The state is read from the machine, so without one there is no clip to choose.
    if (!_mechine) return;
    // Played once, the cooking clip too: the grill rests on its last frame until the next hook.
    switch (_mechine->GetCurrentState()) {
        case StateID::Idle_State:
            PlayColoured(isUltraCooker, "Begin", false);
            break;
        case StateID::Cook_State:
            PlayColoured(isUltraCooker, "Cooking", false);
            break;
        case StateID::Overcook_State:
            PlayColoured(isUltraCooker, "Fail", false);
            break;
        // Any other state keeps the clip it is already showing.
        default:
            break;
    }
}
