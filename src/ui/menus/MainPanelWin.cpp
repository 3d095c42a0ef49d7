// The map screen's win rewards: coins and experience fly from the restaurant's house to the header,
// the numbers count up, and the player levels up when the experience is enough.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/MainPanel.h"
#include "ui/menus/MapView.h"

namespace tw = engine::tween;

namespace {

constexpr int kCoinIcons = 10;
constexpr int kExpIcons = 8;
// Each icon starts 0.01 s after the one before, so the tenth coin leaves 0.09 s after the first.
constexpr float kIconStep = 0.01f;
constexpr float kFlightDelay = 0.2f;
// One icon's flight takes 0.3 + 0.5 + 0.6 = 1.4 s, so the numbers start to climb as the first icon
// lands.
constexpr float kCountUpDelay = 1.4f;

GameManager& Gm() {
    return GameManager::Instance();
}

}  // namespace

// 30 of 120 fills a quarter of the bar. A target of zero or less empties it instead of dividing by
// it.
void MainPanel::SetExpTexts(int exp, int need) {
    if (text_exp) text_exp->SetText(std::to_string(exp) + "/" + std::to_string(need));
    if (fill_Exp) fill_Exp->SetFillAmount(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0);
}

// WinGameData must be set before this is called, as it is dereferenced without a check. The
// account already includes the win, so the win is subtracted to get the numbers from before it:
// 130 experience with 50 just won starts the header at 80.
void MainPanel::ShowWaitingWin() {
    auto& values = Gm().GlobalValues();
    auto& account = Gm().SaveManager().AccountData;
    values.WinGameData->isShowReward = true;
    const int startExp = account.exp - values.WinGameData->exp;
    const int startCoins = account.GetCoins(values.SelectMap) - values.WinGameData->totalGetCoins;
    if (text_Level) text_Level->SetText(std::to_string(account.userLevel));
    SetExpTexts(startExp, Gm().GetTargetExp());
    if (text_Coins) text_Coins->SetText(std::to_string(startCoins));
    // The delayed calls and tweens hold a Ref and test it, because the panel can be destroyed
    // before they run.
    engine::Ref<MainPanel> self = this;
    tw::DelayedCall(this, kFlightDelay, [self, startCoins, startExp] {
        if (self) self->ShowWinReward1(startCoins, startExp);
    });
}

// Only the starting numbers are made up. The count still ends at the real account values, and
// enough experience runs the real level-up, which is saved.
void MainPanel::ShowWinAnimTest() {
    ShowWinReward1(0, 0);
}

// Clones the template beside the panel and runs two tweens on it from the same delay: a 0.3 s
// scatter, and a sequence that grows the icon, waits and jumps to the target. The scatter ends
// before the jump starts at 0.8 s, so they do not fight over the position. A null sprite keeps the
// template's own picture.
void MainPanel::FlyIcon(engine::Vector3 from, engine::Vector3 to,
                        std::shared_ptr<const engine::Sprite> sprite, float delay) {
    if (!rewardIcon) return;
    engine::GameObject* icon = engine::Instantiate(*rewardIcon, gameObject()->parent());
    if (!icon) return;
    if (sprite)
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(std::move(sprite));
    engine::RectTransform* rt = icon->rectTransform();
    // Keeps the icon invisible at the house until its delay has passed.
    rt->localScale = {0, 0, 0};
    rt->SetPosition(from);
    icon->SetActive(true);
    auto& random = engine::Runtime::Current().random();
    // The scatter reaches 108 canvas units to either side and 72 up or down.
    const float a = random.Range(-1.5f, 1.5f) * kWorldUnit;
    const float b = random.Range(-1.0f, 1.0f) * kWorldUnit;
    tw::DOMove(rt, {from.x + a, from.y + b, from.z}, 0.3f)
        .SetEase(tw::Ease::OutSine)
        .SetDelay(delay)
        .SetTarget(rt);
    engine::Ref<engine::GameObject> ref = icon;
    tw::Sequence()
        .Append(tw::DOScale(rt, scale, 0.3f).SetEase(tw::Ease::OutSine))
        .AppendInterval(0.5f)
        .Append(tw::DOJump(rt, to, -1.0f * kWorldUnit, 1, 0.6f).SetEase(tw::Ease::InSine))
        .AppendCallback([ref] {
            if (ref) engine::Destroy(ref.Get());
        })
        .SetDelay(delay)
        .SetTarget(rt);
}

void MainPanel::ShowWinReward1(int startCoins, int startExp) {
    auto& values = Gm().GlobalValues();
    if (rewardIcon) rewardIcon->SetActive(false);
    // Captured by value for the count-up, so it reads the coins of this map even if the selection
    // changes during the 1.4 s.
    const int map = values.SelectMap;
    MapView* view = mapView();
    if (view && !view->FindHouse(values.SelectRestaurant))
        engine::Log::Warning("map screen: no house " + std::to_string(values.SelectRestaurant) +
                             " on the map; the rewards fly from the origin");
    const engine::Vector3 from = view ? view->GetHousePos(values.SelectRestaurant) : engine::Vector3{0, 0, 0};
    const engine::Vector3 coinsTo = coinTarget ? coinTarget->position() : engine::Vector3{0, 0, 0};
    // Without an experience label these icons fly to the coin target instead.
    const engine::Vector3 expTo = text_exp ? text_exp->gameObject()->rectTransform()->position() : coinsTo;
    for (int k = 0; k < kCoinIcons; ++k) FlyIcon(from, coinsTo, nullptr, kIconStep * k);
    for (int k = 0; k < kExpIcons; ++k) FlyIcon(from, expTo, expSp, kIconStep * k);

    engine::Ref<MainPanel> self = this;
    tw::DelayedCall(this, kCountUpDelay, [self, startCoins, startExp, map] {
        if (!self) return;
        auto& account = Gm().SaveManager().AccountData;
        self->ShowNumAnim(self->text_Coins.Get(), startCoins, account.GetCoins(map), 0.3f, nullptr);
        const int need = Gm().GetTargetExp();
        // Below the target, the bar counts to the new value and the guide check follows. Otherwise
        // it fills to the target first and LevelUpOfWin takes over: with 80 before, 130 now and a
        // target of 100, it runs from 80 to 100, then from 0 to 30.
        if (account.exp < need) {
            tw::Float(static_cast<float>(startExp), static_cast<float>(account.exp), 0.5f,
                      [self, need](float v) {
                          if (self) self->SetExpTexts(static_cast<int>(v), need);
                      })
                .SetTarget(self.Get())
                .OnComplete([self] {
                    if (self) self->CheckGuide();
                });
            return;
        }
        // Marked as unclaimed before the level-up, whose save then stores these flags along with
        // the new level.
        account.isLevelUpRewarded = false;
        account.isShowedLevelUp = false;
        self->HideMask();
        tw::Float(static_cast<float>(startExp), static_cast<float>(need), 0.3f,
                  [self, need](float v) {
                      if (self) self->SetExpTexts(static_cast<int>(v), need);
                  })
            .SetTarget(self.Get())
            .OnComplete([self] {
                if (self) self->LevelUpOfWin();
            });
    });
}

void MainPanel::LevelUpOfWin() {
    auto& save = Gm().SaveManager();
    auto& account = save.AccountData;
    isShowLevelUp = true;
    // The old target has to come off before userLevel rises; the target is read again afterwards
    // for the new level's texts.
    account.exp -= Gm().GetTargetExp();
    account.userLevel += 1;
    save.SaveGameData();
    const int need = Gm().GetTargetExp();
    if (text_Level) text_Level->SetText(std::to_string(account.userLevel));
    if (text_exp) text_exp->SetText("0/" + std::to_string(need));
    engine::Ref<MainPanel> self = this;
    // The guide check waits for the claim. If the popup cannot open, it runs at once, before the
    // count below has started.
    OpenLevelUp([self] {
        if (self) self->CheckGuide();
    });
    tw::Float(0, static_cast<float>(account.exp), 0.2f, [self, need](float v) {
        if (self) self->SetExpTexts(static_cast<int>(v), need);
    }).SetTarget(this);
}

void MainPanel::OpenLevelUp(std::function<void()> onClaimComplete) {
    // The hook gets a copy, so the callback is still usable here if it returns false. A hook that
    // returns false must not have called it, or it would run twice.
    if (openLevelUp && openLevelUp(gameObject()->parent(), onClaimComplete)) return;
    // Without the popup the reward cannot be claimed: go on rather than leave the screen waiting.
    engine::Log::Warning("map screen: the level-up popup is not available");
    if (onClaimComplete) onClaimComplete();
}

// Has three outcomes. Below the target with the last reward claimed, it goes straight on; below it
// with the reward unclaimed, it opens the popup again without raising the level; at or above the
// target, it raises one level and opens the popup. In the last two the continuation waits for the
// claim.
void MainPanel::CheckExp(std::function<void()> continuation) {
    auto& save = Gm().SaveManager();
    auto& account = save.AccountData;
    const int need = Gm().GetTargetExp();
    if (account.exp < need) {
        SetExpTexts(account.exp, need);
        if (account.isLevelUpRewarded) {
            if (continuation) continuation();
            return;
        }
        HideMask();
        OpenLevelUp(std::move(continuation));
        return;
    }
    account.exp -= need;
    account.userLevel += 1;
    // The claim sets it again; saved as claimed, quitting before the claim would lose the reward.
    account.isLevelUpRewarded = false;
    save.SaveGameData();
    if (text_Level) text_Level->SetText(std::to_string(account.userLevel));
    // The target is read again because the level has just gone up.
    SetExpTexts(account.exp, Gm().GetTargetExp());
    OpenLevelUp(std::move(continuation));
}
