/*
 * Jumps a goal marker to its place and then swaps it for an icon. All of the hand-over runs in the
 * jump's completion callback, where both objects are looked up again through references, as either
 * may be gone by then.
 */
#include "ui/level/TargetBar.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "level/LevelWorld.h"

namespace tw = engine::tween;

void TargetBar::ShowJumpAnim(engine::RectTransform* target, engine::Vector2 anchoredPos,
                             engine::GameObject* originIcon, float delay) {
    if (!target) return;
    engine::Ref<engine::GameObject> targetRef(target->gameObject());
    engine::Ref<engine::GameObject> iconRef(originIcon);
    tw::DOJumpAnchorPos(target, anchoredPos, 5 * LevelWorld::kUnit, 1, 0.6f)
        .SetEase(tw::Ease::InQuart)
        .SetDelay(delay)
        .OnComplete([targetRef, iconRef] {
            engine::GameObject* t = targetRef.Get();
            if (t)
                if (engine::GameObject* a = t->Find("Anim")) a->SetActive(false);
            if (engine::GameObject* icon = iconRef.Get()) {
                icon->SetActive(true);
                engine::RectTransform* rt = icon->rectTransform();
                // The pulse swells to 0.5 and settles at 0.4, which stays as the icon's resting
                // scale.
                tw::Sequence()
                    .Append(tw::DOScale(rt, 0.5f, 0.15f))
                    .Append(tw::DOScale(rt, 0.4f, 0.15f))
                    .SetTarget(icon);
            }
            if (t) t->SetActive(false);
        });
}
