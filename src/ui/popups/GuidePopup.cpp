/*
 * Runs a queue of tutorial steps, one at a time, on an overlay shared through the static guide.
 * Append starts the queue when no step is current. DoNextStep completes the current step, takes
 * the next and calls Show, which clears the old visuals and, after a delay, lets Display set up
 * the step and the input that leads back to DoNextStep. When the queue runs empty the overlay ends
 * for good: finished_ stays set and the object is destroyed.
 */
#include "ui/popups/GuidePopup.h"

#include "MyFramework/AudioMgr.h"
#include "MyFramework/DebugMgr.h"
#include "MyFramework/EventPermeate.h"
#include "MyFramework/MyClickEvent.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

engine::Ref<GuidePopup> GuidePopup::guide;

namespace {

// Euler (0, 180, z) mirrors the finger; in our 2D transform (rotate after scale) that is a
// mirrored x with the opposite z rotation.
void AimFinger(engine::GameObject* finger, FingerPosition position, float size) {
    auto* rt = finger->rectTransform();
    const bool mirrored = position == FingerPosition::Top_Left || position == FingerPosition::Bottom_Left;
    const bool turned = position == FingerPosition::Top_Left || position == FingerPosition::Top_Right;
    // Bottom_Right is the plain pose. Top_Left with size 0.5 gives scale (-0.5, 0.5) and a
    // rotation of -90.
    rt->localScale = {mirrored ? -size : size, size, 1};
    rt->localRotation = turned ? (mirrored ? -90.f : 90.f) : 0.f;
}

engine::Color Transparent(engine::Color c) {
    c.a = 0;
    return c;
}

}  // namespace

GuidePopup* GuidePopup::CreateGuide(engine::GameObject* parent) {
    // A running overlay is reused, and parent is then ignored. A finished one does not count, even
    // if its object still exists.
    if (GuidePopup* alive = guide.Get(); alive && !alive->finished_) return alive;
    engine::GameObject* go = Util::CreatePopup("GuidePopup", parent);
    GuidePopup* overlay = go ? go->GetComponent<GuidePopup>() : nullptr;
    if (!overlay) {
        engine::Log::Error("GuidePopup: the overlay template \"GuidePopup\" could not be made");
        // An object without the component would otherwise stay behind with nothing driving it.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    guide = overlay;
    return overlay;
}

bool GuidePopup::IsShowingGuide() {
    GuidePopup* g = guide.Get();
    // False under an inactive parent, even with steps still queued.
    return g && !g->finished_ && !g->IsDestroyed() && g->gameObject()->activeInHierarchy();
}

// roll has no entry here because Awake rebuilds it from rollMask and rollAnim.
void GuidePopup::RemapRefs(const engine::RefMap& map) {
    raycastMask.Remap(map);
    guideMask.Remap(map);
    textBar.Remap(map);
    textGroup.Remap(map);
    text.Remap(map);
    _eventPermeate.Remap(map);
    maskLayer.Remap(map);
    rollMask.Remap(map);
    rollAnim.Remap(map);
}

void GuidePopup::Awake() {
    roll = {rollMask, rollAnim};
    // Stays 1 when there is no renderer. The value is worked out once here, then multiplies the
    // ring sizes and text offsets of later steps.
    scale = 1;
    if (auto* ui = engine::UiRenderer::Current()) {
        const auto& r = ui->renderer();
        scale = engine::UiRenderer::NarrowScreenScale(
            {static_cast<float>(r.width()), static_cast<float>(r.height())});
    }
    if (scale != 1) {
        roll.SetScale(scale);
        if (textBar) textBar->rectTransform()->localScale = {scale, scale, 1};
    }
    roll.SetActive(false);
    if (raycastMask)
        if (auto* img = raycastMask->GetComponent<engine::Image>()) img->color = Transparent(img->color);
    if (guideMask) guideMask->color = Transparent(guideMask->color);
    if (textBar) textBar->gameObject()->SetActive(false);
    started_ = true;
}

GuidePopup& GuidePopup::Append(GuideStep step) {
    _steps.push_back(std::move(step));
    // The first step starts inside this call and later ones wait their turn. Once the overlay has
    // finished, a step is stored but not shown.
    if (!_current && !finished_) DoNextStep();
    return *this;
}

GuidePopup& GuidePopup::OnComplete(std::function<void()> action) {
    onCompleteHandle = std::move(action);
    return *this;
}

void GuidePopup::DoNextStep() {
    if (finished_) return;
    for (;;) {
        if (_current) {
            // The action is moved out and the step cleared before the call, so the action sees no
            // current step and the running closure does not live inside _current.
            auto done = std::move(_current->onComplete);
            _current.reset();
            if (done) done();
            if (finished_) return;  // the step's action ended the overlay itself
        }
        if (_steps.empty()) {
            // Marked finished and unregistered before the handler runs, so a handler that calls
            // CreateGuide gets a new overlay and not this one.
            finished_ = true;
            if (guide.Get() == this) guide = nullptr;
            ClearPassThrough();
            if (auto done = std::move(onCompleteHandle)) done();
            engine::Destroy(gameObject());
            return;
        }
        _current = std::move(_steps.front());
        _steps.pop_front();
        // An empty step shows nothing, but the next turn of the loop still runs its onComplete.
        if (_current->_type != StepType::None) break;
        DebugMgr::Log("有一个空的步骤");
    }
    Show();
}

// Detaches the overlay from the click target. The callbacks hold a plain pointer to the overlay,
// so they must be gone before it is; OnDestroy therefore calls this too.
void GuidePopup::ClearPassThrough() {
    waitsOnTarget_ = false;
    if (EventPermeate* p = _eventPermeate.Get()) {
        p->onPointDownTarget = nullptr;
        p->onPointUpTarget = nullptr;
        p->onClickTarget = nullptr;
        p->onDoubleClickTarget = nullptr;
        p->target = nullptr;
        p->Reset();
    }
}

void GuidePopup::Show() {
    for (const Roll& r : _rolls) r.Destroy();
    _rolls.clear();
    _rollTargets.clear();
    ClearPassThrough();
    roll.SetActive(false);
    if (raycastMask) raycastMask->gameObject()->SetActive(false);

    const GuideStep& step = *_current;
    if (guideMask) guideMask->gameObject()->SetActive(true);
    if (textBar) {
        textBar->gameObject()->SetActive(false);
        if (textGroup) textGroup->alpha = 0;
    }
    if (step._type == StepType::Text_Only) {
        if (maskLayer) maskLayer->SetActive(false);
    } else {
        if (step._type == StepType::Custom && textBar)
            textBar->SetSprite(step._emotion == TextEmotion::Sad ? kuang_sad : kuang_happy);
        if (maskLayer) maskLayer->SetActive(true);
    }
    // Each Show takes a new number, so a delayed Display for a step already left returns without
    // effect. If a call is pending with 3 and DoNextStep shows another step, serial_ becomes 4 and
    // the old call does nothing.
    const int serial = ++serial_;
    Invoke([this, serial] { Display(serial); }, kShowDelay);
}

void GuidePopup::Display(int serial) {
    if (serial != serial_ || !_current || finished_) return;
    const GuideStep& step = *_current;
    if (raycastMask)
        if (auto* img = raycastMask->GetComponent<engine::Image>()) img->color = kMaskColor;
    if (guideMask) guideMask->color = kMaskColor;

    if (step._type == StepType::Text_Only) {
        if (guideMask) guideMask->gameObject()->SetActive(false);  // the tap layer darkens now
        TapAnywhere(true);
        ShowText();
        return;
    }
    engine::GameObject* target = step.clickTarget.Get();
    // This also covers a target destroyed during the delay: the step then continues on a tap
    // anywhere. The tap layer stays clear because guideMask already does the darkening.
    if (!target) {
        TapAnywhere(false);
    } else {
        if (raycastMask) raycastMask->gameObject()->SetActive(false);
        if (EventPermeate* p = _eventPermeate.Get()) {
            p->gameObject()->SetActive(true);
            p->target = target;
            auto next = [this] { DoNextStep(); };
            switch (step._pointerType) {
                case PointerType::PointDown:
                    p->onPointDownTarget = next;
                    break;
                case PointerType::PointUp:
                    p->onPointUpTarget = next;
                    break;
                case PointerType::PointClick:
                    p->onClickTarget = next;
                    break;
                case PointerType::PointDoubleClick:
                    p->onDoubleClickTarget = next;
                    break;
            }
            waitsOnTarget_ = true;
        }
    }
    MakeRings();
    if (step._type == StepType::Custom) ShowText();
}

void GuidePopup::TapAnywhere(bool dark) {
    waitsOnTarget_ = false;
    MyClickEvent* layer = raycastMask.Get();
    if (!layer) return;
    if (auto* img = layer->GetComponent<engine::Image>())
        img->color = dark ? kMaskColor : Transparent(kMaskColor);
    // The layer is reused from step to step; with old listeners left on it, one tap would call
    // DoNextStep several times.
    layer->onClick.RemoveAllListeners();
    layer->onClick.AddListener([this] { DoNextStep(); });
    layer->gameObject()->SetActive(true);
}

void GuidePopup::MakeRings() {
    const GuideStep& step = *_current;
    if (!roll.mask || !roll.anim) return;
    engine::GameObject* target = step.clickTarget.Get();
    for (size_t i = 0; i < step._targets.size(); ++i) {
        engine::RectTransform* t = step._targets[i].Get();
        if (!t) continue;
        Roll r;
        r.mask = engine::Instantiate(*roll.mask, roll.mask->parent());
        r.anim = engine::Instantiate(*roll.anim, roll.anim->parent());
        // The template ring is kept inactive, so each copy is switched on explicitly.
        r.SetActive(true);
        engine::GameObject* finger = r.anim->Find("Finger");
        engine::GameObject* fingerDouble = r.anim->Find("Finger_Double");
        // The target form of SetStep puts the click object first in _targets, so index 0 is its
        // ring. Only this ring uses newPos, targetScale and the finger.
        const bool isClickRing = target && i == 0;
        if (isClickRing) {
            r.SetPosition(step.isResetPos ? step.newPos : t->position());
            r.SetScale(step.targetScale * scale);
            const bool twice = step._pointerType == PointerType::PointDoubleClick;
            engine::GameObject* used = twice ? fingerDouble : finger;
            if (finger) finger->SetActive(step._isShowFinger && !twice);
            if (fingerDouble) fingerDouble->SetActive(step._isShowFinger && twice);
            // The reciprocal cancels the ring's own enlargement: with targetScale 2 the finger
            // gets 0.5. targetScale must therefore not be 0.
            if (used) AimFinger(used, step._fingerPosition, 1 / step.targetScale);
        } else {
            r.SetPosition(t->position());
            r.SetScale(step.rollScale * scale);
            if (finger) finger->SetActive(false);
            if (fingerDouble) fingerDouble->SetActive(false);
        }
        // Both lists grow together, and a dead target is skipped in both, so Update can use one
        // index for a ring and its target.
        _rolls.push_back(r);
        _rollTargets.emplace_back(t);
    }
    if (!_rolls.empty() && AudioMgr::HasInstance()) AudioMgr::Instance().PlayEffect("tutor_trigger");
}

void GuidePopup::ShowText() {
    const GuideStep& step = *_current;
    engine::Image* bar = textBar.Get();
    if (!bar) return;
    bar->SetSprite(step._emotion == TextEmotion::Sad ? kuang_sad : kuang_happy);
    // The native size belongs to the sprite just chosen, so this has to follow SetSprite.
    if (bar->sprite) bar->SetNativeSize();
    if (text) text->SetText(step._stepText);
    const engine::Vector2 p = GuideTextPosition(step._textPosition);
    // The offset scales with the bar: at scale 0.8, Top_Left becomes (-234, 137.2).
    bar->rectTransform()->anchoredPosition = {p.x * scale, p.y * scale};
    bar->gameObject()->SetActive(true);
    if (textGroup) {
        textGroup->alpha = 0;
        engine::tween::DOFade(textGroup.Get(), 1, 0.3f);
    }
}

void GuidePopup::Update() {
    if (!_current || finished_) return;
    // A ring whose target is gone (a customer walking off) goes with it.
    for (size_t i = 0; i < _rolls.size(); ++i)
        if (!_rollTargets[i]) _rolls[i].SetActive(false);
    // So does a click target: the step then continues on a tap anywhere, never leaving the player stuck.
    if (waitsOnTarget_ && !_current->clickTarget) {
        // This also resets waitsOnTarget_, so the switch to a tap happens once and not on each
        // frame.
        ClearPassThrough();
        TapAnywhere(false);
    }
}

void GuidePopup::OnDestroy() {
    // Removes only its own registration, since guide may already hold a newer overlay.
    if (guide.Get() == this) guide = nullptr;
    ClearPassThrough();
}
