#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/motion/Tween.h"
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
    // The box at the end of the list; opened by the key-box work, which replaces this.
    void UnlockCurrentBox();
    // The popup's tutorials; until they exist only the input mask is taken away.
    void CheckGuide();
    // The upgrade tabs' grids.
    void InitFoodScroll() {}
    void InitMechinScroll() {}
    void RefreshRecommand() {}
    void RefreshFoodScroll(int /*index*/) {}
    void RefreshMechineScroll(int /*index*/) {}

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
    int LastRow() const { return static_cast<int>(_levelItems.size()) - 1; }

    std::shared_ptr<const MapConfig> _mapConfig;
    std::shared_ptr<const FoodConfig> _foodConfig;
    std::shared_ptr<const MechineConfig> _mechineConfig;
    std::vector<engine::Ref<LevelItem>> _levelItems;
    LevelList::Plan plan_;
    engine::tween::SequenceHandle levelWave, foodWave, mechineWave;
    bool keyFlyDue_ = false;
    bool registered_ = false;
};
