/*
 * Runs the cover's fade and the action waiting behind it. Show stores the action and restarts the
 * one shared overlay, Update raises the alpha on unscaled time and fires the action at the end,
 * and Hide deactivates the object. The overlay is reached through the static instance, set in
 * Awake and cleared in OnDestroy.
 */
#include "MyFramework/TransitionView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void TransitionView::Awake() {
    instance = this;
    if (gameObject()->parent() == nullptr) engine::DontDestroyOnLoad(gameObject());
    gameObject()->SetActive(false);
}

void TransitionView::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TransitionView::Restart() {
    factor = 0;
    elapsed_ = 0;
    pending_ = true;
    if (cover) cover->SetAlpha(0);
}

void TransitionView::OnEnable() {
    Restart();
}

void TransitionView::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    // At 0.175 s of 0.35 s the factor is 0.5. A duration of zero or less covers at once and avoids
    // the division.
    factor = duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1.0f;
    if (cover) cover->SetAlpha(factor);
    if (pending_ && elapsed_ >= duration) {
        // Cleared before the action runs, so a Show made inside it can arm the next run.
        pending_ = false;
        if (onAnimComplete) {
            // Calling a copy keeps the running function alive when a nested Show overwrites
            // onAnimComplete.
            auto done = onAnimComplete;  // the action may show the cover again
            done();
        }
    }
}

// There is one slot for the action: a second Show before the effect ends replaces the first
// action, which then never runs.
void TransitionView::Show(std::function<void()> done) {
    onAnimComplete = std::move(done);
    TransitionView* view = instance.Get();
    if (!view) {
        if (onAnimComplete) onAnimComplete();
        return;
    }
    // Already shown, activation would not start the effect again: restart it here.
    view->Restart();
    view->gameObject()->SetActive(true);
}

void TransitionView::Hide() {
    if (TransitionView* view = instance.Get()) view->gameObject()->SetActive(false);
}

TransitionView* TransitionView::Create() {
    if (TransitionView* view = instance.Get()) return view;
    engine::GameObject* go = engine::GameObject::Create("TransitionView");
    go->AddComponent<engine::Canvas>()->sortingOrder = 1000;
    go->rectTransform()->StretchToParent();
    auto* image = go->AddComponent<engine::Image>();
    image->color = engine::Color::Black();
    image->SetAlpha(0);
    auto* view = go->AddComponent<TransitionView>();
    // Set only after AddComponent returns, which is why the other methods check cover before using
    // it.
    view->cover = image;
    return view;
}
