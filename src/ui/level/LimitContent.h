#pragma once
#include <memory>

#include "engine/Object.h"
#include "engine/motion/Tween.h"
#include "ui/level/HudTempBoost.h"

namespace engine {
class Coroutine;
class GameObject;
class Image;
}  // namespace engine

// The advertisement boost of a level: its icon flies into its box before the tier starts, then
// the boost runs for 30 s with a shrinking fill and a warning blink in its last 10 s.
class LimitContent final : public HudTempBoost {
public:
    static constexpr float kDuration = 30;

    engine::Ref<engine::GameObject> tempBoost;  // the box
    engine::Ref<engine::Image> tempFill;        // time left, 1 = full
    engine::Ref<engine::Image> tempIcon;
    engine::Ref<engine::Image> waveMask;  // the warning glow
    bool isWaveMask = false;
    engine::tween::SequenceHandle anim;

    void CheckTempBoost(std::function<void()> onComplete) override;
    void StartTimer() override;
    void ShowWaveMask();

    const char* TypeName() const override { return "LimitContent"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;

private:
    engine::Coroutine TempBoostTimer(int index);
    // The level's advertisement boost, or -1; an index no boost has counts as none.
    static int BoostIndex();
    static void Switch(int index, bool on);
};
