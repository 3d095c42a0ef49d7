/*
 * Runs the dialog from which a tier is started, either directly or after a rewarded advertisement
 * followed by a roulette spin. InitLevel stores which tier is meant and fills the labels, icons
 * and boost cells; both ways in later read those stored indices and the cells when they call
 * EnterGame. A refused entry keeps the popup, and a lack of energy hides it behind BuyEnergyPopup
 * until that popup's completion action or SHOW_HIDED_POPUP calls ShowView. spinning_ is set when
 * the advertisement completes and cleared only when the entry after the spin is refused; until
 * then the click handlers and ShowView do nothing.
 */
#include "ui/popups/PlayPopup.h"

#include <string>

#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameContext.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/LevelPage.h"
#include "ui/popups/BoostRoulette.h"

namespace tw = engine::tween;

namespace {

// A name without an icon leaves the image's present sprite in place, so the template's picture
// stays and only a warning tells of it.
void SetIcon(engine::Image* image, const char* name) {
    if (!image) return;
    if (auto sprite = Util::LoadRewardIcon(name))
        image->sprite = sprite;
    else
        engine::Log::Warning(std::string("PlayPopup: no reward icon ") + name);
}

// Asked before an advertisement is shown, so that nobody watches one for an entry that would be
// refused. An account without boostData counts as having no infinite energy: energy 0 with
// infiniteEnergy 1 passes, energy 0 without boostData does not.
bool HasEnergy() {
    SaveManager& save = GameManager::Instance().SaveManager();
    const int infinite = save.AccountData.boostData ? save.AccountData.boostData->infiniteEnergy : 0;
    return infinite > 0 || save.AccountData.energy > 0;
}

}  // namespace

PlayPopup* PlayPopup::CreatePopup(engine::GameObject* parent) {
    engine::GameObject* go = Util::CreatePopup("PlayPopup", parent);
    PlayPopup* popup = go ? go->GetComponent<PlayPopup>() : nullptr;
    if (!popup) engine::Log::Warning("PlayPopup: template missing or without its component");
    return popup;
}

// The hook hands back the game object rather than the PlayPopup, and null when the popup could not
// be created. InitLevel runs directly after creation because the two entry handlers depend on what
// it stores.
void PlayPopup::InstallAsLevelListOpener() {
    LevelPage::openPlayPopup = [](engine::GameObject* parent, int res, int level, int part,
                                  const LevelConfig& config, const BoostInfo& boosts) -> engine::GameObject* {
        PlayPopup* popup = CreatePopup(parent);
        if (!popup) return nullptr;
        popup->InitLevel(res, level, part, config, boosts);
        return popup->gameObject();
    };
}

// An out-of-range partIndex skips only the goal, service and limit icons; the title and the boost
// cells are still filled.
void PlayPopup::InitLevel(int resIndex, int levelIndex, int partIndex, const LevelConfig& config,
                          const BoostInfo& info) {
    currRes = resIndex;
    currLevel = levelIndex;
    currPart = partIndex;
    _levelConfig = config;
    selectedBoosts = info;

    if (engine::Text* t = text_Title.Get()) {
        // The title counts from config.levelIndex, not from the levelIndex argument. Both numbers
        // are zero-based: config.levelIndex 4 with partIndex 0 reads "Level 5-1" on a label
        // without LocalText.
        const std::string number = std::to_string(config.levelIndex + 1);
        const std::string tier = std::to_string(partIndex + 1);
        if (auto* local = t->gameObject()->GetComponent<LocalText>())
            local->SetKey("level_title", number, tier);
        else
            t->text = "Level " + number + "-" + tier;
    }
    if (partIndex >= 0 && partIndex < static_cast<int>(config.levelParts.size())) {
        const LevelPart& tier = config.levelParts[static_cast<size_t>(partIndex)];
        const LevelTarget& goal = tier.winTarget;
        // A tier without a coin, dish or like goal keeps what the template shows.
        const std::pair<int, const char*> goals[] = {
            {goal.coin, "Coin"}, {goal.dishCount, "Dish"}, {goal.likesCount, "Like"}};
        // The first positive goal in the order coin, dish, like wins and the others are not shown:
        // coin 0, dish 12 and like 5 give the dish icon with "12".
        for (const auto& [amount, icon] : goals) {
            if (amount <= 0) continue;
            SetIcon(icon_Target.Get(), icon);
            if (text_Target) text_Target->text = std::to_string(amount);
            break;
        }
        // A customer count takes precedence over a time limit; with neither, the template's icon
        // is kept.
        if (tier.customerCount > 0)
            SetIcon(icon_Server.Get(), "Customer");
        else if (goal.timeLimit > 0)
            SetIcon(icon_Server.Get(), "Time");
        if (engine::Image* limit = icon_Limit.Get()) {
            // The limit is picked by the same first-match rule: discardCount 0, leaveCount 2 and
            // overCookedCount 1 show "Leave". With none positive, name is null, which hides the
            // icon and shows the "None" object beside it.
            const char* name = goal.discardCount > 0      ? "Discard"
                               : goal.leaveCount > 0      ? "Leave"
                               : goal.overCookedCount > 0 ? "Overcook"
                                                          : nullptr;
            limit->gameObject()->SetActive(name != nullptr);
            if (name) SetIcon(limit, name);
            // The template's "no limit" words stand in for a hidden limit icon.
            if (engine::GameObject* box = limit->gameObject()->parent())
                if (engine::GameObject* none = box->Find("None")) none->SetActive(name == nullptr);
        }
    }
    InitBoost();
}

void PlayPopup::InitBoost() {
    auto& gm = GameManager::Instance();
    if (!gm.HasSaveManager() || !gm.HasGlobalValues()) return;
    // An account without boostData is treated as owning a default BoostData, so the cells can
    // still be filled.
    const BoostData owned = gm.SaveManager().AccountData.boostData.value_or(BoostData{});
    BoostCells::Fill(_boostItems, GameContext::Current().ProgressLevel(), owned, &selectedBoosts);
}

void PlayPopup::OnRegister() {
    // The handlers hold a Ref instead of a bare this, so a click that arrives after the popup is
    // destroyed finds it empty and does nothing.
    engine::Ref<PlayPopup> self = this;
    if (engine::Button* b = btn_Play.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnPlayClick();
        });
    if (engine::Button* b = btn_PlayAd.Get())
        b->onClick.AddListener([self] {
            if (self) self->OnPlayAdClick();
        });
    subs_.Listen(EventType::SHOW_HIDED_POPUP, this, &PlayPopup::ShowView);
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
}

void PlayPopup::OnRemove() {
    subs_.Clear();
}

// ShowView calls this again on each return, so it must reset what the last run left: both buttons
// go back to scale zero and not interactable. Play grows at once and the ad button 0.2 s later;
// neither can be clicked before the ad button has finished growing.
void PlayPopup::InitView() {
    PopupBase::InitView();
    if (engine::SkeletonGraphic* drum = boostAnim.Get()) drum->SetAnimation(0, "change1", true);
    for (engine::Button* b : {btn_Play.Get(), btn_PlayAd.Get()}) {
        if (!b) continue;
        b->rectTransform()->localScale = {0, 0, 1};
        b->interactable = false;
    }
    if (btn_Play) ButtonAnim(btn_Play->rectTransform());
    engine::Ref<PlayPopup> self = this;
    tw::DelayedCall(this, 0.2f, [self] {
        if (!self) return;
        auto enable = [self] {
            // Once a spin has begun, a late end of the opening must not make the buttons clickable
            // again.
            if (!self || self->spinning_) return;
            for (engine::Button* b : {self->btn_Play.Get(), self->btn_PlayAd.Get()})
                if (b) b->interactable = true;
        };
        if (self->btn_PlayAd)
            self->ButtonAnim(self->btn_PlayAd->rectTransform(), enable);
        else
            enable();
    });
}

// With a null button onComplete is dropped uncalled, which is why InitView calls enable itself
// when there is no ad button.
void PlayPopup::ButtonAnim(engine::RectTransform* button, std::function<void()> onComplete) {
    if (!button) return;
    Util::PopButtonQuick(button, 0, std::move(onComplete));
}

// Leaves PopupBase's hidden_ untouched, unlike HideUntilReturn, so the way back is this class's
// ShowView and not ShowHided.
void PlayPopup::HideSelf() {
    gameObject()->SetActive(false);
}

void PlayPopup::ShowView() {
    // Another popup's return must not replay a shown popup's opening.
    if (spinning_ || gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    InitView();
}

void PlayPopup::OnPlayClick() {
    if (spinning_) return;
    const BoostInfo boosts = BoostCells::Chosen(_boostItems);
    // The last argument is the drawn boost; -1 stands for an entry without a roulette. On success
    // nothing is left to do here.
    const auto result = GameManager::Instance().EnterGame(currRes, currLevel, currPart, boosts, -1);
    if (result) return;
    if (result.noEnergy())
        OpenEnergyPopup();
    else
        engine::Log::Error("PlayPopup: the tier is not configured");
}

void PlayPopup::OpenEnergyPopup() {
    engine::GameObject* energy = Util::CreatePopup("BuyEnergyPopup", gameObject()->parent());
    if (!energy) {
        engine::Log::Warning("BuyEnergyPopup is missing: no energy offer");
        return;  // this popup stays shown
    }
    // The energy popup exists before this one is hidden, so a failed creation never leaves the
    // player without a dialog. If SHOW_HIDED_POPUP and this action both arrive, the second
    // ShowView finds the popup active and returns.
    engine::Ref<PlayPopup> self = this;
    if (auto* base = energy->GetComponent<PopupBase>())
        base->onComplete = [self] {
            EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
            if (self) self->ShowView();
        };
    HideSelf();
}

void PlayPopup::OnPlayAdClick() {
    if (spinning_) return;
    if (!HasEnergy()) {
        OpenEnergyPopup();
        return;
    }
    engine::GameObject* parent = gameObject()->parent();
    // The cast passes the callback interface, the second base class, through which
    // onCompleteCallBack and onCloseCallBack are reached.
    AdLoading::ShowRewarded(static_cast<iCabkll*>(this), parent);
}

// Closing by itself earns no boost: the roulette is started from onCompleteCallBack alone.
void PlayPopup::onCloseCallBack() {
    AdLoading::Close();
}

void PlayPopup::onCompleteCallBack() {
    engine::Ref<PlayPopup> self = this;
    // The short delay lets the advertisement's callback return before the roulette starts.
    tw::DelayedCall(this, 0.01f, [self] {
        if (self) self->OnAdComplete();
    });
}

// A second completion report during a spin is ignored. The drum's parent, position, scale and
// sibling index are saved before Spin is called, because PutDrumBack needs them if the entry is
// refused.
void PlayPopup::OnAdComplete() {
    if (spinning_) return;
    spinning_ = true;
    if (engine::SkeletonGraphic* drum = boostAnim.Get()) {
        engine::GameObject* go = drum->gameObject();
        drumParent_ = go->parent();
        drumPos_ = go->rectTransform()->localPosition();
        drumScale_ = go->rectTransform()->localScale;
        drumSibling_ = go->GetSiblingIndex();
    }
    engine::Ref<PlayPopup> self = this;
    BoostRoulette::Spin(*this, boostAnim.Get(), {"ad_boost_play", 2.0f}, [self](int drawn) {
        if (self) self->EnterWithDrawn(drawn);
    });
}

void PlayPopup::EnterWithDrawn(int drawn) {
    const BoostInfo boosts = BoostRoulette::WithDrawnOff(BoostCells::Chosen(_boostItems), drawn);
    const auto result = GameManager::Instance().EnterGame(currRes, currLevel, currPart, boosts, drawn);
    if (result) return;
    // The energy may have gone while the advertisement played (its timer, another screen): the
    // popup must not stay blocked behind its mask.
    engine::Log::Warning("PlayPopup: the level entry refused after the roulette");
    // spinning_ must be cleared before the energy offer opens: ShowView refuses to bring the popup
    // back while it is set.
    spinning_ = false;
    PutDrumBack();
    if (mask) mask->SetActive(false);
    if (result.noEnergy()) OpenEnergyPopup();
}

void PlayPopup::PutDrumBack() {
    engine::SkeletonGraphic* drum = boostAnim.Get();
    if (!drum) return;
    engine::GameObject* go = drum->gameObject();
    // Running tweens are stopped first, or they would overwrite the restored values. The parent
    // comes before the sibling index and the local position and scale, since those are relative to
    // it.
    tw::Kill(go->rectTransform());
    if (engine::GameObject* parent = drumParent_.Get()) {
        go->SetParent(parent, false);
        go->SetSiblingIndex(drumSibling_);
    }
    go->rectTransform()->SetLocalPosition(drumPos_);
    go->rectTransform()->localScale = drumScale_;
    drum->SetAnimation(0, "change1", true);
}

// Replaces the base closing, with no animation and no onComplete. The popup goes away even when
// the level list cannot be opened, whereas ReplaceWith would keep it.
void PlayPopup::OnCloseClick() {
    if (spinning_) return;
    engine::GameObject* list = Util::CreatePopup("LevelPopup", gameObject()->parent());
    if (!list) engine::Log::Warning("LevelPopup is missing");
    engine::Destroy(gameObject(), 0.01f);
}
