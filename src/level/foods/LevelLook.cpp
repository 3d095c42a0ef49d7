/*
 * Shared helpers that turn a level into a sprite and apply changes only to parts that still exist.
 */
#include "level/foods/LevelLook.h"

std::shared_ptr<const engine::Sprite> LevelLook::At(const Sprites& sprites, int level) {
    // Must come before the clamp, which would turn an empty array into index -1.
    if (sprites.empty()) return nullptr;
    // With three sprites, level -1 gives entry 0 and level 5 gives entry 2.
    if (level < 0) level = 0;
    if (level >= int(sprites.size())) level = int(sprites.size()) - 1;
    return sprites[size_t(level)];
}

void LevelLook::Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* g = obj.Get()) g->SetActive(on);
}

void LevelLook::SetSprite(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite,
                          bool nativeSize) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    // Comes after SetSprite so that the size is the new picture's.
    if (nativeSize) image->SetNativeSize();
}

void LevelLook::Play(const engine::Ref<engine::SkeletonGraphic>& anim, const std::string& name, bool loop) {
    if (engine::SkeletonGraphic* a = anim.Get()) a->SetAnimation(0, name, loop);
}
