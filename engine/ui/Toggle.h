#pragma once
#include <vector>

#include "engine/assets/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch; in a group, at most one is on (exactly one unless the group allows none).
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // shown while on
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* g);

    const char* TypeName() const override { return "Toggle"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const RefMap& m) override {
        targetGraphic.Remap(m);
        graphic.Remap(m);
        group.Remap(m);
        onValueChanged.RemapRefs(m);
    }
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> registeredIn_;
};

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    const char* TypeName() const override { return "ToggleGroup"; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // A toggle of the group turned on: the others turn off.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
