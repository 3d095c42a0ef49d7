/*
 * Shows one selected level of a restaurant and starts play from it. SetPage copies the level's
 * config, derives the tier to show from a saved counter and fills title, stars, keys and icons;
 * OnPlayClick later reads the same selectLevel_, partIndex_ and currConfig_, so it does nothing
 * until a SetPage has found its level. Create does its work once, whether Awake or SetPage gets
 * there first. ShowButtonAnim serves both OnEnable and SetPage, and isSetPage_ keeps them from
 * both playing it on the first display.
 */
#include "ui/menus/LevelPage.h"

#include <algorithm>

#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/LevelPopup.h"

namespace tw = engine::tween;

namespace {

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// Boost cells unlock by the player's progress level; a reward of their kind counts them up.
struct Unlock {
    // A pointer to member, so one constant table serves any page: the cell is found with
    // _boostItems.*u.cell on the page at hand and may be null there.
    engine::Ref<BoostItem> BoostItems::*cell;
    int level;
    int32_t BoostData::*count;
    RewardType reward;
};
// Create and OnGetReward both walk this table, while ShowButtonAnim and ChosenBoosts name the five
// cells themselves and need their own edit for a new boost. LevelPopup::CheckGuide starts its
// free-boost tutorials at the same five levels, so the numbers have to stay in step.
constexpr Unlock kUnlocks[] = {
    {&BoostItems::ultraCooker, 11, &BoostData::ultraCookerCount, RewardType::UltraCooker},
    {&BoostItems::instantCook, 26, &BoostData::instantCookCount, RewardType::InstantCook},
    {&BoostItems::comboTwist, 32, &BoostData::comboTwisterCount, RewardType::ComboTwister},
    {&BoostItems::doublePrice, 36, &BoostData::doublePriceCount, RewardType::DoublePrice},
    {&BoostItems::autoFeed, 40, &BoostData::autoFeedCount, RewardType::AutoFeed},
};

}  // namespace

void LevelPage::Awake() {
    Create();
}

void LevelPage::Create() {
    if (created_) return;
    // Set before the work, so that the listeners below are added once although Awake and SetPage
    // both call in.
    created_ = true;
    engine::Ref<LevelPage> self = this;
    subs_.Listen(EventType::ON_GET_REWARD, this, &LevelPage::OnGetRewardEvent);
    if (btn_Play) {
        // Zero scale keeps the button out of sight until ShowButtonAnim grows it.
        btn_Play->gameObject()->rectTransform()->localScale = {0, 0, 1};
        btn_Play->onClick.AddListener([self] {
            if (self) self->OnPlayClick();
        });
    }
    if (btn_Find)
        btn_Find->onClick.AddListener([self] {
            if (self) self->OnFindClick();
        });

    auto& gm = GameManager::Instance();
    // Without the managers the buttons and the reward subscription are wired, but the boost cells
    // are left as they are.
    if (!gm.HasSaveManager() || !gm.HasGlobalValues()) return;
    const int level = gm.GlobalValues().GetCurrentLevel();
    const BoostData owned = gm.SaveManager().AccountData.boostData.value_or(BoostData{});
    for (const Unlock& u : kUnlocks) {
        BoostItem* cell = (_boostItems.*u.cell).Get();
        if (!cell) continue;
        // At level 26 the cells for 11 and 26 get their saved counts, and those for 32, 36 and 40
        // are locked.
        if (level >= u.level)
            cell->SetCount(owned.*u.count);
        else
            cell->SetLocked();
    }
}

void LevelPage::OnDestroy() {
    subs_.Clear();
}

void LevelPage::OnEnable() {
    // SetPage has already scheduled the animation for the first display; the flag is used up here,
    // so the next enabling plays it again.
    if (isSetPage_) {
        isSetPage_ = false;
        return;
    }
    ShowButtonAnim();
}

void LevelPage::ShowButtonAnim() {
    // Two sequences would pull the same scale in different directions, so the running one is
    // stopped first.
    btnAnim_.Kill();
    if (btn_Play) {
        engine::RectTransform* rt = btn_Play->gameObject()->rectTransform();
        rt->localScale = {0, 0, 1};
        // The scale goes 0, 1.1, 0.9, 1.05, 1 in 0.55 seconds.
        btnAnim_ = tw::Sequence()
                       .Append(tw::DOScale(rt, 1.1f, 0.2f).SetEase(engine::tween::Ease::OutSine))
                       .Append(tw::DOScale(rt, 0.9f, 0.15f).SetEase(engine::tween::Ease::InSine))
                       .Append(tw::DOScale(rt, 1.05f, 0.1f))
                       .Append(tw::DOScale(rt, 1.0f, 0.1f))
                       .SetTarget(rt);
    }
    for (auto cell : {&BoostItems::autoFeed, &BoostItems::comboTwist, &BoostItems::doublePrice,
                      &BoostItems::instantCook, &BoostItems::ultraCooker})
        if (BoostItem* b = (_boostItems.*cell).Get()) b->ShakeIcon();
}

void LevelPage::SetTitle(int number, int tier) {
    if (!text_Level) return;
    if (auto* local = text_Level->gameObject()->GetComponent<LocalText>())
        local->SetKey("level_title", std::to_string(number), std::to_string(tier));
    else
        text_Level->text = "Level " + std::to_string(number) + "-" + std::to_string(tier);
}

void LevelPage::SetStar(int i, bool on, const std::vector<SpritePtr>& sprites) {
    // Callers loop over 0 to 2 whatever the scene holds; an index without a star object is
    // ignored.
    if (i < 0 || i >= static_cast<int>(stars.size())) return;
    engine::GameObject* star = stars[static_cast<size_t>(i)].Get();
    if (!star) return;
    star->SetActive(on);
    // A star that is switched off, or has no sprite at its index, keeps the picture it had.
    if (on && i < static_cast<int>(sprites.size()))
        if (auto* img = star->GetComponent<engine::Image>()) img->SetSprite(sprites[static_cast<size_t>(i)]);
}

void LevelPage::SetPage(int levelIndex) {
    // The page may be filled before its Awake has run, so the setup is made sure of here.
    Create();
    // -1 means that no level has been shown yet. The animation then comes from the delayed call,
    // and the flag makes OnEnable skip its own.
    if (selectLevel_ == -1) {
        isSetPage_ = true;
        engine::Ref<LevelPage> self = this;
        tw::DelayedCall(this, 0.3f, [self] {
            if (self) self->ShowButtonAnim();
        });
    } else if (levelIndex == selectLevel_) {
        // Selecting the shown level again neither rebuilds the page nor replays the button.
        return;
    } else {
        ShowButtonAnim();
    }

    auto& gm = GameManager::Instance();
    GlobalValues& values = gm.GlobalValues();
    auto config = values.GetMapConfig(values.SelectRestaurant);
    const LevelConfig* level = config ? config->LevelAt(levelIndex) : nullptr;
    if (!level) {
        // The list only passes its own positions; anything else is a content fault, not a crash.
        engine::Log::Error("level page: restaurant " + std::to_string(values.SelectRestaurant) +
                           " has no level at position " + std::to_string(levelIndex));
        // Nothing has been overwritten at this point, so selectLevel_, partIndex_ and currConfig_
        // still describe the level shown before.
        return;
    }
    Show(levelBar, true);
    selectLevel_ = levelIndex;
    RestaurantData& record =
        gm.SaveManager().GetRestaurantData(values.SelectMap, gm.LocalResIndex(values.SelectRestaurant));
    // No counter for this level reads as 0, which shows the first tier.
    const int32_t* counter = GlobalValues::TierCounter(record, *config, levelIndex);
    const int c = counter ? *counter : 0;
    currConfig_ = *level;
    // Padding the copy to three parts lets the code below index levelParts 0 to 2 without checks
    // and leaves the shared config alone.
    currConfig_.levelParts.resize(3);
    const int number = currConfig_.levelIndex + 1;

    // The counter is the index of the next tier: with c at 1 the title says tier 2, one star is
    // lit and the icons come from levelParts[1].
    if (c < 3) {
        partIndex_ = c;
        SetTitle(number, c + 1);
        for (int i = 0; i < 3; ++i) {
            SetStar(i, i < c, starSprites);
            if (i < static_cast<int>(keys.size()))
                Show(keys[static_cast<size_t>(i)],
                     currConfig_.levelParts[static_cast<size_t>(i)].reward.hasKey);
        }
        // Gives 0, 0 and 0.5 for c of 0, 1 and 2; max keeps c of 0 from yielding -0.5.
        if (star_Fill) star_Fill->SetFillAmount(std::max(0.0f, (c - 1) * 0.5f));
        ShowIcons(currConfig_.levelParts[static_cast<size_t>(c)]);
    } else if (!currConfig_.isRepeat) {
        // A completed level that cannot be repeated swaps the level bar for the full bar with
        // Find. ShowIcons is not called here, because it ends by hiding fullBar.
        partIndex_ = 2;
        SetTitle(number, 3);
        if (btn_Find) btn_Find->gameObject()->rectTransform()->localScale = {0, 0, 1};
        Show(fullBar, true);
        Show(levelBar, false);
        if (btn_Find) Util::PopupButton(btn_Find->gameObject()->rectTransform(), 0);
    } else {
        // 4 marks the repeat of a completed level: ShowFill lights everything for it, and
        // OnPlayClick caps it to tier index 2.
        partIndex_ = 4;
        SetTitle(number, 3);
        for (int i = 0; i < 3; ++i) {
            SetStar(i, true, fullStarSprites);
            if (i < static_cast<int>(keys.size())) Show(keys[static_cast<size_t>(i)], false);
        }
        if (star_Fill) star_Fill->SetFillAmount(1);
        ShowIcons(currConfig_.levelParts[2]);
    }
}

// One goal is shown, the first that is set in the order coin, dishes, likes: with 200 coins and 5
// dishes it is "Coin" and 200. A tier with no goal leaves the earlier icon and number in place.
void LevelPage::ShowIcons(const LevelPart& tier) {
    const LevelTarget& t = tier.winTarget;
    const char* goal = nullptr;
    int goalCount = 0;
    if (t.coin >= 1) {
        goal = "Coin";
        goalCount = t.coin;
    } else if (t.dishCount >= 1) {
        goal = "Dish";
        goalCount = t.dishCount;
    } else if (t.likesCount >= 1) {
        goal = "Like";
        goalCount = t.likesCount;
    }
    if (goal) {
        if (target) target->SetSprite(Util::LoadRewardIcon(goal));
        if (text_Target) text_Target->text = std::to_string(goalCount);
    }
    // A customer count takes precedence over a time limit; with neither, the earlier picture
    // stays.
    const char* service = tier.customerCount >= 1 ? "Customer" : t.timeLimit >= 1 ? "Time" : nullptr;
    if (service && server) server->SetSprite(Util::LoadRewardIcon(service));
    const char* rule = t.discardCount >= 1      ? "Discard"
                       : t.leaveCount >= 1      ? "Leave"
                       : t.overCookedCount >= 1 ? "Overcook"
                                                : nullptr;
    if (limit) {
        limit->gameObject()->SetActive(rule != nullptr);
        if (rule) limit->SetSprite(Util::LoadRewardIcon(rule));
        // A tier without a limit says so instead of leaving its box empty.
        if (engine::GameObject* holder = limit->gameObject()->parent())
            if (engine::GameObject* none = holder->Find("None")) none->SetActive(rule == nullptr);
    }
    // A completed level shown before may have left the full bar on.
    Show(fullBar, false);
}

BoostInfo LevelPage::ChosenBoosts() const {
    auto on = [](const engine::Ref<BoostItem>& b) { return b && b->IsOn(); };
    BoostInfo info;
    info.isUltraCookerOn = on(_boostItems.ultraCooker);
    info.isDoublePriceOn = on(_boostItems.doublePrice);
    info.isInstantCookOn = on(_boostItems.instantCook);
    info.isComboTwistOn = on(_boostItems.comboTwist);
    info.isAutoFeedOn = on(_boostItems.autoFeed);
    return info;
}

void LevelPage::OnPlayClick() {
    if (selectLevel_ < 0) return;  // nothing shown yet
    auto& gm = GameManager::Instance();
    GameProgressData& progress = gm.SaveManager().GameData;
    // The list is dereferenced below, so an absent one is created empty first.
    if (!progress.losedLevels) progress.losedLevels.emplace();
    const BoostInfo boosts = ChosenBoosts();
    const int part = std::min(partIndex_, 2);
    const int res = gm.GlobalValues().SelectRestaurant;
    LevelPopup* popup = gameObject()->GetComponentInParent<LevelPopup>();
    // New popups are placed beside the level popup and not inside it, so hiding or destroying it
    // does not take them along.
    engine::GameObject* parent = popup ? popup->gameObject()->parent() : gameObject()->parent();

    // The lost list is matched on the config's levelIndex and the tier, while EnterGame and the
    // play popup get selectLevel_, the position in the list.
    const Level2 lost{currConfig_.levelIndex, part};
    const auto& lostList = *progress.losedLevels;
    if (std::find(lostList.begin(), lostList.end(), lost) != lostList.end()) {
        engine::GameObject* play =
            openPlayPopup ? openPlayPopup(parent, res, selectLevel_, part, currConfig_, boosts) : nullptr;
        if (play) {
            if (popup) popup->DestroyWithoutShowDefault();
            return;
        }
        // Without the play popup the tier is entered as any other.
        engine::Log::Warning("play popup is missing: the lost tier is entered directly");
    }
    // A refusal leads to the energy offer. The level popup is hidden only once that offer exists,
    // so the player is not left without a popup.
    if (gm.EnterGame(res, selectLevel_, part, boosts, -1)) return;

    engine::GameObject* energy = Util::CreatePopup("BuyEnergyPopup", parent);
    if (!energy) {
        engine::Log::Warning("BuyEnergyPopup is missing: no energy offer");
        return;  // the restaurant popup stays shown
    }
    // LevelPopup answers this event with ShowView, which brings back the popup hidden below.
    if (auto* base = energy->GetComponent<PopupBase>())
        base->onComplete = [] { EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP); };
    if (popup) popup->HideSelf();
}

void LevelPage::OnFindClick() {
    EventMgr::TriggerEvent(EventType::FIND_LEVEL);
}

void LevelPage::ShowFill(std::function<void()> onComplete) {
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    // Tier index 2 replays the growth from the first star to the second: the bar runs to 0.5 in
    // 0.3 seconds, the second star lights, and the callback follows 0.3 seconds later. Without a
    // bar the star lights and the callback runs before this returns.
    if (partIndex_ == 2) {
        SetStar(0, true, starSprites);
        SetStar(1, false, starSprites);
        SetStar(2, false, starSprites);
        if (!star_Fill) {
            SetStar(1, true, starSprites);
            done();
            return;
        }
        star_Fill->SetFillAmount(0);
        engine::Ref<LevelPage> self = this;
        tw::DOFillAmount(star_Fill.Get(), 0.5f, 0.3f).OnComplete([self, done] {
            if (!self) return;
            self->SetStar(1, true, self->starSprites);
            tw::DelayedCall(self.Get(), 0.3f, done);
        });
        return;
    }
    if (partIndex_ == 4) {
        for (int i = 0; i < 3; ++i) SetStar(i, true, fullStarSprites);
        if (star_Fill) star_Fill->SetFillAmount(1);
    }
    // Other tiers have nothing to wait for, so the callback runs at once.
    done();
}

void LevelPage::OnGetRewardEvent(Rewards rewards, bool /*showAnim*/) {
    OnGetReward(rewards);
}

void LevelPage::OnGetReward(const Rewards& rewards) {
    auto& gm = GameManager::Instance();
    if (!gm.HasSaveManager()) return;
    // The number handed to AddCount comes from the save; of the reward entry only the type is
    // used.
    const BoostData owned = gm.SaveManager().AccountData.boostData.value_or(BoostData{});
    for (const auto& entry : rewards)
        for (const Unlock& u : kUnlocks)
            if (u.reward == entry.first)
                if (BoostItem* cell = (_boostItems.*u.cell).Get()) cell->AddCount(owned.*u.count);
}
