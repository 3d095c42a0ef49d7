/*
 * Keeps another object's active state opposite to its own: enabling this component hides the
 * target, and disabling it shows the target again unless that is already destroyed.
 */
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

// Shows its target only while this object is hidden.
class ActiveEvent final : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

    const char* TypeName() const override { return "ActiveEvent"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override { target.Remap(map); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
