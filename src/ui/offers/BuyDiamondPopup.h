#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "state/config/RewardTable.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// Diamonds when the player lacks them: a rotating entry that changes at every opening (three in
// turn) and a fixed entry with infinite energy. The opener's completion action brings it back.
class BuyDiamondPopup final : public PopupBase {
public:
    // One rotating entry as the template shows it; the amount granted is the game's own (Rotating).
    struct DiamondSale {
        std::string caption;  // a text key
        int diamondReward = 0;
        std::shared_ptr<const engine::Sprite> sprite;
        bool operator==(const DiamondSale&) const = default;
    };
    static constexpr int kEntries = 3;

    engine::Ref<engine::Button> btn_Buy1;
    engine::Ref<engine::Button> btn_Buy2;
    engine::Ref<engine::RectTransform> free;
    engine::Ref<engine::Image> tip;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text_Reward;
    engine::Ref<engine::Text> text_Caption;
    std::vector<DiamondSale> diamondSales;
    int currIndex = 0;

    const char* TypeName() const override { return "BuyDiamondPopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void OnBuy1Click();
    void OnBuy2Click();
    void InitDiamondSale();
    void ShowButtonAnim(engine::RectTransform* button);

    // What each entry grants.
    static RewardTable Rotating(int index);
    static RewardTable Fixed();

private:
    bool taken_ = false;
    void Take(const RewardTable& rewards);
};
