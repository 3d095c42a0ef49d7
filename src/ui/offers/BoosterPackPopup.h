#pragma once
#include <memory>
#include <string>

#include "engine/Object.h"
#include "state/BoostType.h"
#include "state/LoseType.h"
#include "state/config/RewardTable.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

// After a given-up second chance: 480 diamonds and six boosts of the second chance's kind, one
// of them spent at once so the level goes on. A key ("{level}-{tiers}") is never offered twice.
//   GameObject* go = Util::CreatePopup("BoosterPackPopup", parent);
//   Offers::Call(go, "SetLoseType", LoseType::MoreTime, reached);
//   Offers::Call(go, "SetLevelStr", std::string("7-1"));
class BoosterPackPopup final : public PopupBase {
public:
    static constexpr int kDiamonds = 480;
    static constexpr int kBoosts = 6;

    engine::Ref<engine::RectTransform> off;
    engine::Ref<engine::Image> boostIcon;
    std::shared_ptr<const engine::Sprite> moreTime, moreCustomer, extraChance;
    engine::Ref<engine::Button> btn_Buy;
    LoseType _type = LoseType::MoreTime;
    int count = 0;
    std::string key;

    const char* TypeName() const override { return "BoosterPackPopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void SetLoseType(LoseType type, int reached);
    void SetLevelStr(const std::string& levelKey) { key = levelKey; }
    void OnBuyClick();

    // What the pack holds for a kind of second chance: the grant and the boost spent at once.
    static RewardTable Pack(LoseType type);
    static BoostType BoostOf(LoseType type);
    // Spends the one boost and resumes the level (the claim of the pack's reward).
    static void Resume(LoseType type);

private:
    bool taken_ = false;
    void OpenLose();
};
