#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "state/BoostType.h"
#include "state/config/RewardType.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

// A boost that has just become available, explained, with three of it as a gift.
//
// Opening it (template "FreeBoostPopup"):
//   engine::GameObject* go = Util::CreatePopup("FreeBoostPopup", parent);
//   if (auto* p = go ? go->GetComponent<FreeBoostPopup>() : nullptr) {
//       p->SetBoostType(BoostType::InstantCook);      // title, icon, description, owned count
//       p->SetComplete([] { /* the tutorial goes on */ });
//   }
// (SetBoostType is also callable by name: CallPopupMethod(go, "SetBoostType", type).)
// Get grants 3 through the reward popup (saved as that opens, never flown to the top bar); after
// its claim this popup shows the new count, closes, and `onComplete` runs 0.3 s after the claim on
// the persistent host, so it runs although the popup is gone by then. The close button, if the
// template has one, closes without a gift and without `onComplete`. Only the five boosts of the
// boost choice have a gift; any other type shows its icon and grants nothing.
class FreeBoostPopup final : public PopupBase {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    static constexpr int kGift = 3;
    static constexpr float kCompleteDelay = 0.3f;

    engine::Ref<engine::Button> btn_Get;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> text_Count;
    engine::Ref<engine::Text> text_Produce;
    std::vector<SpritePtr> icons;  // indexed by BoostType
    BoostType _type = BoostType::UltraCooker;

    const char* TypeName() const override { return "FreeBoostPopup"; }

    void SetBoostType(BoostType type);
    void RefreshCount();
    void OnGetClick();

    void OnRegister() override;
    void InitView() override;

    // The five boosts of the boost choice: their title and description keys and their gift.
    struct Info {
        const char* title;
        const char* description;
        RewardType gift;
    };
    static std::optional<Info> InfoOf(BoostType type);
    // The saved count of a boost of the table; 0 for others.
    static int OwnedCount(BoostType type);

private:
    bool taken_ = false;
};
