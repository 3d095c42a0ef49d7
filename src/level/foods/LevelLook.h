#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Image.h"

// What the food and machine elements do to their template references. Every call takes a
// reference that may have gone (a destroyed part) and then does nothing.
class LevelLook {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    // The entry of a per-level array; a level outside the array (a bad save) takes the nearest
    // end rather than reading past it.
    static std::shared_ptr<const engine::Sprite> At(const Sprites& sprites, int level);

    static void Show(const engine::Ref<engine::GameObject>& obj, bool on);
    template <class C>
    static void Show(const engine::Ref<C>& c, bool on) {
        if (C* p = c.Get()) p->gameObject()->SetActive(on);
    }
    static void Show(engine::Component* c, bool on) {
        if (c) c->gameObject()->SetActive(on);
    }

    static void SetSprite(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite,
                          bool nativeSize = false);
    static void SetSprite(const engine::Ref<engine::Image>& image,
                          std::shared_ptr<const engine::Sprite> sprite, bool nativeSize = false) {
        SetSprite(image.Get(), std::move(sprite), nativeSize);
    }

    // The levels a hook reads from its machine (none yet: level 0).
    template <class M>
    static int FoodLevel(const M* m) {
        return m ? m->FoodIndex : 0;
    }
    template <class M>
    static int MechineLevel(const M* m) {
        return m ? m->MechineIndex : 0;
    }
    // A clip name that carries a level: prefix + (level + 1).
    static std::string Named(const std::string& prefix, int level) {
        return prefix + std::to_string(level + 1);
    }

    // Plays on track 0.
    static void Play(const engine::Ref<engine::SkeletonGraphic>& anim, const std::string& name, bool loop);
};
