#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "state/config/RewardTable.h"
#include "state/save/RecordClock.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine
struct SurpriseGoldData;

// The shop over the map screen (a panel, not a popup): the bundle tab with the diamond offers,
// the boost packs and the three bars, and the boost tab. Every offer grants when taken; the shop
// hides while the reward or a popup it opened is up, and comes back through ShowView.
class ShopPanel final : public engine::Component {
public:
    // The offers in the order of their buttons' argument.
    enum class Offer {
        Diamonds50,
        Diamonds320,
        Diamonds680,
        Diamonds1800,
        Diamonds3800,
        Diamonds7800,
        RemoveAds,
        IceCokePack,
        FrenchFriesPack,
        SweetSundaePack,
        JuicySteakPack,
    };
    static constexpr int kOffers = 11;
    static constexpr RecordDuration kSurpriseWait = RecordClock::Hours(10);

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Toggle> tog_Select;
    engine::Ref<engine::GameObject> icon_Bundle, icon_Boosts;
    engine::Ref<engine::GameObject> bundle, boosts;
    engine::Ref<engine::GameObject> bundleView;
    engine::Ref<engine::GameObject> bundleScroll;
    engine::Ref<engine::GameObject> boostsView;
    std::vector<engine::Ref<engine::RectTransform>> bundleAnimItems;
    std::vector<engine::Ref<engine::RectTransform>> bundleScrollAnimItems;
    engine::Ref<engine::GameObject> freeDiamondBar, removeadBar, surpriseGoldBar;
    bool isBundleView = true;
    float scale = 1;
    std::function<void()> onComplete;

    const char* TypeName() const override { return "ShopPanel"; }

    void SetComplete(std::function<void()> action) { onComplete = std::move(action); }
    void ShowView();
    void OnTogSelectValueChanged(bool on);
    void ShowBundle(bool on);
    void OnMoreClick();
    void OnFreeDiamondClick();
    void OnSurpriseGoldClick();
    void OnLessDiamond();
    void OnCloseClick();
    void OnOfferClick(int offer);
    void InitSup(const SurpriseGoldData& data);

    // What each offer grants, in the order granted.
    static RewardTable Grants(Offer offer);
    // The countdown text of a time left: whole hours (not capped at 24), minutes, seconds.
    static std::string FormatCountdown(int64_t seconds);
    // Width of the scrolling list's content.
    static float ContentWidth(bool surpriseGold, int progressLevel, bool adsRemoved);

    // Opens the shop under parent; null (and logged) when its template is missing.
    static ShopPanel* Open(engine::GameObject* parent, std::function<void()> onComplete = nullptr);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    engine::Coroutine SupTimer(engine::DateTime start, RecordDuration total, engine::Ref<engine::Text> timer);
    void ShowClaim(engine::Text* timer);
    void PopIn(const std::vector<engine::Ref<engine::RectTransform>>& items);
    void Hide();
    void OpenFromShop(const std::string& name);
    engine::GameObject* SurpriseChild(const char* path) const;

    engine::CoroutineHandle supTimer_;
};
