/*
 * Builds and runs the bar that tells the player about a failed save. Show either refills the time
 * of the notice already up or assembles a new object tree in code: a canvas, a bar and a localized
 * label. Update then counts left_ down, turns it into the group's alpha and destroys the whole
 * tree at zero. The static instance_ links the two sides, and OnDestroy gives it up again.
 */
#include "MyFramework/SaveNotice.h"

#include <algorithm>

#include "MyFramework/LocalizationMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// The fade takes the last half second of left_, not extra time after it.
constexpr float kFadeSeconds = 0.5f;
}

void SaveNotice::Show() {
    if (!engine::Runtime::TryCurrent()) return;
    // A notice already marked for destruction can't be revived, so it counts as absent and a new
    // one is built. Refilling left_ during the fade brings the bar back to full alpha on the next
    // Update.
    if (SaveNotice* shown = instance_.Get(); shown && !shown->gameObject()->IsDestroyed()) {
        shown->left_ = kSeconds;
        return;
    }
    engine::GameObject* root = engine::GameObject::Create("SaveNotice");
    engine::DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = 2000;  // above the transition cover
    root->rectTransform()->StretchToParent();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;

    engine::GameObject* bar = engine::GameObject::Create("Bar", root);
    auto* rt = bar->rectTransform();
    // Anchors and pivot share the top centre, so y = -24 leaves a gap of 24 above the bar.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, -24};
    rt->sizeDelta = {640, 64};
    auto* back = bar->AddComponent<engine::Image>();
    back->color = {0.55f, 0.08f, 0.08f, 0.92f};
    back->raycastTarget = false;

    engine::GameObject* label = engine::GameObject::Create("Text", bar);
    label->rectTransform()->StretchToParent();
    auto* text = label->AddComponent<engine::Text>();
    LocalizationMgr& loc = LocalizationMgr::Instance();
    text->text = loc.GetValue(kTextKey);
    text->font = loc.GetFont();
    text->fontSize = 30;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::White();
    text->raycastTarget = false;

    auto* notice = root->AddComponent<SaveNotice>();
    notice->group_ = group;
    instance_ = notice;
}

void SaveNotice::Update() {
    left_ -= engine::Time::unscaledDeltaTime();
    // With 4 s left the quotient is 8 and clamps to 1; with 0.25 s left alpha is 0.5.
    if (engine::CanvasGroup* g = group_.Get()) g->alpha = std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f);
    if (left_ <= 0) engine::Destroy(gameObject());
}

void SaveNotice::OnDestroy() {
    // A newer notice may already hold instance_ when this one goes, and must keep it.
    if (instance_.Get() == this) instance_ = nullptr;
}
