#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MyFramework/EventType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/assets/Event.h"
#include "engine/motion/Tween.h"
#include "services/iCabkll.h"
#include "state/save/UnitData.h"
#include "ui/menus/UpgradeRules.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
class LevelPopup;
struct RestaurantData;

// The food tab's page: one ingredient of the selected restaurant with its level, what the next
// level brings and costs, the upgrade (coins, then coins and diamonds, then the diamond offer)
// and, at level 0, an advertisement for a trial level in the next level played.
class FoodPage : public engine::Component, public iCabkll {
public:
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Image> foodIcon;
    std::vector<engine::Ref<engine::Image>> foodLevels;
    engine::Ref<engine::RectTransform> progressItem;
    engine::Ref<engine::Text> text_rewardExp;
    engine::Ref<engine::Button> btn_Upgrade, btn_Ad;
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::Text> lockedText;
    engine::Ref<engine::GameObject> unlockView;
    engine::Event<> onBuyDiamond;
    engine::Ref<LevelPopup> levelPopup;  // "LevelPopup" in the template: the hosting popup
    int currentSelected = -1;

    const char* TypeName() const override { return "FoodPage"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void Awake() override;
    void OnEnable() override { ViewPage(); }
    void OnDestroy() override;

    void onCloseCallBack() override;
    void onCompleteCallBack() override;
    virtual void SetPage(int index);
    virtual void ViewPage();
    virtual void OnUpgradeClick();
    virtual void OnAdClick();
    virtual void OnAdComplete();

    // The page's items, read from the selected restaurant's configuration.
    std::vector<UpgradeRules::Item> Items() const;
    bool Blinking() const { return tempLevelAnim.IsActive(); }

protected:
    virtual bool IsMechine() const { return false; }
    std::optional<std::vector<UnitData>>& Units(RestaurantData& record) const;
    std::optional<std::vector<std::string>>& Temp(RestaurantData& record) const;
    EventType RefreshEvent() const {
        return IsMechine() ? EventType::REFRESH_MECHINE : EventType::REFRESH_FOOD;
    }
    RestaurantData& Record() const;
    // Where the popups of the page go: beside the restaurant popup.
    engine::GameObject* PopupParent() const;
    // The level rise after a payment: level, experience, saved, shown, announced.
    virtual void ApplyUpgrade(int index);
    // The trial level of an item for the next level played; not saved.
    void TrialGrant(int index);
    void ShowUpgradeArea(bool on);

    engine::tween::TweenHandle fadeAnim;
    engine::tween::SequenceHandle btn_AdAnim, btn_UpgradeAnim, tempLevelAnim;
    std::shared_ptr<iCabkll> adReceiver_;
};

// The appliance tab's page: the same over the restaurant's appliances, whose progress number is
// the count of machines at work.
class MechinePage final : public FoodPage {
public:
    std::shared_ptr<const engine::Sprite> countSp;
    engine::Ref<engine::GameObject> secondItem;

    const char* TypeName() const override { return "MechinePage"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void SetPage(int index) override;
    void OnAdComplete() override;

protected:
    bool IsMechine() const override { return true; }
    void ApplyUpgrade(int index) override;
};
