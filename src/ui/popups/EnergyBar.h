#pragma once
#include <memory>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

// The energy counter in the top bars, and the only place energy regenerates: one every 1800 s up
// to 5, counted from the period start kept in the saved time record. Time spent away is caught
// up when a counter starts. It never saves; the next save of the records writes what it changed.
class EnergyBar final : public engine::Component {
public:
    static constexpr int kPeriodSeconds = 1800;
    static constexpr int kCap = 5;

    engine::Ref<engine::Text> text_EnergyCount;
    engine::Ref<engine::Text> text_InfiEnergyTimer;
    engine::Ref<engine::Image> icon;
    std::shared_ptr<const engine::Sprite> energy;
    std::shared_ptr<const engine::Sprite> infiEnergy;
    engine::Ref<engine::Button> btn_AddEnergy;
    // No regeneration shows: infinite energy runs, or regeneration has just filled the energy.
    bool isInfiEnergyTimer = false;

    const char* TypeName() const override { return "EnergyBar"; }

    // A running period brought up to `now`: whole periods passed become energy (never above the
    // cap), the part of a period already spent carries over. A start in the future (the clock was
    // set back) begins a fresh period at now.
    struct Regen {
        int energy = 0;
        bool running = true;  // false: the energy reached the cap and the period ended
        engine::DateTime start{};
        int secondsLeft = 0;  // to the next energy; 0 once the period ended
        int gained = 0;
    };
    static Regen Advance(int energy, engine::DateTime start, engine::DateTime now);

    void OnAddEnergyClick();
    void OnAddEnergyClickInGame();
    void OnInfiEnergy(int secondsLeft);
    void OnRefreshAccount();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowInfinite(bool on);
    void SetCountdown(int seconds);
    void SetCountdownText(const char* text);
    void SetCount(int value);
    void SetAddButton(bool shown);
    void OpenBuyEnergy(int ancestors);
};
