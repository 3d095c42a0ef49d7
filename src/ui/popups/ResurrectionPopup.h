#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "services/iCabkll.h"
#include "state/LoseType.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

// Opens over a paused tier that is about to be lost: more time, more customers or forgiveness of
// the broken limit, bought with the run's one rewarded advertisement, an owned boost of that kind
// or 35 diamonds. Giving up leads to the booster-pack offer or to the defeat popup. A bar sells one
// juicy-fruit offer while that event has prizes left.
class ResurrectionPopup final : public PopupBase, public iCabkll {
public:
    static constexpr int kDiamondPrice = 35;
    static constexpr int kMoreSeconds = 30;
    static constexpr int kMoreCustomers = 3;
    // From this progress level on a give-up is offered the booster pack first.
    static constexpr int kBoosterPackLevel = 7;

    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Text> text_Info;
    engine::Ref<engine::Toggle> tog_Ad;
    engine::Ref<engine::Toggle> tog_Use;
    engine::Ref<engine::Button> btn_Ok;
    std::shared_ptr<const engine::Sprite> moreTime;
    std::shared_ptr<const engine::Sprite> moreCustomer;
    std::shared_ptr<const engine::Sprite> moreChance;
    engine::Ref<engine::GameObject> juicyBar;
    engine::Ref<engine::Image> reward;
    std::vector<std::shared_ptr<const engine::Sprite>> rwImgs;
    engine::Ref<engine::Button> btn_BuyJuicy;

    LoseType _loseType = LoseType::MoreTime;
    int currCount = 0;
    int boostCount = 0;
    int randomGoodsIndex = -1;

    const char* TypeName() const override { return "ResurrectionPopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void SetLoseType(LoseType type, int count);
    void OnTogAdValueChanged(bool isOn);
    void OnTogUseValueChanged(bool isOn);
    void OnOkClick();
    void OnClose();
    void OnBuyJuicyClick();
    void ShowView();
    void OnADComplete();

    void onCompleteCallBack() override;
    void onCloseCallBack() override;

    // For tests: the second chance was granted (at most once).
    bool Granted() const { return granted_; }
    // The "{progress level}-{tiers done}" key a give-up hands to the booster-pack offer.
    static std::string PackKey();

private:
    void SetInfo();
    void GrantChance();
    void Resume();
    void HideJuicy(float delay);
    bool JuicyShown() const;

    bool granted_ = false;
    bool leaving_ = false;
};
