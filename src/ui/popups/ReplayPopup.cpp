/*
 * Gives the player another go at the lost tier, with or without a boost drawn after an
 * advertisement, or takes them back to the map. InitView fills the labels from the level context
 * and starts the timed window once the Replay button has popped in; Update counts it down and
 * TimeOver switches the button to its plain look. A tap runs through OnReplayClick, which checks
 * energy first and then the window, and both routes end in ReEnter. leaving_ and
 * isPlayingBoostAnim are the shared guards: while either is set, taps on Replay and requests to
 * show the popup again are ignored.
 */
#include "ui/popups/ReplayPopup.h"

#include <cmath>
#include <string>

#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/popups/BoostRoulette.h"

namespace tw = engine::tween;

namespace {

void SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, 1};
}

engine::RectTransform* Rt(engine::Component* c) {
    return c ? c->gameObject()->rectTransform() : nullptr;
}

engine::GameObject* Child(engine::Component* c, const char* name) {
    return c ? c->gameObject()->Find(name) : nullptr;
}

// Keeps the sprite already on the image when no icon loads for the name, so a missing picture
// doesn't blank the cell.
void SetIcon(engine::Image* img, const char* name) {
    if (!img) return;
    if (auto s = Util::LoadRewardIcon(name)) img->SetSprite(s);
}

// The table keeps a line break as the two characters "\n".
std::string Lines(std::string s) {
    // Each search resumes at the spot just replaced. The new line break can't match the
    // two-character pattern, so the loop moves forward and ends once no pair is left.
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at)) s.replace(at, 2, "\n");
    return s;
}

// Line breaks are turned into real ones before formatting, so the pattern is final when the number
// goes in as its sole argument.
std::string CountdownText(int seconds) {
    const std::string n = std::to_string(seconds);
    return LocalText::Format(Lines(LocalizationMgr::Instance().GetValue("replay_countdown")), &n, 1);
}

// With a null rect, done is dropped as well, so a caller must not count on the callback for a
// button that may be absent.
void ButtonAnim(engine::RectTransform* rt, std::function<void()> done = nullptr) {
    if (!rt) return;
    Util::PopButtonQuick(rt, 0, std::move(done));
}

}  // namespace

void ReplayPopup::OnRegister() {
    // A first start time, so Elapsed has a sensible base while the popup opens; InitView sets it
    // again when the buttons become usable.
    startTimeUs_ = engine::Time::unscaledTimeMicros();
    if (engine::Button* b = btn_Replay.Get()) b->onClick.AddListener([this] { OnReplayClick(); });
    if (engine::Button* b = btn_Upgrade.Get()) b->onClick.AddListener([this] { OnUpgradeClick(); });
    subs_.Listen(EventType::ON_GET_REWARD, this, &ReplayPopup::OnGetReward);
    subs_.Listen(EventType::SHOW_HIDED_POPUP, this, &ReplayPopup::ShowView);
}

// Ends both subscriptions made in OnRegister, so later reward or show events no longer reach a
// removed popup.
void ReplayPopup::OnRemove() {
    subs_.Clear();
}

// The difference is taken in whole microseconds and only then turned into seconds: 2500000 gives
// 2.5. The clock is unscaled, so slowing or stopping game time doesn't stretch the window.
double ReplayPopup::Elapsed() const {
    return static_cast<double>(engine::Time::unscaledTimeMicros() - startTimeUs_) / 1e6;
}

void ReplayPopup::InitView() {
    if (engine::SkeletonGraphic* drum = boostAnim.Get()) drum->SetAnimation(0, "change1", true);
    GameManager& gm = GameManager::Instance();
    GameLogic* logic = gm.GameLogic();
    if (logic) {
        if (engine::Text* t = text_Title.Get()) {
            auto* local = t->gameObject()->GetComponent<LocalText>();
            if (!local) local = t->gameObject()->AddComponent<LocalText>();
            // Level and part are counted from zero inside and from one on screen: level 4, part 0
            // is shown with 5 and 1.
            local->SetKey("level_title", std::to_string(logic->CurrentLevel() + 1),
                          std::to_string(logic->Index.partIndex + 1));
        }
        if (logic->LevelConfig) {
            const LevelPart& tier = *logic->LevelConfig;
            const LevelTarget& goal = tier.winTarget;
            // The first goal above zero wins, in the order coin, dish, like. The amount below must
            // use the same order: with coin 0, dishCount 12 and likesCount 5 the popup shows the
            // dish icon and 12. With none set, icon and text stay as they are.
            const char* icon = goal.coin > 0         ? "Coin"
                               : goal.dishCount > 0  ? "Dish"
                               : goal.likesCount > 0 ? "Like"
                                                     : nullptr;
            if (icon) {
                SetIcon(icon_Target.Get(), icon);
                const int amount = goal.coin > 0        ? goal.coin
                                   : goal.dishCount > 0 ? goal.dishCount
                                                        : goal.likesCount;
                if (engine::Text* t = text_Target.Get()) t->text = std::to_string(amount);
            }
            // A customer count takes precedence over a time limit, so a tier that has both shows
            // the customer icon.
            if (tier.customerCount > 0)
                SetIcon(icon_Server.Get(), "Customer");
            else if (goal.timeLimit > 0)
                SetIcon(icon_Server.Get(), "Time");
            const char* limit = goal.discardCount > 0      ? "Discard"
                                : goal.leaveCount > 0      ? "Leave"
                                : goal.overCookedCount > 0 ? "Overcook"
                                                           : nullptr;
            if (engine::Image* l = icon_Limit.Get()) {
                l->gameObject()->SetActive(limit != nullptr);
                // The limit's box goes with its icon.
                engine::GameObject* box = l->gameObject()->parent();
                // The box is switched off just when it isn't the popup's own bar; if the icon sat
                // directly on the bar, hiding its parent would hide the whole panel.
                if (box && bar && box != bar->gameObject()) box->SetActive(limit != nullptr);
                if (limit) SetIcon(l, limit);
            }
        }
    }
    InitBoosts();
    if (engine::GameObject* plain = Child(btn_Replay.Get(), "Text_Replay")) plain->SetActive(false);
    if (engine::GameObject* count = Child(btn_Replay.Get(), "Text"))
        replayTxt = count->GetComponent<engine::Text>();
    // Matches what Update shows for most of the first second: after 0.5 s, 4 - 0.5 = 3.5 is cut to
    // 3.
    if (engine::Text* t = replayTxt.Get()) t->text = CountdownText(3);
    PopupBase::InitView();
    ShowButtons();
    // The window starts when the buttons become usable.
    engine::Ref<ReplayPopup> self = this;
    tw::DelayedCall(this, 0.3f, [self] {
        ReplayPopup* p = self.Get();
        if (!p) return;
        ButtonAnim(Rt(p->btn_Upgrade.Get()));
        // Both buttons are enabled by the Replay button's callback, so Upgrade also waits until
        // that animation is done. The start time is reset first, giving the player the full window
        // from the first possible tap.
        ButtonAnim(Rt(p->btn_Replay.Get()), [self] {
            ReplayPopup* r = self.Get();
            if (!r) return;
            r->startTimeUs_ = engine::Time::unscaledTimeMicros();
            r->EnableButtons();
        });
    });
}

void ReplayPopup::EnableButtons() {
    for (engine::Button* b : {btn_Replay.Get(), btn_Upgrade.Get()})
        if (b) b->SetEnabled(true);
}

// Shrinks the buttons to nothing and disables them, ready for the pop animation; EnableButtons is
// the counterpart that must follow, or they stay dead.
void ReplayPopup::ShowButtons() {
    for (engine::Button* b : {btn_Replay.Get(), btn_Upgrade.Get()}) {
        if (!b) continue;
        SetScale(b->rectTransform(), 0);
        b->SetEnabled(false);
    }
}

void ReplayPopup::InitBoosts() {
    GameManager& gm = GameManager::Instance();
    if (!gm.HasSaveManager() || !gm.HasGlobalValues()) return;
    auto& owned = gm.SaveManager().AccountData.boostData;
    // An account without boost data gets an empty record here, stored in the account itself, so
    // the cells have something to read.
    if (!owned) owned.emplace();
    BoostCells::Fill(_boostItems, gm.GlobalValues().GetCurrentLevel(), *owned);
}

void ReplayPopup::ShowView() {
    // Not while the roulette runs: the opening would lift the mask that holds taps back.
    if (leaving_ || isPlayingBoostAnim) return;
    gameObject()->SetActive(true);
    ShowButtons();
    PopupBase::InitView();
    engine::Ref<ReplayPopup> self = this;
    tw::DelayedCall(this, 0.3f, [self] {
        ReplayPopup* p = self.Get();
        if (!p) return;
        ButtonAnim(Rt(p->btn_Upgrade.Get()));
        // The window keeps its start: one that ran out meanwhile stays over.
        ButtonAnim(Rt(p->btn_Replay.Get()), [self] {
            if (ReplayPopup* r = self.Get()) r->EnableButtons();
        });
    });
}

void ReplayPopup::HideSelf() {
    gameObject()->SetActive(false);
}

void ReplayPopup::Update() {
    if (isPlayingBoostAnim || !replayTxt) return;
    const double elapsed = Elapsed();
    // The limit itself counts as over, in line with InsideWindow: at exactly 4 s the remainder is
    // 0 and a tap no longer leads to an advertisement. Below it the cast cuts the fraction, so the
    // label runs 3, 2, 1, 0.
    if (elapsed >= kWindowSeconds) {
        if (!isTimeOver) TimeOver();
        return;
    }
    replayTxt->text = CountdownText(static_cast<int>(kWindowSeconds - elapsed));
}

// Swaps the countdown label for the plain one and shrinks the two badges away. isTimeOver makes
// this a one-time change, and ShowView doesn't undo it.
void ReplayPopup::TimeOver() {
    if (isTimeOver) return;
    isTimeOver = true;
    if (engine::Text* t = replayTxt.Get()) t->gameObject()->SetActive(false);
    if (engine::GameObject* plain = Child(btn_Replay.Get(), "Text_Replay")) plain->SetActive(true);
    for (const char* badge : {"Ad", "Boost"})
        if (engine::GameObject* go = Child(btn_Replay.Get(), badge))
            tw::DOScale(go->rectTransform(), 0, 0.3f).SetEase(tw::Ease::InSine).SetTarget(this);
}

void ReplayPopup::OnReplayClick() {
    if (leaving_ || isPlayingBoostAnim) return;
    GameManager& gm = GameManager::Instance();
    AccountData& account = gm.SaveManager().AccountData;
    // Infinite energy lets the tap through even at zero energy. The check comes before the window,
    // so no advertisement is watched for a tier that can't be entered.
    const bool infinite = account.boostData && account.boostData->infiniteEnergy > 0;
    if (!infinite && account.energy <= 0) {
        OpenEnergyOffer();
        return;
    }
    // The window is read from the clock at the tap, not from isTimeOver, so the choice doesn't
    // depend on whether Update has run this frame.
    if (InsideWindow()) {
        AdLoading::ShowRewarded(static_cast<iCabkll*>(this), gameObject()->parent());
        return;
    }
    engine::Log::Info("不带道具");
    ReEnter(-1, -1);
}

void ReplayPopup::OpenEnergyOffer() {
    engine::GameObject* energy = Util::CreatePopup("BuyEnergyPopup", gameObject()->parent());
    if (!energy) {
        engine::Log::Warning("ReplayPopup: BuyEnergyPopup is missing; no energy offer");
        return;
    }
    // When the offer completes, the top bars are hidden even if this popup is gone; ShowView runs
    // just if it still exists. Energy isn't checked there but on the next tap.
    engine::Ref<ReplayPopup> self = this;
    if (auto* p = energy->GetComponent<PopupBase>())
        p->SetComplete([self] {
            EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
            if (ReplayPopup* r = self.Get()) r->ShowView();
        });
    gameObject()->SetActive(false);
}

// Both arguments are -1 for a plain replay. After the roulette both carry the drawn boost, and
// forcedOff then passes the chosen boosts through WithDrawnOff before the tier is entered.
void ReplayPopup::ReEnter(int adBoostIndex, int forcedOff) {
    GameManager& gm = GameManager::Instance();
    GameLogic* logic = gm.GameLogic();
    if (!logic) {
        engine::Log::Error("ReplayPopup: no level context to replay");
        Leave();
        return;
    }
    // Taken as a copy, so the calls below work on fixed indices whatever happens to the level
    // context.
    const LevelIndex index = logic->Index;
    SaveManager& save = gm.SaveManager();
    save.GetRestaurantData(index.mapIndex, gm.LocalResIndex(index.resIndex)).ClearTempLevelUps();
    BoostInfo boosts = BoostCells::Chosen(_boostItems);
    if (forcedOff >= 0) boosts = BoostRoulette::WithDrawnOff(boosts, forcedOff);
    // Set before EnterGame so that nothing reacts to taps or show events during the call; a failed
    // entry takes it back below.
    leaving_ = true;
    const GameManager::EnterResult entered =
        gm.EnterGame(index.resIndex, index.levelIndex, index.partIndex, boosts, adBoostIndex);
    if (entered) return;
    // Energy was there on the tap but went meanwhile (or the tier is gone): the popup stays
    // usable instead of waiting behind its mask for a scene change that never comes.
    leaving_ = false;
    isPlayingBoostAnim = false;
    if (engine::GameObject* m = mask.Get()) m->SetActive(false);
    engine::Log::Warning("ReplayPopup: the tier could not be entered");
    // Comes after both flags are cleared, because the offer returns through ShowView, which
    // refuses to open while either is set.
    if (entered.noEnergy()) OpenEnergyOffer();
}

void ReplayPopup::onCompleteCallBack() {
    engine::Ref<ReplayPopup> self = this;
    // Defers the work to a later frame, out of the advertisement's own call, and does nothing if
    // the popup has gone by then.
    tw::DelayedCall(this, 0.01f, [self] {
        if (ReplayPopup* p = self.Get()) p->OnAdComplete();
    });
}

void ReplayPopup::onCloseCallBack() {
    AdLoading::Close();
}

void ReplayPopup::OnAdComplete() {
    if (leaving_ || isPlayingBoostAnim) return;
    // The countdown stops with the drum; the mask keeps taps out until the scene changes.
    isPlayingBoostAnim = true;
    engine::Ref<ReplayPopup> self = this;
    BoostRoulette::Spin(*this, boostAnim.Get(), {"ad_boost_replay", 3.0f}, [self](int drawn) {
        if (ReplayPopup* p = self.Get()) p->ReEnter(drawn, drawn);
    });
    engine::Log::Info("带道具");
}

// Passes the rewards and the account's boost record to the cells. Unlike InitBoosts it creates no
// record: without one it returns.
void ReplayPopup::OnGetReward(RewardTable rewards, bool) {
    GameManager& gm = GameManager::Instance();
    if (!gm.HasSaveManager() || !gm.SaveManager().AccountData.boostData) return;
    BoostCells::CountUp(_boostItems, rewards, *gm.SaveManager().AccountData.boostData);
}

void ReplayPopup::OnUpgradeClick() {
    Leave();
}

void ReplayPopup::OnCloseClick() {
    Leave();
}

// Shared exit to the map for Upgrade, close and a missing level context. The first call wins, and
// the mask then covers the popup while the scene loads.
void ReplayPopup::Leave() {
    if (leaving_) return;
    leaving_ = true;
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    GameManager::Instance().LoadSceneWithProgress("Main");
}
