#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/motion/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// The four bars along the top of the map screen (experience, coins, diamonds, energy) and the
// buttons that come and go with them ("other bars"). Popups ask for an arrangement through the
// bus (TOP_SHOW_DEFAULT, TOP_HIDE_ALL, TOP_SHOW_SHOP, TOP_SHOW_COIN_AND_DIAMOND, TOP_SHOW_EXP,
// TOP_SHOW_COIN); each request starts its moves at once. The reward popup flies its icons to the
// "Icon" children of the coin, diamond and energy bars of the bar that started last.
class TopBar : public engine::Component {
public:
    // Shown at y -41, hidden just above the screen edge at +41.
    static constexpr float kShownY = -41;
    static constexpr float kHiddenY = 41;
    static constexpr float kExpX = -500, kCoinX = -66, kDiamondX = -276, kEnergyX = 140;
    static constexpr float kMoveSeconds = 0.25f;

    // The top bar that started last; null once it is gone.
    static inline engine::Ref<TopBar> _instance;
    static TopBar* Instance() { return _instance.Get(); }

    engine::Ref<engine::RectTransform> expBar;
    engine::Ref<engine::RectTransform> coinBar;
    engine::Ref<engine::RectTransform> diamondBar;
    engine::Ref<engine::RectTransform> energyBar;
    std::vector<engine::Ref<engine::CanvasGroup>> otherBars;
    float scale = 1;

    const char* TypeName() const override { return "TopBar"; }

    virtual void OnRegister();
    virtual void OnRemove();
    virtual void ShowDefault();
    virtual void HideAll();
    virtual void ShopTop();
    virtual void ShowCoinAndDiamond();
    virtual void ShowExp();
    virtual void ShowCoin();
    virtual void ShowOtherBars();
    virtual void HideOtherBars();

    // The fly-in targets: the "Icon" child of a bar, or the bar itself when it has none.
    engine::RectTransform* CoinIcon() const;
    engine::RectTransform* DiamondIcon() const;
    engine::RectTransform* EnergyIcon() const;

protected:
    void Start() override;
    void OnDestroy() override;

    void AddBarListeners();
    void RemoveBarListeners();
    // Moves a bar to a shown place (active first) or to its hidden place (inactive at the end).
    void MoveIn(engine::RectTransform* bar, engine::Vector2 place);
    void MoveOut(engine::RectTransform* bar);
    // Drops a ShowDefault still waiting for its start.
    void CancelPendingShow();

private:
    engine::tween::TweenHandle pendingShow_;
};
