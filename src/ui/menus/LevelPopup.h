#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/motion/Tween.h"
#include "state/config/AccountReward.h"
#include "state/config/RewardTable.h"
#include "ui/menus/LevelList.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Toggle;
}  // namespace engine
class FingerMask;
class FoodMechineItem;
class FoodPage;
class LevelItem;
class LevelPage;
struct FoodConfig;
struct KeyPackConfig;
struct KeyRewardData;
struct MapConfig;
struct MechineConfig;
struct RestaurantData;

// The popup of one restaurant: its level list with the details of the selected level, and the
// food and appliance tabs. Opened by name after the opener chose GlobalValues::SelectRestaurant.
class LevelPopup final : public PopupBase {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    struct LevelSprites {
        SpritePtr lockedBag;
        SpritePtr unlockBag;
        SpritePtr currBag;
        std::vector<SpritePtr> levelStars;  // one, two, three stars, the repeat picture
    };

    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Toggle> tog_Level, tog_Food, tog_Mechine;
    engine::Ref<engine::ScrollRect> levelScroll, foodScroll, mechineScroll;
    engine::Ref<engine::GameObject> levelPage, foodPage, mechinePage;
    LevelSprites _LevelSprites;
    engine::Ref<engine::RectTransform> keyRewardItem;
    engine::Ref<engine::Image> keyRewardFill;
    engine::Ref<FingerMask> fingerMask;

    const char* TypeName() const override { return "LevelPopup"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void InitAdapt() override;
    void OnRegister() override;
    void InitView() override;
    void OnRemove() override;
    void OnCloseClick() override;

    void DestroyWithoutShowDefault();
    void InitKeyReward();
    // Collected and target keys of the current key-collection reward; none when there is no record
    // or every reward was taken.
    static std::optional<std::pair<int, int>> KeyRewardProgress(const std::optional<KeyRewardData>& data,
                                                                const KeyPackConfig* config);
    void OnTogLevelValueChanged(bool isOn);
    void OnTogFoodValueChanged(bool isOn);
    void OnTogMechineValueChanged(bool isOn);
    void OnKeyPackClick();
    void HideSelf();
    void ShowView();

    // The level list.
    void InitLevelScroll();
    void FindLevel(int target);
    void OnFindLevel() { FindLevel(-1); }
    void ScrollToCurrentLevel(int index, float duration);
    // Opens the full box at the end of the list: rewards, then its levels or the next restaurant.
    void UnlockCurrentBox();
    // Reveals the levels of the key box just opened, one every 0.1 s.
    void UnlockBoxAnim();
    bool Opening() const { return opening_; }
    // The rewards of a box of a restaurant (counted over all maps); null when the asset is missing.
    static std::optional<RewardTable> BoxRewards(int restaurant, int box);
    // A box's reward list as one table; a kind listed twice pays both amounts.
    static RewardTable BoxRewardTable(const std::vector<AccountReward>& rewards);
    // The popup's tutorials: at most one, chosen by the progress level and the one-time flags.
    void CheckGuide();
    void ShowFinger(engine::RectTransform* target);
    // The first-box or the gift-box tutorial would point at the full box of the list shown.
    bool BoxGuideDue() const;
    // The current restaurant's restaurant box has exactly its keys: the finger points at it.
    bool FingerDue();
    // The upgrade tabs' grids.
    void InitFoodScroll();
    void InitMechinScroll();
    void RefreshRecommand();
    void RefreshFoodScroll(int foodIndex);
    void RefreshMechineScroll(int mechineIndex);
    // Whether an unlock at configured level number n is reachable through the key boxes.
    bool CheckBoxOpen(int n);
    // A short note when a popup the menus open by name is not there.
    static void ShowMissingTip(engine::GameObject* parent);
    const std::vector<engine::Ref<FoodMechineItem>>& foodItems() const { return _foodItems; }
    const std::vector<engine::Ref<FoodMechineItem>>& mechineItems() const { return _mechineItems; }
    FoodPage* FoodPageOf() const;
    FoodPage* MechinePageOf() const;
    int foodMinIndex = -1;
    int foodMinCost = 0;
    int minIndex = -1;
    bool isRecommandFood = true;

    int selectIndex = 0;
    bool firstShowMechineOrFood = false;
    bool canShowDefault = true;
    int currLockedBox = 0;
    const std::vector<engine::Ref<LevelItem>>& levelItems() const { return _levelItems; }
    const LevelList::Plan& plan() const { return plan_; }
    bool keyFlyDue() const { return keyFlyDue_; }
    LevelPage* Page() const;
    // The cell of a level position, null when the list has none.
    engine::GameObject* CellAt(int position) const;
    void SelectCell(int position);

private:
    LevelItem* AddRow();
    void SetContentHeight();
    float CellHeight() const;
    float Spacing() const;
    float TopMargin() const;
    RestaurantData& Data();
    void Pulse(engine::Toggle* tab, engine::tween::SequenceHandle& wave);
    void ShowTab(engine::Toggle* tab, engine::ScrollRect* scroll, engine::GameObject* page, bool on);
    void DropBadge();
    void ShowMask(bool on);
    void FlyKey(engine::GameObject* key);
    void InitGrid(bool mechine);
    void RefreshGridCell(bool mechine, int index);
    void ShowGridTab(bool mechine, bool isOn);
    FoodMechineItem* GridRow(bool mechine, int index) const;
    int LastRow() const { return static_cast<int>(_levelItems.size()) - 1; }

    std::shared_ptr<const MapConfig> _mapConfig;
    std::shared_ptr<const FoodConfig> _foodConfig;
    std::shared_ptr<const MechineConfig> _mechineConfig;
    std::vector<engine::Ref<LevelItem>> _levelItems;
    std::vector<engine::Ref<FoodMechineItem>> _foodItems, _mechineItems;
    LevelList::Plan plan_;
    engine::tween::SequenceHandle levelWave, foodWave, mechineWave;
    bool keyFlyDue_ = false;
    bool opening_ = false;
    // A box tutorial or the finger is due: the full cell waits for its tap instead of opening.
    bool boxGuideDue_ = false;
    void AfterBoxClaim(bool restaurantBox, int box);
    void GuideDone();
    void ApplianceGuide();
    void ReplayGuide();
    void BoxGuide(int position, const std::string& text);
    void FreeBoostGuide(int boost);
    void RevealStep(int box, int position, size_t next, LevelList::Plan plan);
    EventMgr::Subscriptions subs_;
};
