/*
 * Shows the returning player's gift and pays it on claim. The saved package index picks the icon
 * in InitView and the rewards in OnClaimClick, which then moves the index on, so the packages
 * rotate. The payout and the popup's completion are handed over to a RewardPopup.
 */
#include "ui/offers/ReturnRewardPopup.h"

#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"
#include "state/save/RecordClock.h"
#include "ui/popups/RewardPopup.h"

RewardTable ReturnRewardPopup::Package(int index) {
    switch (index) {
        case 0:
            return {{RewardType::InifLife, 30}};
        case 1:
            return {{RewardType::InifLife, 15}, {RewardType::Diamond, 3}, {RewardType::UltraCooker, 1}};
        case 2:
            return {{RewardType::InifLife, 60},
                    {RewardType::UltraCooker_Limit, 60},
                    {RewardType::InstantCook_Limit, 60}};
        default:
            // Index 3 lands here, as would any value outside the table, so callers take their
            // index from PackageIndex.
            return {{RewardType::InifLife, 15},   {RewardType::Diamond, 20},     {RewardType::InstantCook, 1},
                    {RewardType::UltraCooker, 1}, {RewardType::ComboTwister, 1}, {RewardType::Cake, 1}};
    }
}

int ReturnRewardPopup::PackageIndex() {
    TimeData& time = GameManager::Instance().SaveManager().TimeData;
    if (time.returnRewardIndex < 0 || time.returnRewardIndex >= kPackages) {
        engine::Log::Warning("returning-player gift: saved package " +
                             std::to_string(time.returnRewardIndex) + " read as a new record's");
        // The correction is written into the record, so the icon and the later claim use the same
        // package.
        time.returnRewardIndex = ::TimeData{}.returnRewardIndex;
    }
    return time.returnRewardIndex;
}

void ReturnRewardPopup::OnRegister() {
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    if (btn_Claim) btn_Claim->onClick.AddListener([this] { OnClaimClick(); });
}

void ReturnRewardPopup::InitView() {
    PopupBase::InitView();
    if (btn_Claim) ShowButton(btn_Claim->rectTransform(), 0.3f);
    const int index = PackageIndex();
    // With too few sprites or an empty slot the icon keeps what the template gave it.
    if (rewardIcon && index < static_cast<int>(rewardSps.size()) && rewardSps[static_cast<size_t>(index)]) {
        rewardIcon->SetSprite(rewardSps[static_cast<size_t>(index)]);
        rewardIcon->SetNativeSize();
    }
}

void ReturnRewardPopup::OnClaimClick() {
    // The claim destroys the object after a short delay, so claimed_ is what stops a second tap in
    // that time from paying again.
    if (claimed_ || IsClosing()) return;
    claimed_ = true;
    TimeData& time = GameManager::Instance().SaveManager().TimeData;
    const int index = PackageIndex();
    // The local index keeps the package to pay: with 3 saved, package 3 is paid and (3 + 1) % 4 =
    // 0 is stored for the next return.
    time.returnRewardIndex = (index + 1) % kPackages;
    time.returnRewardTime = RecordClock::Today();
    // The absence is counted from the last play, which is otherwise stamped only at pause and quit:
    // without this the gift would pay again at every map visit of this run.
    time.lastGameTime = RecordClock::Now();
    // The reward popup goes under the parent because a child of this object would be destroyed
    // with it.
    RewardPopup::ShowReward(gameObject()->parent())
        ->SetReward(Package(index))
        ->CanShowRewardAnim(true)
        ->OnClaimComplete(onComplete);
    engine::Destroy(gameObject(), 0.01f);
}
