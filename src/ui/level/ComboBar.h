#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "ui/level/HudComboBar.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine

// The chain of dishes served within a window: one lit slot per dish, a draining bar, combo coins
// for a full or a long chain, sounds and vibrations at 3, 4 and 5.
class ComboBar final : public HudComboBar {
public:
    // Lit one per dish; their number is the full chain.
    std::vector<engine::Ref<engine::GameObject>> comboItems;
    engine::Ref<engine::ParticleSystem> anim;   // the full chain's burst
    engine::Ref<engine::Image> fill;            // the draining window
    engine::Ref<engine::SkeletonGraphic> fire;  // burns while the Combo Twister is on
    bool isPause = false;
    float comboTime = 0;
    float currTime = 0;

    // The length of the running chain, for the whole game.
    static int CurrentCount() { return comboCount; }

    void Init(float time) override;
    void Reset();
    void SetComboTime(float time) override;
    int OnCombo() override;
    void AddCurrComboCoins() override;
    void SetPause(bool paused) override { isPause = paused; }

    const char* TypeName() const override { return "ComboBar"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Update() override;

private:
    void RefreshFire();
    // 4 pays 10, 3 pays 5, anything else nothing.
    static void PayLeftover();

    static inline int comboCount = 0;
};
