/*
 * Gives popups their opening and closing animations, their fit to the screen and the ways of
 * handing over to one another. Awake runs OnRegister and then InitAdapt, which sets the scale that
 * the panel animations multiply; Start raises the mask and calls InitView. closing_ makes a second
 * OnCloseClick or ChainClose do nothing and keeps late opening steps from lifting the mask or
 * enabling the close button. hidden_ and listeningReturn_ let a hidden popup come back once,
 * whether the event or the return action arrives first.
 */
#include "ui/popups/PopupBase.h"

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/MonoMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/motion/Shortcuts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace tw = engine::tween;

namespace {
// Long enough for the click handler or action that started the hand-over to return before its
// popup is destroyed.
constexpr float kHandOverDelay = 0.01f;

void SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, 1};
}
}  // namespace

float PopupBase::AdaptScale() {
    // The canvas keeps the screen's aspect at a height of 720, so it stands for the screen.
    const engine::Vector2 screen = engine::Runtime::Current().canvasSize();
    // 0.5625 is 720 / 1280, so both branches meet at 1 on a 16:9 canvas. A 960 x 720 canvas has
    // the ratio 0.75 and gets 960 * 720 / (720 * 1280) = 0.75. A canvas without a size yet yields
    // 1 instead of a division by zero.
    if (screen.x <= 0 || screen.y <= 0 || screen.y / screen.x <= 0.5625f) return 1;
    return screen.x * 720.0f / (screen.y * 1280.0f);
}

void PopupBase::Awake() {
    AudioMgr::Instance().PlayEffect("click1", false);
    OnRegister();
    InitAdapt();
    // OnCloseClick is virtual, so a subclass's override answers the button without adding a
    // listener of its own.
    if (engine::Button* close = btn_Close.Get()) close->onClick.AddListener([this] { OnCloseClick(); });
}

void PopupBase::Start() {
    if (engine::Button* close = btn_Close.Get()) close->SetEnabled(false);
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    InitView();
}

void PopupBase::OnDestroy() {
    // The base's own listener goes first, then OnRemove lets the subclass drop what it added in
    // OnRegister.
    StopListeningForReturn();
    OnRemove();
}

void PopupBase::InitAdapt() {
    scale = AdaptScale();
}

void PopupBase::InitView() {
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    engine::Button* close = btn_Close.Get();
    engine::RectTransform* closeRt = close ? close->rectTransform() : nullptr;
    SetScale(closeRt, 0);

    engine::RectTransform* panel = bar.Get();
    // Without a panel there is nothing to animate, so the mask is lifted and the close button
    // enabled at once; otherwise the player would be locked in.
    if (!panel) {
        engine::Log::Error(std::string(TypeName()) + ": popup has no panel ('bar')");
        if (engine::GameObject* m = mask.Get()) m->SetActive(false);
        if (close) close->SetEnabled(true);
        return;
    }
    if (!_group) {
        _group = panel->gameObject()->GetComponent<engine::CanvasGroup>();
        if (!_group) _group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    }
    SetScale(panel, scale * 0.6f);
    _group->alpha = 0;
    tw::DOFade(_group.Get(), 1, 0.25f).SetEase(tw::Ease::Linear).SetTarget(this);

    // At scale 0.75 the panel grows from 0.45 to 0.7875 and settles at 0.75 after 0.3 s, when the
    // mask is lifted too. After the 0.3 s pause the close button grows from 0.6 s to 0.95 s and
    // only then becomes usable. SetTarget(this) is what lets OnCloseClick stop these steps with
    // one Kill.
    auto seq = tw::Sequence()
                   .Append(tw::DOScale(panel, scale * 1.05f, 0.2f).SetEase(tw::Ease::OutSine))
                   .Append(tw::DOScale(panel, scale, 0.1f).SetEase(tw::Ease::InSine))
                   .AppendInterval(0.3f)
                   .SetTarget(this);
    if (closeRt) {
        // A button on the panel already carries the panel's scale.
        const float e = closeRt->gameObject()->parent() == panel->gameObject() ? 1.0f : scale;
        seq.Append(tw::DOScale(closeRt, e * 1.2f, 0.2f).SetEase(tw::Ease::OutSine))
            .Append(tw::DOScale(closeRt, e, 0.15f).SetEase(tw::Ease::OutSine));
        engine::Ref<engine::Button> ref = close;
        seq.OnComplete([this, ref] {
            if (engine::Button* b = ref.Get(); b && !closing_) b->SetEnabled(true);
        });
    }
    engine::Ref<engine::GameObject> maskRef = mask;
    tw::DelayedCall(this, 0.3f, [this, maskRef] {
        if (engine::GameObject* m = maskRef.Get(); m && !closing_) m->SetActive(false);
    });
}

// The scale is zeroed before the delay, so the button does not stand there at full size while it
// waits.
void PopupBase::ShowButton(engine::RectTransform* button, float delay) {
    if (!button) return;
    SetScale(button, 0);
    Util::PopupButton(button, delay);
}

void PopupBase::OnCloseClick() {
    if (closing_) return;
    closing_ = true;
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    if (engine::Button* close = btn_Close.Get()) close->SetEnabled(false);
    engine::GameObject* self = gameObject();
    // The opening may still be running; its steps must not undo the close.
    tw::Kill(this);
    for (engine::ParticleSystem* p : self->GetComponentsInChildren<engine::ParticleSystem>())
        p->gameObject()->SetActive(false);

    engine::RectTransform* panel = bar.Get();
    if (!panel) {
        engine::Destroy(self);
        return;
    }
    if (!_group) {
        _group = panel->gameObject()->GetComponent<engine::CanvasGroup>();
        if (!_group) _group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    }
    // The fade-in may have been cut short by the Kill above, so the fade-out starts from a known
    // value. The popup is destroyed when the scaling ends after 0.15 + 0.15 = 0.3 s, not when the
    // 0.4 s fade does.
    _group->alpha = 1;
    tw::DOFade(_group.Get(), 0, 0.4f).SetTarget(this);
    tw::Sequence()
        .Append(tw::DOScale(panel, scale * 1.1f, 0.15f))
        .Append(tw::DOScale(panel, scale * 0.5f, 0.15f))
        .SetTarget(this)
        .OnComplete([this] { engine::Destroy(gameObject()); });
}

engine::GameObject* PopupBase::ReplaceWith(const std::string& name) {
    engine::GameObject* next = Util::CreatePopup(name, gameObject()->parent());
    if (!next) return nullptr;
    engine::Destroy(gameObject(), kHandOverDelay);
    return next;
}

void PopupBase::ChainClose() {
    if (closing_) return;
    if (onComplete) {
        // Set before the action runs, so an action that closes this popup again does nothing.
        closing_ = true;
        if (engine::GameObject* m = mask.Get()) m->SetActive(true);
        // The action may open the next popup or destroy our parent; keep our copy alive.
        auto action = onComplete;
        action();
        engine::Destroy(gameObject(), kHandOverDelay);
        return;
    }
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    // The qualified call skips a subclass's override, which may itself have called ChainClose.
    // closing_ must still be false here, or the base would return without closing.
    PopupBase::OnCloseClick();
}

engine::GameObject* PopupBase::HideAndOpen(const std::string& name) {
    engine::GameObject* next = Util::CreatePopup(name, gameObject()->parent());
    if (!next) return nullptr;
    HideUntilReturn();
    return next;
}

void PopupBase::HideUntilReturn() {
    hidden_ = true;
    gameObject()->SetActive(false);
    // Hiding twice adds a single listener, which the single removal in StopListeningForReturn
    // matches.
    if (!listeningReturn_) {
        listeningReturn_ = true;
        EventMgr::AddEventListener(EventType::SHOW_HIDED_POPUP, this, &PopupBase::ShowHided);
    }
}

std::function<void()> PopupBase::ReturnAction() {
    engine::Ref<PopupBase> self = this;
    return [self] {
        if (PopupBase* p = self.Get()) p->ShowHided();
    };
}

void PopupBase::ShowHided() {
    // A popup that is not hidden ignores the call, so a return action that comes after the event
    // changes nothing.
    if (!hidden_) return;
    hidden_ = false;
    StopListeningForReturn();
    gameObject()->SetActive(true);
}

void PopupBase::StopListeningForReturn() {
    if (!listeningReturn_) return;
    listeningReturn_ = false;
    EventMgr::RemoveEventListener(EventType::SHOW_HIDED_POPUP, this, &PopupBase::ShowHided);
}

void PopupBase::RunOnHost(float seconds, std::function<void()> fn, engine::Object* owner) {
    engine::Ref<engine::Object> guard = owner;
    // An empty guard can mean that no owner was given or that the owner is destroyed; only the
    // second may cancel the work, so the difference is recorded now.
    const bool guarded = owner != nullptr;
    tw::DelayedCall(MonoMgr::Instance().controller(), seconds, [fn = std::move(fn), guard, guarded] {
        if (guarded && !guard) return;
        fn();
    });
}
