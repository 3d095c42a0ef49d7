/*
 * Shows a plate slot with the sprite for its machine's effective level, which SpriteAt clamps to
 * the list; the slot is activated even when no sprite is found.
 */
#include "level/customers/PlateUnit.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "level/customers/LevelSprite.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"

void PlateUnit::SetPlate() {
    const int level = EffectiveMechineLevel(GameContext::Current().logic, plateName);
    if (auto* img = GetComponent<engine::Image>()) {
        img->SetSprite(LevelSprite::SpriteAt(levelSprites, level));
        if (img->sprite) img->SetNativeSize();
    }
    gameObject()->SetActive(true);
}
