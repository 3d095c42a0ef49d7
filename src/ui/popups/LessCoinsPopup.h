#pragma once
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "services/iCabkll.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

// An upgrade the selected map's coins cannot pay alone: the rest is made up in diamonds (one for
// 20 coins), or a rewarded advertisement runs the page's own advertisement action instead.
//
// Opening it (template "LessCoinPopup"), when coins < price <= coins + 20 x diamonds:
//   engine::GameObject* go = Util::CreatePopup("LessCoinPopup", parent);
//   if (auto* p = go ? go->GetComponent<LessCoinsPopup>() : nullptr)
//       p->SetTarget(price,
//                    [] { /* raise the level, SaveGameData, REFRESH_... */ },  // after paying
//                    [] { /* what the advertisement grants */ });              // nothing paid
// Upgrade takes the split from the wallet, runs the upgrade action and destroys the popup; the
// popup itself saves nothing, so the upgrade action must save. Ad runs the advertisement action
// once the reward is earned and destroys the popup 0.01 s later. The close button runs neither.
// Outside the guarantee above SetTarget logs an error and Upgrade pays and upgrades nothing; at
// Upgrade the split is worked out again from the wallet, and nothing is paid when the wallet no
// longer covers the price. `onComplete` is not used.
class LessCoinsPopup final : public PopupBase, public iCabkll {
public:
    static constexpr int kCoinsPerDiamond = 20;

    engine::Ref<engine::Text> text_LessCoins;
    engine::Ref<engine::Text> text_Coins;
    engine::Ref<engine::Text> text_Diamonds;
    engine::Ref<engine::Button> btn_Upgrade;
    engine::Ref<engine::Button> btn_Ad;
    std::function<void()> onUpgradeHandle;
    std::function<void()> onOneoffHandle;
    int diamondCount = 0;
    int coinCount = 0;

    const char* TypeName() const override { return "LessCoinsPopup"; }

    void SetTarget(int price, std::function<void()> upgrade, std::function<void()> advertisement);

    void OnRegister() override;
    void InitView() override;
    void ShowButtonAnim(engine::RectTransform* button);

    void OnUpgradeClick();
    void OnAdClick();
    void OnAdComplete();

    void onCloseCallBack() override;
    void onCompleteCallBack() override;

    struct Split {
        int coins = 0;
        int diamonds = 0;
        bool operator==(const Split&) const = default;
    };
    // The fewest diamonds D with price - 20 D <= coins, and max(0, price - 20 D) coins; none when
    // coins and diamonds together fall short. Coins that already cover the price pay it alone.
    static std::optional<Split> SplitPrice(int price, int coins, int diamonds);

    int Price() const { return price_; }

private:
    int price_ = 0;
    bool valid_ = false;  // SetTarget was given a shortfall the wallet can cover
    bool done_ = false;   // paid, or the advertisement has paid out
};
