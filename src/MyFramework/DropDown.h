#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

// A toggle that opens a column of buttons: content is shown while the toggle is on and sized to
// hold its buttons.
class DropDown final : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;

    const char* TypeName() const override { return "DropDown"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override {
        content.Remap(map);
        _toggle.Remap(map);
    }

    void OnValueChanged(bool isOn);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Toggle> _toggle;
    int listenerId_ = 0;
};
