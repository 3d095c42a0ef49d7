/*
 * Runs the pause screen of a level: the player can continue, switch on more boosts, change the
 * discard mode or leave. InitView fills the boost cells and opens the popup; OnContinueClick pays
 * for the chosen boosts through CheckAddBoosts, closes and then resumes the game. OnBackClick
 * picks one of three ways out, one of which only hides the popup so that ShowView can bring it
 * back. Once continuing_ is set, the buttons and ShowView do nothing more.
 */
#include "ui/popups/PausePopup.h"

#include <string>

#include "MyFramework/LocalText.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SDKApiToolClass.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/MenuCalls.h"
#include "ui/popups/BoostRoulette.h"

namespace tw = engine::tween;

namespace {

// First level at which the cake cell is open; at 34 it is still locked.
constexpr int kCakeLevel = 35;

// Adds the group when the object has none, so the panel can be faded whether or not its template
// includes one.
engine::CanvasGroup* GroupOf(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* g = go->GetComponent<engine::CanvasGroup>();
    return g ? g : go->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void PausePopup::InitAdapt() {
    PopupBase::InitAdapt();
    // The panel gets the same scale that multiplies its slide offsets, so its size and its travel
    // stay in proportion.
    if (engine::GameObject* panel = discardMode.Get()) panel->rectTransform()->localScale = {scale, scale, 1};
}

void PausePopup::OnRegister() {
    engine::Ref<PausePopup> self = this;
    // Each listener holds a Ref and tests it at click time, so a click that arrives after the
    // popup is gone does nothing.
    auto bind = [self](engine::Button* b, void (PausePopup::*m)()) {
        if (b)
            b->onClick.AddListener([self, m] {
                if (self) (self.Get()->*m)();
            });
    };
    bind(btn_Back.Get(), &PausePopup::OnBackClick);
    bind(btn_Continue.Get(), &PausePopup::OnContinueClick);
    bind(btn_DiscardMode.Get(), &PausePopup::OnDiscardModeClick);
    subs_.Listen(EventType::ON_GET_REWARD, this, &PausePopup::OnGetReward);
    subs_.Listen(EventType::SHOW_HIDED_POPUP, this, &PausePopup::ShowView);
}

// Ends the event subscriptions made in OnRegister, so later rewards or popup returns do not reach
// a removed popup.
void PausePopup::OnRemove() {
    subs_.Clear();
}

void PausePopup::InitView() {
    auto& gm = GameManager::Instance();
    if (engine::Text* t = text_Level.Get())
        if (GameLogic* logic = gm.GameLogic()) {
            const std::string number = std::to_string(logic->CurrentLevel() + 1);
            const std::string tier = std::to_string(logic->Index.partIndex + 1);
            // A title without LocalText gets plain English instead: indices 4 and 0 give "Level
            // 5-1".
            if (auto* local = t->gameObject()->GetComponent<LocalText>())
                local->SetKey("level_title", number, tier);
            else
                t->text = "Level " + number + "-" + tier;
        }
    for (engine::Button* b : {btn_Back.Get(), btn_Continue.Get()})
        if (b) b->rectTransform()->localScale = {0, 0, 1};
    if (engine::Button* b = btn_DiscardMode.Get())
        if (engine::GameObject* icon = b->gameObject()->Find("Icon"))
            if (auto* image = icon->GetComponent<engine::Image>()) {
                // Without a save the count falls back to 2. Exactly 2 shows drop2, and every other
                // value shows drop3.
                const int taps = gm.HasSaveManager() ? gm.SaveManager().SettingData.dropClickCount : 2;
                image->sprite = taps == 2 ? drop2 : drop3;
            }
    PlaceDiscardPanel();
    InitBoost();
    PopupBase::InitView();
    SlideInDiscardPanel();
}

void PausePopup::PlaceDiscardPanel() {
    engine::GameObject* panel = discardMode.Get();
    if (!panel) return;
    // The panel's tweens use its transform as their target, so this stops a slide still running
    // from an earlier showing before the panel is put back.
    tw::Kill(panel->rectTransform());
    panel->rectTransform()->anchoredPosition = {240 * scale, 0};
    GroupOf(panel)->alpha = 0;
}

// Runs as a chain: after 0.05 s the buttons grow, and only when Continue has finished does the
// panel fade in and slide. It overshoots to -218, returns to -196 and rests at -205, each times
// the scale. Without a Continue button the chain ends early and the panel stays transparent.
void PausePopup::SlideInDiscardPanel() {
    engine::Ref<PausePopup> self = this;
    tw::DelayedCall(this, 0.05f, [self] {
        if (!self) return;
        if (self->btn_Back) self->ScaleButton(self->btn_Back->rectTransform());
        if (!self->btn_Continue) return;
        self->ScaleButton(self->btn_Continue->rectTransform(), [self] {
            engine::GameObject* panel = self ? self->discardMode.Get() : nullptr;
            // Continue may be clicked while it is still growing. The panel's exit is then already
            // running, and a slide started here would pull it back.
            if (!panel || self->continuing_) return;
            engine::RectTransform* rt = panel->rectTransform();
            const float s = self->scale;
            tw::DOFade(GroupOf(panel), 1, 0.3f).SetEase(tw::Ease::Linear).SetDelay(0.1f).SetTarget(rt);
            tw::Sequence()
                .Append(tw::DOAnchorPosY(rt, -218 * s, 0.4f).SetEase(tw::Ease::InSine))
                .Append(tw::DOAnchorPosY(rt, -196 * s, 0.15f).SetEase(tw::Ease::OutSine))
                .Append(tw::DOAnchorPosY(rt, -205 * s, 0.08f).SetEase(tw::Ease::OutSine))
                .SetTarget(rt);
        });
    });
}

// A null button returns at once and onComplete is not called.
void PausePopup::ScaleButton(engine::RectTransform* button, std::function<void()> onComplete) {
    if (!button) return;
    button->localScale = {0, 0, 1};
    Util::PopButtonQuick(button, 0, std::move(onComplete));
}

// Fill has to come first, since the loop then marks the cells of boosts already running in this
// level and skips locked ones. A save without boost data counts as owning nothing.
void PausePopup::InitBoost() {
    auto& gm = GameManager::Instance();
    if (!gm.HasSaveManager() || !gm.HasGlobalValues()) return;
    const int level = GameContext::Current().ProgressLevel();
    const BoostData owned = gm.SaveManager().AccountData.boostData.value_or(BoostData{});
    const BoostInfo running = gm.GameLogic() ? gm.GameLogic()->BoostInfo : BoostInfo{};
    BoostCells::Fill(_boostItems, level, owned);
    for (const BoostCellRule& r : BoostCells::Rules()) {
        BoostItem* cell = BoostCells::Cell(_boostItems, r);
        if (cell && !cell->isLocked() && running.*r.flag) cell->SetSelected();
    }
    // Below level 35 the cell is locked whatever is owned. From 35 on it is hidden once at least
    // one magicLollipopCount is owned, and otherwise shown with a count of 0.
    if (BoostItem* cake = cakeItem.Get()) {
        if (level < kCakeLevel) {
            cake->SetLocked();
        } else if (owned.magicLollipopCount >= 1) {
            cake->gameObject()->SetActive(false);
        } else {
            cake->gameObject()->SetActive(true);
            cake->SetCount(0);
        }
    }
}

void PausePopup::OnGetReward(RewardTable rewards, bool /*showAnim*/) {
    auto& gm = GameManager::Instance();
    if (!gm.HasSaveManager()) return;
    // Follows the rule of InitBoost, which from the cake's level on shows the cell only while none
    // is owned.
    for (const auto& entry : rewards)
        if (entry.first == RewardType::Cake)
            if (BoostItem* cake = cakeItem.Get()) cake->gameObject()->SetActive(false);
    BoostCells::CountUp(_boostItems, rewards, gm.SaveManager().AccountData.boostData.value_or(BoostData{}));
}

// Deactivates the object without destroying it, so the same popup can return with its cells as
// they were.
void PausePopup::HideSelf() {
    gameObject()->SetActive(false);
}

void PausePopup::ShowView() {
    // Another popup's return must not replay a shown popup's opening.
    if (continuing_ || gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    PlaceDiscardPanel();
    // Calls the base version directly: this class's InitView would refill the boost cells through
    // InitBoost.
    PopupBase::InitView();
    SlideInDiscardPanel();
}

// Spends one of each boost the player switched on and reports whether there were any. A boost that
// is on, not yet running and owned 3 times drops to 2 and starts running.
bool PausePopup::CheckAddBoosts() {
    auto& gm = GameManager::Instance();
    GameLogic* logic = gm.GameLogic();
    if (!logic || !gm.HasSaveManager()) return false;
    SaveManager& save = gm.SaveManager();
    if (!save.AccountData.boostData) save.AccountData.boostData.emplace();
    BoostData& owned = *save.AccountData.boostData;
    const int level = logic->CurrentLevel() + 1;
    const int tier = logic->Index.partIndex + 1;
    // Holds only the boosts started by this call, while logic->BoostInfo also keeps those that ran
    // before.
    BoostInfo added;
    bool any = false;
    for (const BoostCellRule& r : BoostCells::Rules()) {
        const BoostItem* cell = BoostCells::Cell(_boostItems, r);
        int32_t& count = owned.*r.count;
        // InitBoost selects the cells of running boosts, so without the first test they would be
        // paid for a second time.
        if (logic->BoostInfo.*r.flag || !cell || !cell->IsOn() || count <= 0) continue;
        logic->BoostInfo.*r.flag = true;
        count -= 1;
        SDKApiToolClass::getInstance().UMUseBoost(r.type, level, tier);
        gm.CountBoostTask(r.type);
        added.*r.flag = true;
        any = true;
    }
    // The save and the event happen even when nothing was added; listeners then receive a
    // BoostInfo with no flag set by this call.
    save.SaveGameData();
    EventMgr::TriggerEvent(EventType::ADD_BOOSTS, added);
    return any;
}

void PausePopup::OnContinueClick() {
    if (continuing_ || IsClosing()) return;
    // Set before CheckAddBoosts, so a second click cannot spend boosts again while the popup
    // closes.
    continuing_ = true;
    if (mask) mask->SetActive(true);
    if (engine::GameObject* panel = discardMode.Get()) {
        engine::RectTransform* rt = panel->rectTransform();
        // The opening slide may still be moving the panel and has to stop before the exit tweens
        // take over.
        tw::Kill(rt);
        tw::DOFade(GroupOf(panel), 0, 0.2f).SetEase(tw::Ease::Linear).SetTarget(rt);
        tw::Sequence()
            .Append(tw::DOAnchorPosY(rt, -218 * scale, 0.15f).SetEase(tw::Ease::OutSine))
            .Append(tw::DOAnchorPosY(rt, 240 * scale, 0.5f))
            .SetTarget(rt);
    }
    // The cells are read before closing begins, and the result selects which delay constant the
    // resume gets.
    const bool added = CheckAddBoosts();
    PopupBase::OnCloseClick();
    // The popup is gone before the level resumes; the host outlives it.
    RunOnHost(added ? kResumeAfterBoosts : kResumePlain,
              [] { EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false); });
}

void PausePopup::OnDiscardModeClick() {
    if (continuing_) return;
    if (!ReplaceWith("DropModePopup")) engine::Log::Warning("DropModePopup is missing");
}

// A streak at count 0 is not treated as running, so leaving then needs no StreakCutPopup.
bool PausePopup::IsStreakRunning() {
    auto& gm = GameManager::Instance();
    if (!gm.HasSaveManager()) return false;
    auto& streak = gm.SaveManager().GiftData.streakChallengeData;
    return streak && !streak->IsTimeOver() && !streak->isRewarded && streak->currentCount > 0;
}

// Needs no popup instance, which lets the quit action of StreakCutPopup call it without holding on
// to this one.
void PausePopup::LeaveToMain(bool interstitial) {
    auto& gm = GameManager::Instance();
    // Leaving counts as giving the tier up: the loss kept for the replay offer goes too.
    if (gm.HasGlobalValues()) gm.GlobalValues().LoseGameData.reset();
    if (interstitial) SDKApiToolClass::getInstance().showInterstitial();
    gm.LoadSceneWithProgress("Main");
}

void PausePopup::OnBackClick() {
    if (continuing_) return;
    auto& gm = GameManager::Instance();
    // This test comes first, so with EnterUseEnergy set ExitPopup opens even during a streak.
    if (gm.HasSaveManager() && gm.SaveManager().EnterUseEnergy) {
        if (!ReplaceWith("ExitPopup")) engine::Log::Warning("ExitPopup is missing");
        return;
    }
    if (IsStreakRunning()) {
        engine::GameObject* cut = Util::CreatePopup("StreakCutPopup", gameObject()->parent());
        if (!cut) {
            engine::Log::Warning("StreakCutPopup is missing: the level is not left");
            return;  // this popup stays shown
        }
        engine::Ref<PausePopup> self = this;
        // When the streak popup completes, this one is shown again, provided it still exists.
        if (auto* base = cut->GetComponent<PopupBase>())
            base->onComplete = [self] {
                if (self) self->ShowView();
            };
        CallPopupMethod(cut, "SetOnQuit", std::function<void()>([] { LeaveToMain(true); }));
        // Hidden only after StreakCutPopup has been created; hiding earlier would leave the player
        // with no popup if the template were missing.
        HideSelf();
        return;
    }
    LeaveToMain(true);
}
