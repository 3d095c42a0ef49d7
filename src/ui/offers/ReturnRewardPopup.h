#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "state/config/RewardTable.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

// Welcomes back a player who stayed away three days or more: four gift packages in turn, one per
// return, taken only by the claim button.
class ReturnRewardPopup final : public PopupBase {
public:
    engine::Ref<engine::Button> btn_Claim;
    engine::Ref<engine::Image> rewardIcon;
    std::vector<std::shared_ptr<const engine::Sprite>> rewardSps;

    const char* TypeName() const override { return "ReturnRewardPopup"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnRegister() override;
    void InitView() override;
    void OnClaimClick();

    static constexpr int kPackages = 4;
    static RewardTable Package(int index);
    // The saved package index; one past the table reads as a new record's, with a warning.
    static int PackageIndex();

private:
    bool claimed_ = false;
};
