/*
 * Switches toggles on and off and keeps a group to one toggle on. A click or a setter goes through
 * Set, which flips the flag, shows or hides the graphic and, when turning on, has the group switch
 * its other toggles off, again through Set. Toggles join their group on enable and leave it on
 * disable, so a disabled toggle is not held to the rule.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::Awake() {
    UpdateGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    registeredIn_ = nullptr;
    if (ToggleGroup* g = group.Get()) {
        g->RegisterToggle(this);
        registeredIn_ = g;
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // Uses registeredIn_, not group, since group is a public field that may have changed since the
    // toggle joined.
    if (ToggleGroup* g = registeredIn_.Get()) g->UnregisterToggle(this);
    registeredIn_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = registeredIn_.Get()) old->UnregisterToggle(this);
    registeredIn_ = nullptr;
    group = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        registeredIn_ = g;
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group.Get();
    // The last toggle on in a group that needs one stays on.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool other = false;
        for (Toggle* t : g->ActiveToggles()) other = other || t != this;
        if (!other) return;
    }
    // The flag changes before the group is told, and the events of the others fire before this
    // toggle's own.
    isOn_ = on;
    UpdateGraphic();
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* gr = graphic.Get()) gr->stateAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Without this the last toggle on would refuse to turn off in Set.
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& r : list)
        if (Toggle* t = r.Get()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Set can run callbacks that add or remove toggles, so the loop walks a copy.
    auto list = toggles_;
    bool old = allowSwitchOff;
    allowSwitchOff = true;
    for (auto& r : list)
        if (Toggle* t = r.Get(); t && t != on) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r.Get() || r.Get() == t; });
}

}  // namespace engine
