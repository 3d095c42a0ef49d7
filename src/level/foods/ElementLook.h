#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

class CookMechine;

// The display steps every food and machine element takes on its template references. Every call
// takes a reference that may have gone (a destroyed part) and then does nothing.
namespace elementlook {

using SpritePtr = std::shared_ptr<const engine::Sprite>;
using Sprites = std::vector<SpritePtr>;

void Show(engine::GameObject* go, bool on);
inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    Show(go.Get(), on);
}
inline void Show(engine::Component* c, bool on) {
    if (c) Show(c->gameObject(), on);
}
template <class C>
void Show(const engine::Ref<C>& c, bool on) {
    if (C* p = c.Get()) Show(p->gameObject(), on);
}

// Sets the image's sprite; nativeSize then sizes its rect to the sprite.
void SetSprite(engine::Image* img, const SpritePtr& sprite, bool nativeSize = false);
inline void SetSprite(const engine::Ref<engine::Image>& img, const SpritePtr& sprite,
                      bool nativeSize = false) {
    SetSprite(img.Get(), sprite, nativeSize);
}
// The entry of a per-level array; a level outside the array (a bad save) takes the nearest end
// rather than reading past it.
SpritePtr At(const Sprites& sprites, int level);

// A clip name that carries a level: prefix + (level + 1), as the art is numbered.
inline std::string Named(const std::string& prefix, int level) {
    return prefix + std::to_string(level + 1);
}

// Plays on track 0.
void Play(const engine::Ref<engine::SkeletonGraphic>& skeleton, const std::string& name, bool loop);

// What the elements read of their machine; a machine not handed over yet reads as level 0, off.
// The cook machine's are out of line, so the cook elements need not see the machine.
int FoodLevel(const CookMechine* m);
int MechineLevel(const CookMechine* m);
bool IsUltra(const CookMechine* m);
template <class M>
int FoodLevel(const M* m) {
    return m ? m->FoodIndex : 0;
}
template <class M>
int MechineLevel(const M* m) {
    return m ? m->MechineIndex : 0;
}

// Stops a kept tween, if it still runs, and forgets it.
void Stop(engine::tween::SequenceHandle& tween);
// The light pulse of the pans: white at alpha 0, up to 180/255 and back in 0.6 s each, forever.
// Whatever ran in keep is stopped first.
void StartLightPulse(engine::Image* light, engine::tween::SequenceHandle& keep);
// Endless bobbing: from start, anchored y down to lowY and back, each way in half seconds.
void StartBobbing(engine::Image* img, engine::Vector2 start, float lowY, float half,
                  engine::tween::SequenceHandle& keep);

}  // namespace elementlook
