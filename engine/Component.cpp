/*
 * Drives a component's lifecycle hooks and forwards its coroutines and delayed calls to the
 * runtime's scheduler, with the component as owner. The Run methods set their flag before calling
 * the hook through Runtime::Guard, so a hook that leads back into the same method does not run
 * twice.
 */
#include "engine/Component.h"

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

// TryCurrent may return null, so a component can also be freed when there is no current runtime.
Component::~Component() {
    if (Runtime* rt = Runtime::TryCurrent()) rt->UnregisterComponent(this);
}

RectTransform* Component::rectTransform() const {
    return owner_ ? owner_->rectTransform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string kEmpty;
    return owner_ ? owner_->name() : kEmpty;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

// On an inactive object only the flag changes; neither OnEnable nor OnDisable is called from here.
void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (on)
        RunEnable();
    else
        RunDisable();
}

void Component::RunAwake() {
    if (awoken_ || destroyRequested_) return;
    awoken_ = true;
    Runtime::Guard("Awake", this, [this] { Awake(); });
}

void Component::RunEnable() {
    if (enableCalled_ || destroyRequested_ || !awoken_) return;
    enableCalled_ = true;
    Runtime::Guard("OnEnable", this, [this] { OnEnable(); });
}

void Component::RunDisable() {
    if (!enableCalled_) return;
    enableCalled_ = false;
    Runtime::Guard("OnDisable", this, [this] { OnDisable(); });
}

void Component::RunStart() {
    if (started_) return;
    started_ = true;
    Runtime::Guard("Start", this, [this] { Start(); });
}

// OnDisable comes before OnDestroy, with the component's coroutines stopped in between. A
// component that never woke gets no OnDestroy.
void Component::RunDestroy() {
    RunDisable();
    if (destroyedCalled_) return;
    destroyedCalled_ = true;
    if (Runtime* rt = Runtime::TryCurrent()) rt->scheduler().StopOwnedBy(this);
    if (awoken_) Runtime::Guard("OnDestroy", this, [this] { OnDestroy(); });
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    return Runtime::Current().scheduler().Start(this, std::move(routine));
}
void Component::StopCoroutine(CoroutineHandle handle) {
    Runtime::Current().scheduler().Stop(handle);
}
// StopOwnedBy also drops pending Invoke calls, whereas CancelInvoke leaves coroutines running.
void Component::StopAllCoroutines() {
    Runtime::Current().scheduler().StopOwnedBy(this);
}
void Component::Invoke(std::function<void()> fn, float seconds, bool unscaled) {
    Runtime::Current().scheduler().Delay(this, seconds, std::move(fn), unscaled);
}
void Component::CancelInvoke() {
    Runtime::Current().scheduler().CancelDelaysOf(this);
}

}  // namespace engine
