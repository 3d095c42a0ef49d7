#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "services/iCabkll.h"
#include "state/config/RewardTable.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine
class SaveManager;
class GlobalValues;

// Where every reward is granted and shown. The opener chains:
//   RewardPopup::ShowReward(parent)
//       ->SetReward({{RewardType::Diamond, 5}, {RewardType::InifLife, 90}})  // granted and saved here
//       ->CanShowRewardAnim(true)          // fly the icons to the top bar (never inside a level)
//       ->SetDoubleReward(false, nullptr)  // or true with an action run once the doubling ad is watched
//       ->OnClaimComplete([] { ... });     // after the claim
// The rewards are in the saved records from SetReward on, claimed or not. ON_GET_REWARD carries
// the table and the animation flag when the popup is destroyed.
class RewardPopup final : public engine::Component, public iCabkll {
public:
    static constexpr float kClaimY = -260;
    static constexpr float kDoubleClaimX = -200;

    engine::Ref<engine::RectTransform> bar;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> rewardItem;
    engine::Ref<engine::Button> btn_Claim;
    engine::Ref<engine::Button> btn_DoubleReward;
    engine::Ref<engine::RectTransform> targetTrans;

    RewardTable rewardDic;
    std::vector<engine::Ref<engine::GameObject>> _items;
    bool canShowTotalReward = false;
    std::vector<std::function<void()>> onComplete;
    std::function<void()> onDoubleComplete;
    float scale = 1;

    const char* TypeName() const override { return "RewardPopup"; }

    // Creates the popup under parent (the current canvas when null). Never null: without its
    // template the rewards are still granted by a bare popup that claims itself.
    static RewardPopup* ShowReward(engine::GameObject* parent);
    RewardPopup* SetReward(const RewardTable& rewards);
    RewardPopup* CanShowRewardAnim(bool canShow);
    RewardPopup* SetDoubleReward(bool isDouble, std::function<void()> action);
    RewardPopup* OnClaimComplete(std::function<void()> action);

    // The button handlers.
    void OnClaimClick();
    void OnDoubleClick();

    void onCloseCallBack() override;
    void onCompleteCallBack() override;

    // Adds one reward to the records; false (and nothing added) for a kind outside the table.
    static bool Grant(SaveManager& save, GlobalValues& values, RewardType kind, int amount);
    // Where entry i of n sits: one, or more than ten, at the centre; up to five in a row 200 apart;
    // six to ten in two centred rows at y 100 and -100.
    static engine::Vector2 ItemPosition(int i, int n);
    // "x 45m", "x 2h", "x 1h30m".
    static std::string FormatTime(int minutes);
    // The amount text of an entry: a duration for the minute kinds, else "x n".
    static std::string AmountText(RewardType kind, int amount);
    bool IsClaimed() const { return claimed_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdComplete();
    void Claim();
    void ClaimWithoutFly();
    void ClaimWithFly();
    void Finish();
    engine::RectTransform* TargetOf(RewardType kind) const;

    std::vector<RewardType> kinds_;  // of _items, in order
    bool claimed_ = false;
    bool doubled_ = false;
    bool finished_ = false;
};
