#include "level/customers/PlateUnit.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "level/customers/CustomerContext.h"
#include "level/customers/LevelSprite.h"

void PlateUnit::SetPlate() {
    const int level = CustomerContext::Current().MechineLevel(plateName);
    if (auto* img = GetComponent<engine::Image>()) {
        img->SetSprite(LevelSprite::SpriteAt(levelSprites, level));
        if (img->sprite) img->SetNativeSize();
    }
    gameObject()->SetActive(true);
}
