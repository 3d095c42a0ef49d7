#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/motion/Tween.h"
#include "state/BoostType.h"
#include "state/config/RewardTable.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// One kind of boost for sale: three for diamonds, or a pack of ten with 150 diamonds and 30
// minutes of infinite energy. Opened by a boost cell's add button, which then calls
// SetBoostType (registered by name); its close brings the hidden popups back.
class BoostersSalesPopup final : public PopupBase {
public:
    struct Kind {
        const char* nameKey;
        int price;  // three of the kind, in diamonds
        RewardType reward;
    };
    static constexpr int kKinds = 6;  // UltraCooker to Cake
    static constexpr int kPackCount = 10;

    engine::Ref<engine::Image> boostIcon;
    engine::Ref<engine::Image> giftIcon;
    engine::Ref<engine::RectTransform> title, leftItem, rightItem;
    engine::Ref<engine::Button> btn_BuyDiamond;
    engine::Ref<engine::Button> btn_Buy;
    engine::Ref<engine::Image> offIcon;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_boostCount;
    std::vector<std::shared_ptr<const engine::Sprite>> boosts;
    std::vector<std::shared_ptr<const engine::Sprite>> gifts;
    BoostType _type = BoostType::UltraCooker;
    int cost = 0;
    engine::tween::TweenHandle boostCountAnim;

    const char* TypeName() const override { return "BoostersSalesPopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnRemove() override;
    void OnCloseClick() override;

    void SetBoostType(BoostType type);
    void OnBuyDiamondClick();
    void OnBuyClick();
    void ShowView();
    void RefreshBoost();
    void OnGetRewards(RewardTable rewards, bool anim);

    // The kind's name, price and reward; none for a kind that is not sold here.
    static std::optional<Kind> KindOf(BoostType type);
    static RewardTable Pack(BoostType type);
    // The saved count of a kind on sale.
    static int Owned(BoostType type);

private:
    bool sold_ = false;  // a kind this popup sells was set
    bool closed_ = false;
    EventMgr::Subscriptions subs_;
    void Hide();
};
