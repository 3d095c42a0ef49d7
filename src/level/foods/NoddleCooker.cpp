/*
 * Plays one clip per cooking stage on the bowl's figure and switches its two smokes around it.
 */
#include "level/foods/NoddleCooker.h"

using namespace elementlook;

void NoddleCooker::OnLocked() {
    Show(gameObject(), false);
}

void NoddleCooker::OnIdle() {
    Show(gameObject(), true);
    Show(smoke, false);
    Show(food, false);
    Show(cookSmoke, false);
}

void NoddleCooker::OnCook() {
    Show(food, true);
    Play(food, "Cooking", true);
    Show(cookSmoke, true);
}

void NoddleCooker::OnComplete() {
    // cookSmoke stays on here; OnOvercooked or OnIdle turns it off.
    Play(food, "Done", true);
}

void NoddleCooker::OnOvercooked() {
    Play(food, "Fail", true);
    Show(smoke, true);
    Show(cookSmoke, false);
}
