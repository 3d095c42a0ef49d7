/*
 * Lets the player pay a price with coins topped up by diamonds, or take an advertisement's reward
 * instead. SetTarget stores the price and both actions and shows the split that SplitPrice works
 * out from the wallet. OnUpgradeClick works the split out afresh, deducts it and runs the upgrade
 * action, while the ad path goes from OnAdClick through onCompleteCallBack to OnAdComplete. Both
 * paths share done_, so one popup pays out at most once.
 */
#include "ui/popups/LessCoinsPopup.h"

#include <algorithm>
#include <string>

#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameContext.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

namespace tw = engine::tween;

namespace {

void SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, 1};
}

engine::RectTransform* Rt(engine::Button* b) {
    return b ? b->rectTransform() : nullptr;
}

}  // namespace

// Covers as much as possible with coins and rounds the remaining gap up to whole diamonds. Price
// 130 with 75 coins and 4 diamonds: the gap is 55, need is (55 + 19) / 20 = 3, and the split is
// 130 - 60 = 70 coins and 3 diamonds.
std::optional<LessCoinsPopup::Split> LessCoinsPopup::SplitPrice(int price, int coins, int diamonds) {
    if (price <= 0 || coins < 0 || diamonds < 0) return std::nullopt;
    // In 64 bits: a hostile record's counts near the int limit must not wrap.
    const int64_t p = price, c = coins, d = diamonds;
    // Passing this check also guarantees need <= d, so the casts back to int below cannot
    // overflow.
    if (p > c + kCoinsPerDiamond * d) return std::nullopt;
    const int64_t gap = std::max<int64_t>(0, p - c);
    const int64_t need = (gap + kCoinsPerDiamond - 1) / kCoinsPerDiamond;
    // The clamp matters when the last diamond overshoots: price 10 with no coins takes 1 diamond
    // and 0 coins, not -10.
    return Split{static_cast<int>(std::max<int64_t>(0, p - kCoinsPerDiamond * need)), static_cast<int>(need)};
}

void LessCoinsPopup::SetTarget(int price, std::function<void()> upgrade,
                               std::function<void()> advertisement) {
    onUpgradeHandle = std::move(upgrade);
    onOneoffHandle = std::move(advertisement);
    price_ = price;
    const GameContext game = GameContext::Current();
    int coins = 0, diamonds = 0;
    if (game.HasGame()) {
        coins = game.save->AccountData.GetCoins(game.values->SelectMap);
        diamonds = game.save->AccountData.diamonds;
    }
    // SplitPrice also accepts a wallet whose coins suffice alone, so the shortfall has to be
    // tested here.
    const auto split = game.HasGame() && coins < price ? SplitPrice(price, coins, diamonds) : std::nullopt;
    valid_ = split.has_value();
    if (!valid_) {
        engine::Log::Error("LessCoinPopup: price " + std::to_string(price) + " is not a shortfall of " +
                           std::to_string(coins) + " coins and " + std::to_string(diamonds) +
                           " diamonds can cover; nothing will be paid");
    }
    coinCount = split ? split->coins : 0;
    diamondCount = split ? split->diamonds : 0;
    if (text_LessCoins)
        text_LessCoins->text =
            "<color=#E51422>" + std::to_string(coins) + "</color>/" + std::to_string(price);
    if (text_Coins) text_Coins->text = std::to_string(coinCount);
    if (text_Diamonds) text_Diamonds->text = std::to_string(diamondCount);
}

void LessCoinsPopup::OnRegister() {
    if (engine::Button* b = btn_Upgrade.Get()) b->onClick.AddListener([this] { OnUpgradeClick(); });
    if (engine::Button* b = btn_Ad.Get()) b->onClick.AddListener([this] { OnAdClick(); });
}

void LessCoinsPopup::InitView() {
    PopupBase::InitView();
    // Both buttons start at zero size; Upgrade pops up after 0.2 s and Ad 0.1 s later.
    SetScale(Rt(btn_Upgrade.Get()), 0);
    SetScale(Rt(btn_Ad.Get()), 0);
    tw::DelayedCall(this, 0.2f, [this] {
        ShowButtonAnim(Rt(btn_Upgrade.Get()));
        tw::DelayedCall(this, 0.1f, [this] { ShowButtonAnim(Rt(btn_Ad.Get())); });
    });
}

void LessCoinsPopup::ShowButtonAnim(engine::RectTransform* button) {
    if (!button) return;
    SetScale(button, 0);
    Util::PopupButton(button, 0);
}

void LessCoinsPopup::OnUpgradeClick() {
    if (done_ || IsClosing()) return;
    // Set before anything is paid, so neither a second click nor a late ad completion can act
    // again.
    done_ = true;
    const GameContext game = GameContext::Current();
    // The wallet may have changed since the popup opened (a purchase, an event): pay what it holds
    // now, never more than it holds.
    std::optional<Split> split;
    if (valid_ && game.HasGame()) {
        AccountData& account = game.save->AccountData;
        split = SplitPrice(price_, account.GetCoins(game.values->SelectMap), account.diamonds);
    }
    // An empty split also covers a SetTarget that was rejected, because valid_ is then false.
    if (!split) {
        engine::Log::Error("LessCoinPopup: the wallet no longer covers " + std::to_string(price_) +
                           "; nothing paid");
        engine::Destroy(gameObject());
        return;
    }
    coinCount = split->coins;
    diamondCount = split->diamonds;
    AccountData& account = game.save->AccountData;
    const int map = game.values->SelectMap;
    // The wallet is reduced before the action runs, so a save made by the action includes the
    // payment.
    account.SetCoinsValue(map, account.GetCoins(map) - coinCount);
    account.diamonds -= diamondCount;
    // The action may open another popup or tear down the page; keep our copy alive through it.
    if (auto upgrade = onUpgradeHandle) upgrade();
    engine::Destroy(gameObject());
}

// Leaves done_ unset, so an advertisement closed without a reward keeps both buttons usable.
void LessCoinsPopup::OnAdClick() {
    if (done_ || IsClosing()) return;
    engine::GameObject* parent = gameObject()->parent();
    AdLoading::ShowRewarded(static_cast<iCabkll*>(this), parent);
}

void LessCoinsPopup::onCloseCallBack() {
    AdLoading::Close();
}

void LessCoinsPopup::onCompleteCallBack() {
    tw::DelayedCall(this, 0.01f, [this] { OnAdComplete(); });
}

void LessCoinsPopup::OnAdComplete() {
    // An upgrade paid during the 0.01 s delay has set done_, and the advertisement then grants
    // nothing.
    if (done_) return;
    done_ = true;
    AdLoading::Close();
    if (auto grant = onOneoffHandle) grant();
    engine::Destroy(gameObject(), 0.01f);
}
