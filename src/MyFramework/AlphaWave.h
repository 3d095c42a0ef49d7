#pragma once
#include "engine/Component.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

// A pulsing glow: fades its image in and out for as long as it is enabled.
class AlphaWave final : public engine::Component {
public:
    engine::Ref<engine::Image> img;

    const char* TypeName() const override { return "AlphaWave"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override { img.Remap(map); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::tween::SequenceHandle anim;
};
