/*
 * Pops a small bar in at a given point and shrinks it away on the first press, after which the
 * object is destroyed. ShowUnlockBar and Close animate the same transform and each kills its
 * running tweens first, so an early press cuts the opening short instead of competing with it.
 */
#include "ui/popups/BoostLockPopup.h"

#include <string>

#include "MyFramework/LocalText.h"
#include "MyFramework/LocalizationMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Text.h"

namespace tw = engine::tween;

std::string BoostLockPopup::UnlockText(int level) {
    // The tables hold one line per entry: the two lines are two entries.
    const LocalizationMgr& loc = LocalizationMgr::Instance();
    const std::string number = std::to_string(level);
    return loc.GetValue("boost_unlock_at") + "\n" +
           LocalText::Format(loc.GetValue("boost_unlock_level"), &number, 1);
}

void BoostLockPopup::ShowUnlockBar(int level, engine::Vector3 at) {
    isClosing = false;
    if (text_level) text_level->text = UnlockText(level);
    engine::RectTransform* rt = bar.Get();
    if (!rt) return;
    tw::Kill(rt);
    rt->localScale = {0, 0, 1};
    rt->SetPosition(at);
    tw::Sequence().Append(tw::DOScale(rt, 1.1f, 0.2f)).Append(tw::DOScale(rt, 1, 0.05f)).SetTarget(rt);
}

void BoostLockPopup::OnPointerDown(engine::PointerEventData&) {
    if (isClosing) return;
    // Set before Close, so a second press can't restart the closing animation.
    isClosing = true;
    Close();
}

void BoostLockPopup::Close() {
    engine::RectTransform* rt = bar.Get();
    // Without a bar there is no animation whose completion could destroy the object, so it goes at
    // once.
    if (!rt) {
        engine::Destroy(gameObject());
        return;
    }
    tw::Kill(rt);
    tw::Sequence()
        .Append(tw::DOScale(rt, 1.1f, 0.05f))
        .Append(tw::DOScale(rt, 0, 0.2f))
        .SetTarget(rt)
        .OnComplete([this] { engine::Destroy(gameObject()); });
}
