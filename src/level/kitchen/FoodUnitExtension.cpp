/*
 * Shows the picture for a level at its native size, and hides the target when the level is outside
 * the list or its entry is empty.
 */
#include "level/kitchen/FoodUnitExtension.h"

#include "engine/GameObject.h"

void FoodUnitExtension::SetFood(int level) {
    auto* img = target.Get();
    if (!img) return;
    if (level < 0 || level >= int(levelSps.size()) || !levelSps[level]) {
        img->gameObject()->SetActive(false);
        return;
    }
    img->gameObject()->SetActive(true);
    img->SetSprite(levelSps[level]);
    img->SetNativeSize();
}

void FoodUnitExtension::Hide() {
    if (auto* img = target.Get()) img->gameObject()->SetActive(false);
}
