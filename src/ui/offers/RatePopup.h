#pragma once
#include <memory>

#include "engine/Object.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
}

// Asks the player to rate the game in the store; after Rate it never asks again.
class RatePopup final : public PopupBase {
public:
    engine::Ref<engine::Button> btn_Cancel;
    engine::Ref<engine::Button> btn_Rate;

    const char* TypeName() const override { return "RatePopup"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;
    void OnRateClick();
};
