#pragma once
#include "engine/Component.h"

// What the head-up display asks of its combo bar. The bar is its own component; without one the
// display counts no combos and pays no leftover chain.
class HudComboBar : public engine::Component {
public:
    // The chain window in seconds, at the tier's start.
    virtual void Init(float comboTime) = 0;
    // A new window length; a running window is not restarted.
    virtual void SetComboTime(float comboTime) = 0;
    // A dish was served; the chain's new length.
    virtual int OnCombo() = 0;
    // Pays a running chain through ON_GET_COMBO_COINS before the tier is decided.
    virtual void AddCurrComboCoins() = 0;
    virtual void SetPause(bool paused) = 0;
};
