#pragma once
#include "engine/Object.h"
#include "services/iCabkll.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// More energy: one for a rewarded advertisement, or a refill to 5 for 50 diamonds (the shop when
// they are short). Closed on the map screen with no energy left, the grand sale takes its place.
class BuyEnergyPopup final : public PopupBase, public iCabkll {
public:
    static constexpr int kRefillCost = 50;
    static constexpr int kFull = 5;

    engine::Ref<engine::Text> text_Energy;
    engine::Ref<engine::Button> btn_Ad;
    engine::Ref<engine::Button> btn_Refill;

    const char* TypeName() const override { return "BuyEnergyPopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void OnAdClick();
    void OnRefillClick();
    void OnADComplete();
    void onCloseCallBack() override;
    void onCompleteCallBack() override;

    // Opens the popup under parent (the current canvas when null) without a completion action.
    static engine::GameObject* Open(engine::GameObject* parent);

private:
    bool taken_ = false;  // energy granted or handed over: every button is done
    void Done();
    std::function<void()> ClaimAction();
};
