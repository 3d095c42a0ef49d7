#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

class CookMechine;

// Small display steps the cook-machine elements share.
namespace cookelement {

using SpritePtr = std::shared_ptr<const engine::Sprite>;
using Sprites = std::vector<SpritePtr>;

void Show(engine::GameObject* go, bool on);
inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    Show(go.Get(), on);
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
// The entry of a per-level array; a level past the end takes the last entry.
SpritePtr At(const Sprites& sprites, int level);

// Plays on track 0.
void Play(const engine::Ref<engine::SkeletonGraphic>& skeleton, const std::string& name, bool loop);

// What the elements read of their machine; a machine not handed over yet reads as level 0, off.
int FoodLevel(const CookMechine* m);
int MechineLevel(const CookMechine* m);
bool IsUltra(const CookMechine* m);

// Stops a kept tween, if it still runs, and forgets it.
void Stop(engine::tween::SequenceHandle& tween);
// The light pulse of the pans: white at alpha 0, up to 180/255 and back in 0.6 s each, forever.
// Whatever ran in keep is stopped first.
void StartLightPulse(engine::Image* light, engine::tween::SequenceHandle& keep);
// Endless bobbing: from start, anchored y down to lowY and back, each way in half seconds.
void StartBobbing(engine::Image* img, engine::Vector2 start, float lowY, float half,
                  engine::tween::SequenceHandle& keep);

// Collects what a template left out of an element, for the registry's load-time check.
class Needs {
public:
    template <class T>
    Needs& Ref(const char* field, const engine::Ref<T>& ref) {
        if (!ref) Missing(field);
        return *this;
    }
    Needs& Sprite(const char* field, const SpritePtr& sprite) {
        if (!sprite) Missing(field);
        return *this;
    }
    // One sprite per level: at least three, none empty.
    Needs& Levels(const char* field, const Sprites& sprites);
    // The image component on the element's own object.
    Needs& OwnImage(const engine::Component& element);
    // A child of a referenced object, by path.
    Needs& Child(const char* field, const engine::Ref<engine::GameObject>& parent, const char* path);
    std::string Result() const { return why_; }

private:
    void Missing(const std::string& what) { Add("'" + what + "' is not set"); }
    void Add(const std::string& s) { why_ += (why_.empty() ? "" : "; ") + s; }
    std::string why_;
};

}  // namespace cookelement
