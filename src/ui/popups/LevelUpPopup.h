#pragma once
#include <functional>

#include "engine/Object.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

// Celebrates a new player level and pays its 5 diamonds. The map screen opens it (through
// MainPanel::openLevelUp, which Open serves) after raising the level, or again while an earlier
// level-up is unclaimed. The first showing counts up from the old level; the claim grants through
// the reward popup and runs `onClaimComplete` once that popup's claim has finished.
class LevelUpPopup final : public PopupBase {
public:
    static constexpr int kDiamonds = 5;
    static constexpr float kButtonY = -173;
    static constexpr float kClaimXWithShare = 165;

    engine::Ref<engine::SkeletonGraphic> flyerAnim;
    engine::Ref<engine::Button> btn_Share;
    engine::Ref<engine::Button> btn_Claim;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::ParticleSystem> firework;
    engine::Ref<engine::RectTransform> rotate;
    engine::Ref<engine::RectTransform> gril;
    std::function<void()> onClaimComplete;

    const char* TypeName() const override { return "LevelUpPopup"; }

    // Creates "LevelUpPopup" under parent with the action to run after the claim; false when the
    // template is missing.
    static bool Open(engine::GameObject* parent, std::function<void()> onClaimComplete);

    void OnRegister() override;
    void InitView() override;
    void OnClaimClick();
    void OnShareClick() {}

private:
    bool claimed_ = false;
};
