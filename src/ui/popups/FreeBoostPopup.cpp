/*
 * Presents one boost and hands out its gift once. InfoOf is the table behind the rest: it supplies
 * the title, description and reward type, and a boost outside it gets neither texts nor gift.
 * SetBoostType has to run before Get is clicked, or the gift is for the default type. The click
 * opens the reward popup, whose claim callback refreshes the count, closes this popup and
 * schedules onComplete.
 */
#include "ui/popups/FreeBoostPopup.h"

#include <string>

#include "MyFramework/LocalText.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameContext.h"
#include "state/SaveManager.h"
#include "ui/popups/RewardPopup.h"

namespace {

// A text that follows the language: through its LocalText when the template gave it one.
void SetKey(engine::Text* text, const char* key) {
    if (!text) return;
    LocalText* local = text->gameObject()->GetComponent<LocalText>();
    if (!local) local = text->gameObject()->AddComponent<LocalText>();
    local->SetKey(key);
}

}  // namespace

std::optional<FreeBoostPopup::Info> FreeBoostPopup::InfoOf(BoostType type) {
    switch (type) {
        case BoostType::UltraCooker:
            return Info{"Ultra Cooker", "Keep food from burning!", RewardType::UltraCooker};
        case BoostType::InstantCook:
            return Info{"Instant Cook", "Instantly cook!", RewardType::InstantCook};
        case BoostType::DoublePrice:
            return Info{"Double Price", "Double the coins you earn!", RewardType::DoublePrice};
        case BoostType::ComboTwist:
            return Info{"Combo Twister", "Give you more time to create combos!", RewardType::ComboTwister};
        case BoostType::AutoFeed:
            return Info{"Cook Helper", "Serve dishes to customers automatically", RewardType::AutoFeed};
        default:
            return std::nullopt;
    }
}

// Gives 0 as well when there is no save or no boost data. The cutoff works only while AutoFeed has
// the highest enum value of the five gift boosts.
int FreeBoostPopup::OwnedCount(BoostType type) {
    const GameContext game = GameContext::Current();
    if (!game.save || !game.save->AccountData.boostData) return 0;
    // The five boosts of the free gift; any other kind shows nothing owned.
    if (static_cast<int>(type) > static_cast<int>(BoostType::AutoFeed)) return 0;
    return game.save->AccountData.boostData->Count(type);
}

void FreeBoostPopup::SetBoostType(BoostType type) {
    _type = type;
    const auto info = InfoOf(type);
    if (info) SetKey(text_Title.Get(), info->title);
    const auto index = static_cast<size_t>(type);
    // A negative enum value turns into a huge index, so the one size check covers both ends.
    // Without a sprite for the type the icon keeps the one it has.
    if (engine::Image* icon = rewardIcon.Get(); icon && index < icons.size() && icons[index])
        icon->sprite = icons[index];
    RefreshCount();
}

void FreeBoostPopup::RefreshCount() {
    const auto info = InfoOf(_type);
    if (!info) return;
    SetKey(text_Produce.Get(), info->description);
    if (text_Count) text_Count->text = std::to_string(OwnedCount(_type));
}

void FreeBoostPopup::OnRegister() {
    if (engine::Button* b = btn_Get.Get()) b->onClick.AddListener([this] { OnGetClick(); });
}

void FreeBoostPopup::InitView() {
    engine::RectTransform* get = btn_Get ? btn_Get->rectTransform() : nullptr;
    if (get) get->localScale = {0, 0, 1};
    PopupBase::InitView();
    ShowButton(get, 0.3f);
}

void FreeBoostPopup::OnGetClick() {
    if (taken_ || IsClosing()) return;
    // Set before the reward popup opens, so a second click while that is up cannot grant another
    // gift.
    taken_ = true;
    RewardTable gift;
    // A type outside the table leaves the gift empty, and the reward popup still opens.
    if (const auto info = InfoOf(_type)) gift.Set(info->gift, kGift);
    engine::Ref<FreeBoostPopup> self = this;
    RewardPopup::ShowReward(gameObject()->parent())
        ->SetReward(gift)
        ->CanShowRewardAnim(false)
        ->OnClaimComplete([self] {
            FreeBoostPopup* p = self.Get();
            // If this popup is gone before the claim, onComplete does not run either.
            if (!p) return;
            // Copied out first, since closing leads to the popup's destruction and the callback
            // has to outlive it.
            auto done = p->onComplete;
            p->RefreshCount();
            p->OnCloseClick();  // destroys the popup 0.3 s from now
            if (done) RunOnHost(kCompleteDelay, std::move(done));
        });
}
