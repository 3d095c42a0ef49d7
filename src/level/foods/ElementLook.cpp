/*
 * Carries out the display steps shared by the elements, checking for null first so that callers
 * need not. The two endless tweens are held in a handle owned by the caller, who ends them through
 * Stop or by starting another in the same handle.
 */
#include "level/foods/ElementLook.h"

#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "level/kitchen/CookMechine.h"

namespace elementlook {

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetSprite(engine::Image* img, const SpritePtr& sprite, bool nativeSize) {
    if (!img) return;
    img->SetSprite(sprite);
    if (nativeSize) img->SetNativeSize();
}

SpritePtr At(const Sprites& sprites, int level) {
    if (sprites.empty()) return nullptr;
    if (level < 0) level = 0;
    // With three sprites, level 7 takes index 2 and level -1 index 0.
    if (level >= static_cast<int>(sprites.size())) level = static_cast<int>(sprites.size()) - 1;
    return sprites[static_cast<size_t>(level)];
}

void Play(const engine::Ref<engine::SkeletonGraphic>& skeleton, const std::string& name, bool loop) {
    if (auto* s = skeleton.Get()) s->SetAnimation(0, name, loop);
}

int FoodLevel(const CookMechine* m) {
    return m ? m->FoodIndex : 0;
}
int MechineLevel(const CookMechine* m) {
    return m ? m->MechineIndex : 0;
}
bool IsUltra(const CookMechine* m) {
    return m && m->IsUltraCooker;
}

void Stop(engine::tween::SequenceHandle& tween) {
    tween.Kill();
    tween = {};
}

void StartLightPulse(engine::Image* light, engine::tween::SequenceHandle& keep) {
    // The old tween stops even when there is no light, so keep never holds a stale pulse.
    Stop(keep);
    if (!light) return;
    light->SetColor(engine::Color{1, 1, 1, 0});
    keep = engine::tween::Sequence()
               .Append(engine::tween::DOFade(light, 180.0f / 255.0f, 0.6f))
               .Append(engine::tween::DOFade(light, 0, 0.6f))
               .SetLoops(-1);
}

void StartBobbing(engine::Image* img, engine::Vector2 start, float lowY, float half,
                  engine::tween::SequenceHandle& keep) {
    Stop(keep);
    auto* rt = img ? img->rectTransform() : nullptr;
    if (!rt) return;
    // A stopped tween can leave the image midway; setting the start makes every cycle run between
    // start.y and lowY.
    rt->anchoredPosition = start;
    keep = engine::tween::Sequence()
               .Append(engine::tween::DOAnchorPosY(rt, lowY, half))
               .Append(engine::tween::DOAnchorPosY(rt, start.y, half))
               .SetLoops(-1);
}

}  // namespace elementlook
