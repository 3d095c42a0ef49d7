/*
 * Runs the popup of one restaurant, with a tab for the level list and two tabs for the food and
 * appliance grids. InitAdapt loads the configs and builds all three; InitLevelScroll turns a
 * LevelList::Plan into rows of three cells and, after a win, plays the star or the flying key
 * before it moves to the next level. A full box opens through UnlockCurrentBox, the reward popup,
 * AfterBoxClaim and RevealStep, with opening_ set until the end. Tutorials, box opening and
 * upgrades share one mask, so a path that ends without lowering it leaves it up. Delayed steps
 * hold Refs and test them, because the popup may go away in between.
 */
#include "ui/menus/LevelPopup.h"

#include <climits>
#include <exception>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/FingerMask.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/MyClickEvent.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "state/BoostType.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/FoodConfig.h"
#include "state/config/KeyPackConfig.h"
#include "state/config/LevelBoxRewardConfig.h"
#include "state/config/MapConfig.h"
#include "state/config/MechineConfig.h"
#include "state/save/KeyRewardData.h"
#include "state/save/RecordLists.h"
#include "ui/menus/BoostItem.h"
#include "ui/menus/FoodMechineItem.h"
#include "ui/menus/FoodPage.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/LevelPage.h"
#include "ui/menus/MenuCalls.h"
#include "ui/menus/UpgradeRules.h"
#include "ui/popups/FreeBoostPopup.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/GuideStep.h"
#include "ui/popups/RewardPopup.h"

namespace tw = engine::tween;
using engine::tween::Ease;

namespace {

void PlaySound(const char* name) {
    AudioMgr::Instance().PlayEffect(name, false);
}

void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// Stop comes before Play so that an effect still running starts again from the beginning; an
// object without a particle system is just switched on.
void Replay(engine::GameObject* g) {
    if (!g) return;
    g->SetActive(true);
    if (auto* ps = g->GetComponent<engine::ParticleSystem>()) {
        ps->Stop(true);
        ps->Play();
    }
}

GlobalValues& Values() {
    return GameManager::Instance().GlobalValues();
}

}  // namespace

// Returns a reference into the save, so what callers write goes straight into the player's record.
// Delayed steps call this again instead of keeping a reference across the wait.
RestaurantData& LevelPopup::Data() {
    auto& gm = GameManager::Instance();
    return gm.SaveManager().GetRestaurantData(Values().SelectMap, gm.LocalResIndex(selectIndex));
}

LevelPage* LevelPopup::Page() const {
    return levelPage ? levelPage->GetComponent<LevelPage>() : nullptr;
}

void LevelPopup::OnRegister() {
    // A filled subscription set means this has run before; going on would give the toggles and
    // events a second set of handlers.
    if (!subs_.empty()) return;
    engine::Ref<LevelPopup> self = this;
    auto bind = [self](engine::Toggle* t, void (LevelPopup::*handler)(bool)) {
        if (t)
            t->onValueChanged.AddListener([self, handler](bool on) {
                if (self) (self.Get()->*handler)(on);
            });
    };
    bind(tog_Level.Get(), &LevelPopup::OnTogLevelValueChanged);
    bind(tog_Food.Get(), &LevelPopup::OnTogFoodValueChanged);
    bind(tog_Mechine.Get(), &LevelPopup::OnTogMechineValueChanged);
    subs_.Listen(EventType::LEVEL_OPEN_BOX, this, &LevelPopup::UnlockCurrentBox);
    subs_.Listen(EventType::REFRESH_FOOD, this, &LevelPopup::RefreshFoodScroll);
    subs_.Listen(EventType::REFRESH_MECHINE, this, &LevelPopup::RefreshMechineScroll);
    subs_.Listen(EventType::FIND_LEVEL, this, &LevelPopup::OnFindLevel);
    subs_.Listen(EventType::SHOW_HIDED_POPUP, this, &LevelPopup::ShowView);
}

void LevelPopup::OnRemove() {
    for (engine::Toggle* t : {tog_Level.Get(), tog_Food.Get(), tog_Mechine.Get()})
        if (t) t->onValueChanged.RemoveAllListeners();
    subs_.Clear();
    // The default top bar comes back when the popup goes, unless DestroyWithoutShowDefault has
    // cleared the flag.
    if (canShowDefault) EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
}

void LevelPopup::DestroyWithoutShowDefault() {
    // OnRemove reads the flag, so it has to be cleared before the destruction starts.
    canShowDefault = false;
    engine::Destroy(gameObject());
}

void LevelPopup::InitAdapt() {
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    PopupBase::InitAdapt();

    GlobalValues& values = Values();
    // Set first, because Data, BoxGuideDue and the three lists built below work from selectIndex.
    selectIndex = values.SelectRestaurant;
    _mapConfig = values.GetMapConfig(selectIndex);
    _foodConfig = values.GetFoodConfig(selectIndex);
    _mechineConfig = values.GetMechineConfig(selectIndex);
    // A restaurant without a map config still opens: the title and the level list are skipped, and
    // each grid depends on its own config.
    if (!_mapConfig)
        engine::Log::Error("restaurant popup: restaurant " + std::to_string(selectIndex) +
                           " has no configuration");
    if (text_Title && _mapConfig) {
        if (auto* local = text_Title->gameObject()->GetComponent<LocalText>())
            local->SetKey(_mapConfig->rusteruantName);
        else
            text_Title->text = _mapConfig->rusteruantName;
    }

    // The order matters. InitLevelScroll also sets keyFlyDue_ and boxGuideDue_, which InitView and
    // CheckGuide read, and RefreshRecommand needs the rows of both grids because it switches their
    // toggles and marks.
    InitLevelScroll();
    InitFoodScroll();
    InitMechinScroll();
    // A recommendation is an extra, so a failure in it is logged and the popup opens without one.
    try {
        RefreshRecommand();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("restaurant popup: recommendation failed: ") + e.what());
    }

    if (!values.LoseGameData) {
        if (tog_Level) tog_Level->SetIsOn(true);
        // Cleared before the handler runs: InitLevelScroll has already chosen a level or started
        // the win animation, and a FindLevel here would cut across it.
        firstShowMechineOrFood = false;
        // Called directly as well, so that showing the tab does not depend on the toggle reporting
        // a change.
        OnTogLevelValueChanged(true);
        return;
    }
    // After a lost tier the popup opens on an upgrade tab. A coin goal of 200 leads to the food
    // tab and the ingredients tip, a goal without coins to the appliances and their tip.
    const bool noCoinGoal = values.LoseGameData->levelConfig.winTarget.coin <= 0;
    // The level tab may never have been on, so its list and page are put away here.
    ShowTab(tog_Level.Get(), levelScroll.Get(), levelPage.Get(), false);
    engine::Toggle* tab = noCoinGoal ? tog_Mechine.Get() : tog_Food.Get();
    if (tab) tab->SetIsOn(true);
    const std::string tip = noCoinGoal ? "tip_better_appliances" : "tip_upgrade_ingredients";
    engine::Ref<LevelPopup> self = this;
    tw::DelayedCall(this, 0.3f, [self, tip] {
        if (!self) return;
        GuidePopup* guide = GuidePopup::CreateGuide(self->gameObject()->parent());
        if (!guide) return;  // logged by the overlay
        guide->Append(GuideStep::DOStep().SetStep(LocalizationMgr::Instance().GetValue(tip),
                                                  TextPosition::Bottom_Left, TextEmotion::Happy));
    });
    // The loss is used up here, so the next opening starts on the level tab. The delayed tip above
    // is unaffected, as it holds its own copy of the text key.
    values.LoseGameData.reset();
    // The level tab has not been shown yet; its first opening will look for the current level.
    firstShowMechineOrFood = true;
}

void LevelPopup::ShowMask(bool on) {
    SetActive(mask.Get(), on);
}

void LevelPopup::InitView() {
    InitKeyReward();
    ShowMask(true);
    // The close button starts at zero scale and grows at the end of the panel's sequence, 0.9
    // seconds in.
    if (btn_Close) btn_Close->gameObject()->rectTransform()->localScale = {0, 0, 1};
    engine::RectTransform* panel = bar.Get();
    // All panel sizes are multiples of scale, so the bounce from 0.6 through 1.02 and 0.98 ends
    // exactly at scale itself.
    if (panel) panel->localScale = {0.6f * scale, 0.6f * scale, 1};
    if (fingerMask) fingerMask->gameObject()->SetActive(false);
    if (panel) {
        auto* group = panel->gameObject()->GetComponent<engine::CanvasGroup>();
        // The fade needs a CanvasGroup; one is added if the panel does not bring its own.
        if (!group) group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
        _group = group;
        group->alpha = 0;
        tw::DOFade(group, 1.0f, 0.25f).SetEase(Ease::Linear);
        auto seq = tw::Sequence()
                       .Append(tw::DOScale(panel, 1.02f * scale, 0.2f))
                       .Append(tw::DOScale(panel, 0.98f * scale, 0.2f).SetEase(Ease::InSine))
                       .Append(tw::DOScale(panel, scale, 0.2f).SetEase(Ease::OutSine))
                       .AppendInterval(0.3f);
        if (btn_Close) {
            engine::RectTransform* close = btn_Close->gameObject()->rectTransform();
            seq.Append(tw::DOScale(close, 1.2f, 0.2f).SetEase(Ease::OutSine))
                .Append(tw::DOScale(close, 1.0f, 0.15f).SetEase(Ease::OutSine));
        }
        seq.SetTarget(panel);
    }
    engine::Ref<LevelPopup> self = this;
    // The mask raised above stays up until CheckGuide or the guide it starts lowers it. When a key
    // is due to fly, the last step of FlyKey makes that call in place of this one.
    tw::DelayedCall(this, 0.3f, [self] {
        if (!self) return;
        if (self->btn_Close) self->btn_Close->SetEnabled(true);
        // A key about to fly runs the tutorials once it has landed.
        if (!self->keyFlyDue_) self->CheckGuide();
    });
}

// Gives the keys collected and the target of the current reward, such as 7 and 20. Nothing comes
// back without saved data or a config, or when rewardIndex is outside the items, for example once
// it has passed the last one; InitKeyReward then hides the badge.
std::optional<std::pair<int, int>> LevelPopup::KeyRewardProgress(const std::optional<KeyRewardData>& data,
                                                                 const KeyPackConfig* config) {
    const int items = config ? static_cast<int>(config->items.size()) : 0;
    if (!data || data->rewardIndex < 0 || data->rewardIndex >= items) return std::nullopt;
    return std::make_pair(data->collectedKeys,
                          config->items[static_cast<size_t>(data->rewardIndex)].targetKeys);
}

void LevelPopup::InitKeyReward() {
    engine::RectTransform* badge = keyRewardItem.Get();
    if (!badge) return;
    auto config = Values().KeyPackConfig();
    const auto progress =
        KeyRewardProgress(GameManager::Instance().SaveManager().GiftData.keyRewardData, config.get());
    if (!progress) {
        badge->gameObject()->SetActive(false);
        return;
    }
    const auto [collected, total] = *progress;
    // The badge waits above its resting place, so that DropBadge has a height to let it fall from.
    badge->anchoredPosition = {-520 * scale, 270 * scale};
    badge->gameObject()->SetActive(true);
    if (engine::Image* fill = keyRewardFill.Get()) {
        // 7 of 20 keys fill 0.35 of the bar. A target of 0 shows a full bar instead of dividing by
        // zero.
        fill->SetFillAmount(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 1.0f);
        if (auto* text = fill->gameObject()->GetComponentInChildren<engine::Text>(true))
            text->text = std::to_string(collected) + "/" + std::to_string(total);
    }
    DropBadge();
}

void LevelPopup::DropBadge() {
    engine::RectTransform* badge = keyRewardItem.Get();
    // A hidden badge means InitKeyReward found no reward to show, so there is nothing to drop.
    if (!badge || !badge->gameObject()->activeSelf()) return;
    // ShowView can drop the badge again while an earlier fall is still running; that one is ended
    // so the two do not fight over the position.
    tw::Kill(badge);
    // Falls to 95, bounces up to 110 and settles at 95, each multiplied by scale.
    tw::Sequence()
        .Append(tw::DOAnchorPosY(badge, 95 * scale, 0.25f).SetEase(Ease::InSine))
        .Append(tw::DOAnchorPosY(badge, 110 * scale, 0.2f).SetEase(Ease::OutSine))
        .Append(tw::DOAnchorPosY(badge, 95 * scale, 0.1f).SetEase(Ease::InSine))
        .SetTarget(badge);
}

void LevelPopup::Pulse(engine::Toggle* tab, tw::SequenceHandle& wave) {
    // The handle belongs to the tab and is passed by reference, so a quick second switch ends that
    // tab's own earlier pulse.
    wave.Kill();
    engine::GameObject* icon = tab ? tab->gameObject()->Find("Graph/Icon") : nullptr;
    if (!icon) return;
    engine::RectTransform* rt = icon->rectTransform();
    // A pulse that was cut short may have left the icon enlarged, so the new one starts from
    // normal size.
    rt->localScale = {1, 1, 1};
    wave = tw::Sequence()
               .Append(tw::DOScale(rt, 1.2f, 0.15f).SetEase(Ease::OutSine))
               .Append(tw::DOScale(rt, 1.0f, 0.15f).SetEase(Ease::OutSine))
               .SetTarget(rt);
}

void LevelPopup::ShowTab(engine::Toggle* tab, engine::ScrollRect* scroll, engine::GameObject* page, bool on) {
    if (scroll) scroll->gameObject()->SetActive(on);
    SetActive(page, on);
    if (tab) SetActive(tab->gameObject()->Find("Graph"), on);
}

void LevelPopup::OnTogLevelValueChanged(bool isOn) {
    ShowTab(tog_Level.Get(), levelScroll.Get(), levelPage.Get(), isOn);
    // The toggle also reports being switched off; then hiding the tab is all there is to do.
    if (!isOn) return;
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    Pulse(tog_Level.Get(), levelWave);
    // True after an opening on an upgrade tab. The search runs once, at the first visit to the
    // level tab, and not at each return to it.
    if (firstShowMechineOrFood) {
        firstShowMechineOrFood = false;
        FindLevel(-1);
    }
}

void LevelPopup::OnTogFoodValueChanged(bool isOn) {
    ShowGridTab(false, isOn);
}

void LevelPopup::OnTogMechineValueChanged(bool isOn) {
    ShowGridTab(true, isOn);
}

void LevelPopup::OnKeyPackClick() {
    engine::GameObject* hint = Util::CreatePopup("KeyPackPopup", gameObject()->parent());
    // The restaurant popup is hidden only when there is another popup to show; if not, it stays
    // usable.
    if (!hint) {
        engine::Log::Warning("KeyPackPopup is missing: the restaurant popup stays");
        return;
    }
    engine::Ref<LevelPopup> self = this;
    if (auto* base = hint->GetComponent<PopupBase>())
        base->onComplete = [self] {
            if (self) self->ShowView();
        };
    HideSelf();
}

void LevelPopup::HideSelf() {
    // Deactivating keeps the lists, the plan and opening_ alive for ShowView. UnlockCurrentBox
    // refuses to work in the meantime, as it asks for an active popup.
    gameObject()->SetActive(false);
}

void LevelPopup::ShowView() {
    // The level tab goes without the top bar, while the upgrade tabs show the coins.
    const bool levelTab = tog_Level && tog_Level->isOn();
    EventMgr::TriggerEvent(levelTab ? EventType::TOP_HIDE_ALL : EventType::TOP_SHOW_COIN);
    // Put back to its starting height, because DropBadge animates from wherever the badge is.
    if (engine::RectTransform* badge = keyRewardItem.Get())
        badge->anchoredPosition = {-520 * scale, 270 * scale};
    gameObject()->SetActive(true);
    DropBadge();
    // The base version is named on purpose: this class's own InitView would raise the mask and
    // schedule CheckGuide a second time.
    PopupBase::InitView();
}

void LevelPopup::OnCloseClick() {
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    engine::RectTransform* badge = keyRewardItem.Get();
    if (badge && badge->gameObject()->activeSelf()) {
        // A fall still in progress would pull against the rise that follows.
        tw::Kill(badge);
        tw::DOAnchorPosY(badge, 270, 0.2f);
    }
    PopupBase::OnCloseClick();
}

// ---- the tutorials ----

namespace {

std::string T(const char* key) {
    return LocalizationMgr::Instance().GetValue(key);
}

engine::GameObject* Go(const engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

engine::RectTransform* Rect(engine::GameObject* g) {
    return g ? g->rectTransform() : nullptr;
}

}  // namespace

bool LevelPopup::BoxGuideDue() const {
    // Both tutorials are about the first restaurant's list, so they only count while it is shown.
    if (selectIndex != 0) return false;
    auto& save = GameManager::Instance().SaveManager();
    auto config = Values().GetMapConfig(0);
    if (!config) return false;
    int tier = 0;
    // This overload also fills tier by reference.
    const int P = Values().GetCurrentLevel(tier);
    const int keys = save.GameData.keyCount;
    const RestaurantData& first = save.GetRestaurantData(0, 0);
    // The first box's tutorial is due at level 9, with no tier of it counted yet, while that box
    // is unopened and the keys match its total exactly. An absent or empty box list counts as
    // unopened.
    if (P == 9 && tier == 0 && !config->boxes.empty()) {
        const bool open =
            first.boxDataList && !first.boxDataList->empty() && first.boxDataList->front().isBoxOpen;
        if (!open && keys == config->boxes.front().totalKeyCount) return true;
    }
    // The restaurant box follows at level 15 under the same exact match, here against the total of
    // the whole restaurant.
    return P == 15 && !first.isResBoxOpen && keys == config->totalKeyCount;
}

bool LevelPopup::FingerDue() {
    if (!_mapConfig || _mapConfig->configs.empty()) return false;
    GameProgressData& progress = GameManager::Instance().SaveManager().GameData;
    // The saved map and its restaurant are turned into an overall index, because selectIndex is
    // compared with it.
    const int current = Values().TotalResIndex(progress.currMap, progress.GetCurrentResIndex());
    return selectIndex == current && !Data().isResBoxOpen && progress.keyCount == _mapConfig->totalKeyCount;
}

void LevelPopup::ShowFinger(engine::RectTransform* target) {
    if (!fingerMask || !target) return;
    fingerMask->gameObject()->SetActive(true);
    fingerMask->SetTarget(target);
}

void LevelPopup::GuideDone() {
    // A tap in the guide may have started a box opening. The mask then belongs to that opening,
    // and RevealStep or AfterBoxClaim lowers it.
    if (!opening_) ShowMask(false);
}

void LevelPopup::CheckGuide() {
    if (opening_) return;  // the box's own opening owns the screen
    // The popup can open on an upgrade tab after a loss; the level tutorials need the level page
    // and are passed over.
    if (!levelPage || !levelPage->activeSelf()) {
        ShowMask(false);
        // No tutorial will point at a held box: it opens as it would have.
        if (boxGuideDue_ && plan_.BoxFull()) EventMgr::TriggerEvent(EventType::LEVEL_OPEN_BOX);
        return;
    }
    auto& gm = GameManager::Instance();
    SaveManager& save = gm.SaveManager();
    TimeData& time = save.TimeData;
    int tier = 0;
    const int P = Values().GetCurrentLevel(tier);
    const bool fresh = tier == 0;
    if (P == 4 && fresh) {
        const RestaurantData& first = save.GetRestaurantData(0, 0);
        // An appliance without a saved entry counts as level 0, so a save without the list still
        // gets the tutorial.
        auto level = [&first](size_t i) {
            return first.mechineDataList && i < first.mechineDataList->size()
                       ? (*first.mechineDataList)[i].currLevel
                       : 0;
        };
        // Runs only while the first two appliances have not been upgraded, since the guide leads
        // through exactly those two upgrades.
        if (!time.levelGuide1 && level(0) == 0 && level(1) == 0) {
            // Set as the guide starts, so it is not begun twice. The free-boost flags work
            // differently: they are set when the gift is taken.
            time.levelGuide1 = true;
            ApplianceGuide();
            return;
        }
    } else if (P == 7 && fresh) {
        if (!time.levelGuide2) {
            time.levelGuide2 = true;
            ReplayGuide();
            return;
        }
    } else if (P == 9 && fresh) {
        if (BoxGuideDue()) {
            // Position 9 lies in row 3, because 9 / 3 is 3. The list gets time to bring the cell
            // into view before the guide points at it.
            ScrollToCurrentLevel(3, 0.3f);
            engine::Ref<LevelPopup> self = this;
            tw::DelayedCall(this, 0.3f, [self] {
                if (self) self->BoxGuide(9, "");
            });
            return;
        }
    } else if (P == 11 && fresh && !time.levelGuide3) {
        // levelGuide3 is left clear here; a player who closes the popup without taking the gift
        // gets this tutorial again.
        FreeBoostGuide(static_cast<int>(BoostType::UltraCooker));
        return;
    }
    if (P == 15 && BoxGuideDue()) {
        BoxGuide(15, T("guide_gift_box"));
        return;
    }
    // The current restaurant's full restaurant box, in its own list.
    if (FingerDue()) {
        // The position of the restaurant box in this list: with 40 keys in total and a first
        // levelIndex of 25 it is 15, row 5, column 0. If no cell is there, the boost tutorials
        // below still get their turn.
        const int q = _mapConfig->totalKeyCount - _mapConfig->configs.front().levelIndex;
        if (engine::GameObject* cell = CellAt(q)) {
            // The finger stands alone without a guide, so the mask has to go for the player to
            // reach the cell.
            ShowMask(false);
            ShowFinger(cell->rectTransform());
            return;
        }
    }
    if (fresh) {
        struct Later {
            int level;
            bool TimeData::*flag;
            BoostType boost;
        };
        // The flag is a pointer to member, which lets the loop test a different TimeData field for
        // each row. Level 11 is handled above with levelGuide3.
        static const Later kLater[] = {{26, &TimeData::levelGuide4, BoostType::InstantCook},
                                       {32, &TimeData::levelGuide5, BoostType::ComboTwist},
                                       {36, &TimeData::levelGuide6, BoostType::DoublePrice},
                                       {40, &TimeData::levelGuide7, BoostType::AutoFeed}};
        for (const Later& l : kLater)
            if (P == l.level && !(time.*(l.flag))) {
                FreeBoostGuide(static_cast<int>(l.boost));
                return;
            }
    }
    // No tutorial was due, so the mask raised by InitView comes down.
    ShowMask(false);
}

// Leads through seven steps: appliance tab, pan, explanation, upgrade, plate, upgrade, and back to
// the level tab. The targets are collected beforehand, while the appliance tab is still hidden, so
// the grid has to be built by then.
void LevelPopup::ApplianceGuide() {
    GuidePopup* guide = GuidePopup::CreateGuide(gameObject()->parent());
    if (!guide) {
        ShowMask(false);
        return;
    }
    // Pan and plate are expected in the first two cells of the first row, the same two appliances
    // whose levels CheckGuide has tested.
    FoodMechineItem* row = _mechineItems.empty() ? nullptr : _mechineItems.front().Get();
    engine::GameObject* pan = row ? row->Cell(0) : nullptr;
    engine::GameObject* plate = row ? row->Cell(1) : nullptr;
    // The appliance page is a FoodPage too, so its upgrade button is found in the same way as the
    // food one.
    FoodPage* page = MechinePageOf();
    engine::GameObject* upgrade = page ? Go(page->btn_Upgrade.Get()) : nullptr;
    engine::GameObject* content = mechinePage ? mechinePage->Find("CanvasGroup/UnlockView/Content") : nullptr;
    guide->Append(GuideStep::DOStep()
                      .SetStep(T("guide_upgrade_appliances"), Go(tog_Mechine.Get()), TextPosition::Top_Right,
                               TextEmotion::Happy)
                      .SetShowFinger(true)
                      .SetPointType(PointerType::PointClick));
    guide->Append(GuideStep::DOStep()
                      .SetStep(T("guide_select_pan"), pan, TextPosition::Bottom_Right, TextEmotion::Happy)
                      .SetShowFinger(true)
                      .SetPointType(PointerType::PointClick));
    guide->Append(GuideStep::DOStep()
                      .SetStep(T("guide_upgrading_help"), TextPosition::Bottom_Left, TextEmotion::Happy)
                      .AddRoll(Rect(content)));
    guide->Append(GuideStep::DOStep()
                      .SetStep(T("guide_upgrade_pan"), upgrade, TextPosition::Top_Left, TextEmotion::Happy)
                      .SetShowFinger(true)
                      .SetFingerPosition(FingerPosition::Top_Right)
                      .SetPointType(PointerType::PointClick));
    guide->Append(GuideStep::DOStep()
                      .SetStep(T("guide_select_plate"), plate, TextPosition::Bottom_Right, TextEmotion::Happy)
                      .SetShowFinger(true));
    guide->Append(GuideStep::DOStep()
                      .SetStep(T("guide_upgrade_plate"), upgrade, TextPosition::Top_Left, TextEmotion::Happy)
                      .SetShowFinger(true)
                      .SetFingerPosition(FingerPosition::Top_Right)
                      .SetPointType(PointerType::PointClick));
    guide->Append(GuideStep::DOStep()
                      .SetStep(Go(tog_Level.Get()), true, FingerPosition::Bottom_Right)
                      .SetPointType(PointerType::PointClick));
    engine::Ref<LevelPopup> self = this;
    // The mask is lowered when the whole guide is over and not between steps.
    guide->OnComplete([self] {
        if (self) self->GuideDone();
    });
}

void LevelPopup::ReplayGuide() {
    GuidePopup* guide = GuidePopup::CreateGuide(gameObject()->parent());
    LevelPage* page = Page();
    // The second step points at the page's Play button, so without a page the tutorial is dropped
    // and the mask lowered.
    if (!guide || !page) {
        ShowMask(false);
        return;
    }
    // Position 6 is row 2, column 0. The tutorial starts when the current level is 7, so this cell
    // is one before it.
    guide->Append(GuideStep::DOStep()
                      .SetStep(T("guide_replay"), CellAt(6), TextPosition::Top_Right, TextEmotion::Happy)
                      .SetShowFinger(true)
                      .SetPointType(PointerType::PointClick));
    GuideStep play = GuideStep::DOStep().SetStep(T("guide_win_tier2"), Go(page->btn_Play.Get()),
                                                 TextPosition::Middle_Left, TextEmotion::Happy);
    // LevelPage shows keys[i] for tier index i, so keys[1] is the key of the second tier, the one
    // this step talks about.
    if (page->keys.size() > 1) play.AddRoll(Rect(page->keys[1].Get()));
    guide->Append(play.SetPointType(PointerType::PointClick));
    engine::Ref<LevelPopup> self = this;
    guide->OnComplete([self] {
        if (self) self->GuideDone();
    });
}

// Points at the box cell, with a text bubble when there is text and with the bare finger when
// there is none. The tap itself sends the event that opens the box, so UnlockCurrentBox does the
// actual work.
void LevelPopup::BoxGuide(int position, const std::string& text) {
    GuidePopup* guide = GuidePopup::CreateGuide(gameObject()->parent());
    engine::GameObject* cell = CellAt(position);
    if (!guide || !cell) {
        ShowMask(false);
        EventMgr::TriggerEvent(EventType::LEVEL_OPEN_BOX);  // the held box opens anyway
        return;
    }
    GuideStep step = text.empty() ? GuideStep::DOStep().SetStep(cell, true, FingerPosition::Bottom_Right)
                                  : GuideStep::DOStep()
                                        .SetStep(text, cell, TextPosition::Bottom_Right, TextEmotion::Happy)
                                        .SetShowFinger(true);
    step.SetPointType(PointerType::PointClick);
    // The held box opens with the tap on it.
    step.onComplete = [] { EventMgr::TriggerEvent(EventType::LEVEL_OPEN_BOX); };
    guide->Append(std::move(step));
    engine::Ref<LevelPopup> self = this;
    guide->OnComplete([self] {
        if (self) self->GuideDone();
    });
}

// A chain of four parts: a tip over the boost cell, the free-boost popup, a pointer to its collect
// button half a second later and, when that popup completes, a pointer to the boost cell. Each
// link is created by the one before it.
void LevelPopup::FreeBoostGuide(int boost) {
    LevelPage* page = Page();
    const BoostType type = static_cast<BoostType>(boost);
    BoostItem* cell = nullptr;
    if (page) switch (type) {
            case BoostType::UltraCooker:
                cell = page->_boostItems.ultraCooker.Get();
                break;
            case BoostType::InstantCook:
                cell = page->_boostItems.instantCook.Get();
                break;
            case BoostType::ComboTwist:
                cell = page->_boostItems.comboTwist.Get();
                break;
            case BoostType::DoublePrice:
                cell = page->_boostItems.doublePrice.Get();
                break;
            // AutoFeed has no case of its own and arrives here, as would any other value.
            default:
                cell = page->_boostItems.autoFeed.Get();
                break;
        }
    GuidePopup* guide = GuidePopup::CreateGuide(gameObject()->parent());
    if (!guide || !cell) {
        ShowMask(false);
        return;
    }
    // The boost cells sit in a scroll view; for AutoFeed it is moved to its right end so that the
    // tip points at a visible cell.
    if (type == BoostType::AutoFeed)
        if (auto* scroll = levelPage->GetComponentInChildren<engine::ScrollRect>(true))
            scroll->SetHorizontalNormalizedPosition(1);
    // The cell is used again several callbacks later, so it is held as a Ref and tested there, not
    // kept as a plain pointer.
    engine::Ref<BoostItem> cellRef = cell;
    // The add button rests while the tip is shown and is switched on again first thing when the
    // tip ends, before the steps that can still return early.
    if (cell->btn_Add) cell->btn_Add->SetInteractable(false);
    guide->Append(GuideStep::DOStep()
                      .SetStep(T("guide_try_boosts"), TextPosition::Top_Center, TextEmotion::Happy)
                      .AddRoll(cell->gameObject()->rectTransform()));
    engine::Ref<LevelPopup> self = this;
    guide->OnComplete([self, cellRef, type] {
        if (!self) return;
        if (cellRef && cellRef->btn_Add) cellRef->btn_Add->SetInteractable(true);
        engine::GameObject* parent = self->gameObject()->parent();
        engine::GameObject* go = Util::CreatePopup("FreeBoostPopup", parent);
        FreeBoostPopup* free = go ? go->GetComponent<FreeBoostPopup>() : nullptr;
        if (!free) {
            // A popup that came without its component could not be driven from here, so it is
            // removed again.
            if (go) engine::Destroy(go);
            engine::Log::Warning("FreeBoostPopup is missing: no free boosts");
            ShowMissingTip(parent);
            self->ShowMask(false);
            return;
        }
        free->SetBoostType(type);
        // The free-boost popup blocks input itself; closed without its gift, the tutorial comes back.
        self->ShowMask(false);
        if (free->btn_Get)
            free->btn_Get->onClick.AddListener([type] {
                // The flag is saved with the boosts, so a stop cannot grant them twice.
                SaveManager& save = GameManager::Instance().SaveManager();
                TimeData& time = save.TimeData;
                // A reference and not a copy: the test, the assignment and the save below all
                // concern the one field that belongs to this boost.
                bool& flag = type == BoostType::UltraCooker   ? time.levelGuide3
                             : type == BoostType::InstantCook ? time.levelGuide4
                             : type == BoostType::ComboTwist  ? time.levelGuide5
                             : type == BoostType::DoublePrice ? time.levelGuide6
                                                              : time.levelGuide7;
                // A second press changes nothing and does not save again.
                if (flag) return;
                flag = true;
                save.SaveGameData();
            });
        auto last = [self, cellRef] {
            if (!self) return;
            GuidePopup* g = GuidePopup::CreateGuide(self->gameObject()->parent());
            // If the cell has gone, the tutorial ends here and the mask is still settled.
            if (!g || !cellRef) {
                self->GuideDone();
                return;
            }
            g->Append(GuideStep::DOStep()
                          .SetStep(T("guide_select_boosts"), cellRef->gameObject(), TextPosition::Top_Center,
                                   TextEmotion::Happy)
                          .SetShowFinger(true)
                          .SetPointType(PointerType::PointClick));
            g->OnComplete([self] {
                if (self) self->GuideDone();
            });
        };
        free->onComplete = last;
        engine::Ref<FreeBoostPopup> freeRef = free;
        tw::DelayedCall(self.Get(), 0.5f, [self, freeRef] {
            // The popup may have been closed during the half second; then there is no button left
            // to point at.
            if (!self || !freeRef || !freeRef->btn_Get) return;
            GuidePopup* g = GuidePopup::CreateGuide(self->gameObject()->parent());
            if (!g) return;
            g->Append(GuideStep::DOStep()
                          .SetStep(T("guide_collect_boosts"), freeRef->btn_Get->gameObject(),
                                   TextPosition::Top_Left, TextEmotion::Happy)
                          .SetShowFinger(true)
                          .SetPointType(PointerType::PointClick));
        });
    });
}

// Box 1 of restaurant 2 is asset "Reward1" in "configs/levelboxreward/res2". The caller numbers
// the restaurant box directly after the key boxes. No asset gives no table, which the caller
// treats differently from a loaded one.
std::optional<RewardTable> LevelPopup::BoxRewards(int restaurant, int box) {
    auto config = Values().loader().Load<LevelBoxRewardConfig>(
        "configs/levelboxreward/res" + std::to_string(restaurant), "Reward" + std::to_string(box));
    if (!config) return std::nullopt;
    return BoxRewardTable(config->rewards);
}

RewardTable LevelPopup::BoxRewardTable(const std::vector<AccountReward>& rewards) {
    RewardTable table;
    for (const AccountReward& r : rewards) table.Add(r.type, r.num);
    return table;
}

void LevelPopup::UnlockCurrentBox() {
    // The event can come from a tutorial, from CheckGuide or from elsewhere, so a second request
    // during an opening is turned away; otherwise one box could be paid out twice.
    if (opening_ || !_mapConfig || !gameObject()->activeSelf()) {
        engine::Log::Warning("restaurant popup: a box is opening already or the popup is not shown");
        return;
    }
    RestaurantData& record = Data();
    const int keys = GameManager::Instance().SaveManager().GameData.keyCount;
    const int boxes = static_cast<int>(_mapConfig->boxes.size());
    // True when currLockedBox names a key box that both the config and the save know and that is
    // still closed. In any other case the restaurant box is meant.
    const bool keyBox = currLockedBox >= 0 && currLockedBox < boxes && record.boxDataList &&
                        currLockedBox < static_cast<int>(record.boxDataList->size()) &&
                        !(*record.boxDataList)[static_cast<size_t>(currLockedBox)].isBoxOpen;
    const int total = keyBox ? _mapConfig->boxes[static_cast<size_t>(currLockedBox)].totalKeyCount
                             : _mapConfig->totalKeyCount;
    // Only the full box the list ends at opens; the restaurant box only once.
    if (!plan_.EndsAtBox() || keys < total || (!keyBox && record.isResBoxOpen)) {
        engine::Log::Warning("restaurant popup: no full box to open");
        return;
    }
    // Set only after all refusals, since nothing would clear it after a plain return.
    opening_ = true;
    // With three key boxes these are 0 to 2 and the restaurant box is 3. The number also selects
    // the reward asset.
    const int box = keyBox ? currLockedBox : boxes;
    if (!keyBox) currLockedBox = static_cast<int>(record.boxDataList ? record.boxDataList->size() : 0);

    ShowMask(true);
    // The box is always the last cell of a plan that ends at one: with 10 cells it is index 9, row
    // 3, column 0. If that row was not built, the animation is left out and the rewards still
    // follow.
    const int last = static_cast<int>(plan_.cells.size()) - 1;
    engine::Ref<LevelItem> row = last >= 0 && last / 3 < static_cast<int>(_levelItems.size())
                                     ? _levelItems[static_cast<size_t>(last / 3)]
                                     : engine::Ref<LevelItem>();
    const int column = last % 3;
    PlaySound("chapter_box");
    if (row)
        if (engine::SkeletonGraphic* anim = row->BoxAnim(column)) anim->SetAnimation(0, "Ready", false);
    engine::Ref<LevelPopup> self = this;
    // Halfway through the opening the burst replaces the chest.
    tw::DelayedCall(this, 0.3f, [row, column] {
        if (!row) return;
        if (engine::ParticleSystem* boom = row->BoxBoom(column)) {
            boom->gameObject()->SetActive(true);
            boom->Stop(true);
            boom->Play();
            // The burst outlives the hidden cell.
            if (engine::GameObject* cell = row->Cell(column))
                boom->gameObject()->SetParent(cell->parent(), true);
        }
        SetActive(row->Cell(column), false);
    });
    tw::DelayedCall(this, 0.6f, [self, keyBox, box] {
        if (!self) return;
        // Looked up again after the delay instead of keeping the reference from above alive over
        // it.
        RestaurantData& rec = self->Data();
        // The opened flag goes into the same save as the rewards, so a stop before it loses neither.
        auto markOpened = [&rec, keyBox, box] {
            if (keyBox)
                (*rec.boxDataList)[static_cast<size_t>(box)].isBoxOpen = true;
            else
                rec.isResBoxOpen = true;
        };
        // A load that finds nothing still opens the box. As no reward popup will follow, this
        // branch saves and continues to AfterBoxClaim itself.
        std::optional<RewardTable> rewards = BoxRewards(self->selectIndex, box);
        if (!rewards) {
            engine::Log::Error("restaurant popup: no reward asset Reward" + std::to_string(box) +
                               " of restaurant " + std::to_string(self->selectIndex) +
                               "; the box opens without rewards");
            markOpened();
            GameManager::Instance().SaveManager().SaveGameData();
            self->AfterBoxClaim(!keyBox, box);
            return;
        }
        // Marked before the reward popup is made, so that a save written from there already
        // contains the open box.
        markOpened();
        RewardPopup::ShowReward(self->gameObject()->parent())
            ->SetReward(*rewards)
            ->CanShowRewardAnim(true)
            ->OnClaimComplete([self, keyBox, box] {
                if (self) self->AfterBoxClaim(!keyBox, box);
            });
        // Out of sight while the rewards are shown; AfterBoxClaim brings the popup back. opening_
        // stays true through all of this.
        self->HideSelf();
    });
}

// Three ways on from here. The box of the player's current restaurant leads to the next restaurant
// and ends this popup, the box of an older one is taken off the list, and a key box goes on to
// reveal the levels behind it.
void LevelPopup::AfterBoxClaim(bool restaurantBox, int box) {
    auto& gm = GameManager::Instance();
    GameProgressData& progress = gm.SaveManager().GameData;
    // GrowToIndex takes an unsigned index, so a negative map selection is raised to 0 before the
    // conversion.
    const int map = std::max(0, Values().SelectMap);
    const int current = GrowToIndex(progress.mapList, static_cast<size_t>(map)).currRestaurant;
    if (restaurantBox && gm.LocalResIndex(selectIndex) == current) {
        opening_ = false;
        EventMgr::TriggerEvent(EventType::CLICK_RESTAURANT, static_cast<int32_t>(current + 1));
        engine::Destroy(gameObject());
        return;
    }
    ShowView();
    if (restaurantBox) {
        // An older restaurant's box leaves the list.
        int levels = static_cast<int>(_mapConfig->configs.size());
        for (const auto& b : _mapConfig->boxes) levels += static_cast<int>(b.configs.size());
        // With 40 levels the box shared the last row, in column 40 % 3 = 1, so that cell and its
        // light are hidden. With 39 it had a row to itself, which is destroyed and the content
        // shortened.
        if (levels % 3 != 0) {
            if (!_levelItems.empty() && _levelItems.back()) {
                SetActive(_levelItems.back()->Cell(levels % 3), false);
                SetActive(_levelItems.back()->Light(levels % 3), false);
            }
        } else if (!_levelItems.empty()) {
            if (_levelItems.back()) engine::Destroy(_levelItems.back()->gameObject());
            _levelItems.pop_back();
            SetContentHeight();
        }
        // The plan has to follow what the list now shows: while it ended at a box,
        // UnlockCurrentBox and the tutorials could still take one to be there.
        plan_.end = LevelList::End::LastLevel;
        if (!plan_.cells.empty() && plan_.cells.back().look == LevelList::Look::Box) plan_.cells.pop_back();
        opening_ = false;
        FindLevel(-1);
        ShowMask(false);
        return;
    }
    (void)box;
    engine::Ref<LevelPopup> self = this;
    // Leaves ShowView a moment to bring the popup back before the list starts to change.
    tw::DelayedCall(this, 0.3f, [self] {
        if (self) self->UnlockBoxAnim();
    });
}

void LevelPopup::UnlockBoxAnim() {
    if (!_mapConfig) return;
    // plan_ is still the plan with the closed box at its end, so its last index is where the first
    // new level will appear.
    const int position = static_cast<int>(plan_.cells.size()) - 1;  // the box's cell
    const int keys = GameManager::Instance().SaveManager().GameData.keyCount;
    // The list as it stands now that the box is open: its levels, then the next box.
    LevelList::Plan plan = LevelList::Build(*_mapConfig, Data(), keys);
    // Noted now, because RevealStep advances currLockedBox at its end while the steps still need
    // the box being revealed.
    const int box = currLockedBox;
    engine::Ref<LevelPopup> self = this;
    tw::DelayedCall(this, 0.6f, [self, box, position, plan] {
        if (self) self->RevealStep(box, position, static_cast<size_t>(position), plan);
    });
}

// Reveals one cell per call and schedules itself again 0.1 seconds later with next + 1. The plan
// travels along by value, so no step depends on plan_ in between.
void LevelPopup::RevealStep(int box, int position, size_t next, LevelList::Plan plan) {
    const LevelSprites& sp = _LevelSprites;
    // Stops at the end of the plan, at the next box or when this box's levels are through: with
    // the box at position 9 and 6 levels behind it, cells 9 to 14 appear and 15 ends it.
    const bool done =
        next >= plan.cells.size() || plan.cells[next].look == LevelList::Look::Box ||
        next >= static_cast<size_t>(position) + _mapConfig->boxes[static_cast<size_t>(box)].configs.size();
    if (!done) {
        const int p = static_cast<int>(next);
        // The cell is the first of a new row: position 12 needs row 4, which does not exist while
        // there are only 4 rows.
        if (p / 3 >= static_cast<int>(_levelItems.size())) {
            AddRow();
            SetContentHeight();
        }
        LevelItem* row = _levelItems[static_cast<size_t>(p / 3)].Get();
        const LevelList::Cell& cell = plan.cells[next];
        if (row) {
            // The first new level takes over the box's own cell and becomes the current one. The
            // cell's MyClickEvent is removed, since from now on it is a level.
            if (p == position) {
                row->ShowSetCurrent(p % 3, cell.number, sp.currBag);
                SelectCell(p);
                if (engine::GameObject* c = row->Cell(p % 3))
                    if (auto* click = c->GetComponent<MyClickEvent>())
                        engine::Destroy(static_cast<engine::Component*>(click));
            } else {
                row->ShowSetLocked(p % 3, cell.number, sp.lockedBag);
            }
        }
        engine::Ref<LevelPopup> self = this;
        tw::DelayedCall(this, 0.1f, [self, box, position, next, plan] {
            if (self) self->RevealStep(box, position, next + 1, plan);
        });
        return;
    }
    ++currLockedBox;
    // The new plan takes effect together with the next box number, and only then may another box
    // be opened.
    plan_ = plan;
    plan_.currLockedBox = currLockedBox;
    opening_ = false;
    // If the longer list ends at a further box, that box gets the cell after the last revealed
    // level, in a new row if needed.
    if (plan.EndsAtBox() && next < plan.cells.size()) {
        const int p = static_cast<int>(next);
        if (p / 3 >= static_cast<int>(_levelItems.size())) {
            AddRow();
            SetContentHeight();
        }
        if (LevelItem* row = _levelItems[static_cast<size_t>(p / 3)].Get()) {
            if (engine::SkeletonGraphic* anim = row->BoxAnim(p % 3))
                anim->SetSkin(plan.end == LevelList::End::RestaurantBox ? "restaurant" : "default");
            row->SetBox(p % 3, plan.boxCurrent, plan.boxTotal);
        }
    }
    // Lowers the mask that UnlockCurrentBox raised, as the list is complete again.
    ShowMask(false);
}

// ---- the level list ----

float LevelPopup::CellHeight() const {
    // CellHeight, Spacing and TopMargin read the same grid layout, and both the content height and
    // the scroll target are computed from them. Without a grid, 150, 0 and 0 stand in.
    auto* grid = levelScroll && levelScroll->content
                     ? levelScroll->content->gameObject()->GetComponent<engine::GridLayoutGroup>()
                     : nullptr;
    return grid ? grid->cellSize.y : 150;
}

float LevelPopup::Spacing() const {
    auto* grid = levelScroll && levelScroll->content
                     ? levelScroll->content->gameObject()->GetComponent<engine::GridLayoutGroup>()
                     : nullptr;
    return grid ? grid->spacing.y : 0;
}

float LevelPopup::TopMargin() const {
    auto* grid = levelScroll && levelScroll->content
                     ? levelScroll->content->gameObject()->GetComponent<engine::GridLayoutGroup>()
                     : nullptr;
    return grid ? static_cast<float>(grid->padding.top) : 0;
}

void LevelPopup::SetContentHeight() {
    engine::RectTransform* content = levelScroll ? levelScroll->content.Get() : nullptr;
    if (!content) return;
    const float rows = static_cast<float>(_levelItems.size());
    // The gaps lie between rows, so the one after the last row is taken off again: a top margin of
    // 20 and 4 rows of 150 with gaps of 10 give 20 + 4 * 160 - 10 = 650.
    content->sizeDelta.y = TopMargin() + rows * (CellHeight() + Spacing()) - Spacing();
}

LevelItem* LevelPopup::AddRow() {
    engine::RectTransform* content = levelScroll ? levelScroll->content.Get() : nullptr;
    engine::GameObject* item = content ? content->gameObject()->Find("Item") : nullptr;
    if (!item) return nullptr;
    engine::GameObject* row = engine::Instantiate(*item, content->gameObject());
    // The template was switched off by InitLevelScroll, so the copy has to be switched on.
    row->SetActive(true);
    auto* levelItem = row->GetComponent<LevelItem>();
    if (!levelItem) return nullptr;
    // Taken before the row is appended, so the size is exactly this row's own index.
    levelItem->SetIndex(static_cast<int>(_levelItems.size()));
    // Passed on to each new row, so that a full box waits for the tutorial's tap. The flag
    // therefore has to be settled before rows are made.
    levelItem->holdFullBox = boxGuideDue_;
    _levelItems.push_back(levelItem);
    return levelItem;
}

// Position 10 is row 3, column 1. Positions off the list give null, which callers use to leave out
// a tutorial step.
engine::GameObject* LevelPopup::CellAt(int position) const {
    if (position < 0) return nullptr;
    const size_t row = static_cast<size_t>(position / 3);
    if (row >= _levelItems.size() || !_levelItems[row]) return nullptr;
    return _levelItems[row]->Cell(position % 3);
}

// Selects by switching the cell's toggle on; a position off the list or a cell without a toggle is
// ignored.
void LevelPopup::SelectCell(int position) {
    if (position < 0 || static_cast<size_t>(position / 3) >= _levelItems.size()) return;
    LevelItem* row = _levelItems[static_cast<size_t>(position / 3)].Get();
    engine::Toggle* t = row ? row->ToggleAt(position % 3) : nullptr;
    if (t) t->SetIsOn(true);
}

void LevelPopup::InitLevelScroll() {
    engine::RectTransform* content = levelScroll ? levelScroll->content.Get() : nullptr;
    if (engine::GameObject* item = content ? content->gameObject()->Find("Item") : nullptr)
        item->SetActive(false);
    if (!_mapConfig) return;
    auto& gm = GameManager::Instance();
    GlobalValues& values = Values();
    const int keys = gm.SaveManager().GameData.keyCount;
    plan_ = LevelList::Build(*_mapConfig, Data(), keys);
    currLockedBox = plan_.currLockedBox;
    // Decided before the loop, because AddRow copies the flag into each row it creates.
    boxGuideDue_ = BoxGuideDue() || (plan_.end == LevelList::End::RestaurantBox && FingerDue());

    // The result of the last won tier, when it was won here.
    const auto& win = values.WinGameData;
    const bool winHere = win && win->lastPlayedLevel.resIndex == selectIndex;
    const int won = winHere ? win->lastPlayedLevel.levelIndex : -1;
    bool keyFly = false;
    // The key flies only for the restaurant the player is currently at; in an older one the win
    // gets the star animation.
    if (winHere && win->hasKey) {
        GameProgressData& progress = gm.SaveManager().GameData;
        const int currentRes =
            GrowToIndex(progress.mapList, static_cast<size_t>(std::max(0, values.SelectMap))).currRestaurant;
        keyFly = gm.LocalResIndex(selectIndex) == currentRes;
    }
    // The won level must be in the plan at its own index. Otherwise the cells touched below would
    // belong to a different level.
    const bool wonListed = won >= 0 && won < static_cast<int>(plan_.cells.size()) &&
                           plan_.cells[static_cast<size_t>(won)].position == won;
    if (winHere && !wonListed) {
        // A kept win that the list does not hold (an edited save): nothing to animate.
        engine::Log::Warning("restaurant popup: won level " + std::to_string(won) + " is not in the list");
        values.ResetWinData();
        keyFly = false;
    }
    // The key needs a box to fly into, so a list that ends at a level goes without the flight.
    keyFlyDue_ = keyFly && wonListed && plan_.EndsAtBox();

    const LevelSprites& sp = _LevelSprites;
    LevelItem* row = nullptr;
    engine::GameObject* flyingKey = nullptr;
    for (size_t i = 0; i < plan_.cells.size(); ++i) {
        const LevelList::Cell& cell = plan_.cells[i];
        const int column = static_cast<int>(i % 3);
        // Columns 0, 1 and 2 share a row, and the next multiple of three starts a new one.
        if (column == 0) row = AddRow();
        if (!row) break;
        switch (cell.look) {
            case LevelList::Look::Locked:
                row->SetLocked(column, cell.number, sp.lockedBag);
                break;
            case LevelList::Look::Current:
                row->SetCurrLevel(column, cell.number, sp.currBag);
                break;
            case LevelList::Look::Unlock: {
                // A star count without a matching sprite yields a null sprite instead of an index
                // outside the list.
                SpritePtr stars = cell.stars >= 0 && cell.stars < static_cast<int>(sp.levelStars.size())
                                      ? sp.levelStars[static_cast<size_t>(cell.stars)]
                                      : nullptr;
                row->SetUnlock(column, cell.number, sp.unlockBag, stars, cell.showKey);
                break;
            }
            case LevelList::Look::Box:
                // The restaurant box is a gift box; key boxes are chests.
                if (engine::SkeletonGraphic* anim = row->BoxAnim(column))
                    anim->SetSkin(plan_.end == LevelList::End::RestaurantBox ? "restaurant" : "default");
                // While a key is still to fly, the box shows one key less, such as 7 of 8. FlyKey
                // sets the true number when the key lands.
                row->SetBox(column, keyFlyDue_ ? plan_.boxCurrent - 1 : plan_.boxCurrent, plan_.boxTotal);
                break;
        }
        // The won cell is either remembered for the key's flight, which starts after the loop, or
        // celebrated at once with its star.
        if (wonListed && cell.position == won) {
            if (keyFlyDue_) {
                SelectCell(won);
                flyingKey = row->GetKey(column);
            } else {
                const int wonRow = won / 3;
                // Duration 0 jumps there, so the won cell is in view when its star animation
                // begins.
                ScrollToCurrentLevel(wonRow, 0);
                SelectCell(won);
                row->ShowStarAnim(column);
                engine::Ref<LevelPopup> self = this;
                tw::DelayedCall(this, 0.2f, [self] {
                    if (!self) return;
                    // Reset in the delayed step and not at once, because the checks at the end of
                    // InitLevelScroll still read WinGameData.
                    Values().ResetWinData();
                    tw::DelayedCall(self.Get(), 0.1f, [self] {
                        if (!self) return;
                        LevelPage* page = self->Page();
                        engine::Ref<LevelPopup> again = self;
                        auto find = [again] {
                            if (again) again->OnFindLevel();
                        };
                        // The fill of the page's bar comes first and the search for the next level
                        // after it; without a page the search runs directly.
                        if (page)
                            page->ShowFill(find);
                        else
                            find();
                    });
                });
            }
        }
    }
    SetContentHeight();

    // A row without a key object cannot show the flight, so the code falls through and clears
    // keyFlyDue_. CheckGuide is then called from InitView as usual.
    if (keyFlyDue_ && flyingKey) {
        FlyKey(flyingKey);
        return;
    }
    keyFlyDue_ = false;
    if (plan_.end == LevelList::End::KeyBox && plan_.BoxFull())
        FindLevel(LastRow());
    else if (!Values().WinGameData || Values().WinGameData->lastPlayedLevel.resIndex != selectIndex)
        FindLevel(-1);
    else if (keyFly)
        FindLevel(-1);  // a key won with no box left to fly into
}

// Called with WinGameData present, a box as the last cell of plan_ and rows in the list. The
// flight has a pause, a hop up with growth, the move into the box and a clean-up, each started
// from the end of the one before.
void LevelPopup::FlyKey(engine::GameObject* key) {
    ShowMask(true);
    ScrollToCurrentLevel(Values().WinGameData->lastPlayedLevel.levelIndex / 3, 0);
    key->SetActive(true);
    engine::Ref<engine::GameObject> spark = key->Find("KeySpark");
    // Taken off the key, so that the spark stays at the level while the key travels.
    if (spark) spark->SetParent(key->parent(), true);
    if (plan_.end == LevelList::End::KeyBox) PlaySound("key_collect");

    // The box is the last cell: with 10 cells it sits in column 9 % 3 = 0 of the last row.
    const int boxColumn = static_cast<int>((plan_.cells.size() - 1) % 3);
    engine::Ref<LevelItem> boxRow = _levelItems.back();
    engine::Ref<engine::GameObject> keyRef = key;
    engine::Ref<LevelPopup> self = this;
    tw::DelayedCall(this, 0.6f, [self, keyRef, spark, boxRow, boxColumn] {
        if (!self || !keyRef || !boxRow) return;
        if (self->plan_.end == LevelList::End::RestaurantBox) PlaySound("key_collect");
        Replay(spark.Get());
        engine::GameObject* cell = boxRow->Cell(boxColumn);
        engine::Ref<engine::GameObject> target = cell ? cell->Find("Progress/Icon") : nullptr;
        engine::GameObject* above = self->levelScroll->gameObject()->parent();
        // Moved out of the scroll view to its parent and to the front, so the list can scroll
        // underneath without carrying the key along.
        keyRef->SetParent(above, true);
        keyRef->SetAsLastSibling();
        // The end of the first hop, slightly off the key's present place; it is noted after the
        // key has changed parents.
        engine::Vector3 noted = keyRef->rectTransform()->position();
        noted.x += 0.1f * kWorldUnit;
        noted.y += 0.1f * kWorldUnit;
        noted.z += 0.1f * kWorldUnit;
        tw::DelayedCall(self.Get(), 0.4f, [self, keyRef, spark, boxRow, boxColumn, target, noted] {
            if (!self || !keyRef) return;
            engine::RectTransform* k = keyRef->rectTransform();
            tw::DOScale(k, 2.0f, 0.3f);
            // The list scrolls towards the box while the key hops, so that the box is in view for
            // the second move.
            self->ScrollToCurrentLevel(self->LastRow(), 0.3f);
            tw::DOMove(k, noted, 0.3f)
                .SetEase(Ease::OutQuad)
                .OnComplete([self, keyRef, spark, boxRow, boxColumn, target] {
                    if (!self || !keyRef) return;
                    engine::RectTransform* k = keyRef->rectTransform();
                    tw::DOScale(k, 1.0f, 0.3f);
                    // Read only when the hop ends, because the scroll has been moving the box
                    // meanwhile. Without an icon to aim at, the key stays where it is.
                    const engine::Vector3 to = target ? target->rectTransform()->position() : k->position();
                    tw::DOMove(k, to, 0.3f)
                        .SetEase(Ease::InQuad)
                        .OnComplete([self, keyRef, spark, boxRow, boxColumn, target] {
                            if (!self) return;
                            PlaySound("key_collect");
                            // The star burst is taken out of the key first, as it would otherwise
                            // disappear with it in the destruction below.
                            engine::Ref<engine::GameObject> star = keyRef ? keyRef->Find("KeyStar") : nullptr;
                            if (star && self->levelScroll && self->levelScroll->content) {
                                star->SetParent(self->levelScroll->content->gameObject(), true);
                                Replay(star.Get());
                            }
                            if (keyRef) engine::Destroy(keyRef.Get());
                            if (target) {
                                engine::RectTransform* t = target->rectTransform();
                                tw::Sequence()
                                    .Append(tw::DOScale(t, 1.1f, 0.1f))
                                    .Append(tw::DOScale(t, 1.0f, 0.1f))
                                    .SetTarget(t);
                            }
                            if (boxRow)
                                boxRow->SetBox(boxColumn, self->plan_.boxCurrent, self->plan_.boxTotal);
                            tw::DelayedCall(self.Get(), 0.5f, [self, spark, star] {
                                if (!self) return;
                                SetActive(spark.Get(), false);
                                SetActive(star.Get(), false);
                                // The win has been shown to its end and is used up, so the next
                                // opening does not play it again.
                                Values().ResetWinData();
                                const bool openNext =
                                    self->plan_.end == LevelList::End::KeyBox && self->plan_.BoxFull();
                                // A key box that this key has filled stays in view to be opened;
                                // otherwise the list returns to the level that is next.
                                self->FindLevel(openNext ? self->LastRow() : -1);
                                self->keyFlyDue_ = false;
                                tw::DelayedCall(self.Get(), 0.3f, [self] {
                                    // InitView left the tutorials to this call. It also deals with
                                    // the mask that FlyKey raised.
                                    if (self) self->CheckGuide();
                                });
                            });
                        });
                });
        });
    });
}

// LevelList::Find makes the choice, and -1 asks for no particular row. Selection and scrolling are
// separate answers, and a negative one leaves that part out.
void LevelPopup::FindLevel(int target) {
    if (!_mapConfig) return;
    const int keys = GameManager::Instance().SaveManager().GameData.keyCount;
    const LevelList::Choice choice = LevelList::Find(*_mapConfig, Data(), keys, target);
    if (choice.position >= 0) SelectCell(choice.position);
    if (choice.scrollRow >= 0) ScrollToCurrentLevel(choice.scrollRow, 0.3f);
}

void LevelPopup::ScrollToCurrentLevel(int index, float duration) {
    engine::Ref<LevelPopup> self = this;
    // InitLevelScroll calls this while rows are still being added and before SetContentHeight. The
    // short delay lets both finish, so the range check and the height below see the complete list.
    tw::DelayedCall(this, 0.05f, [self, index, duration] {
        if (!self || index < 0 || index >= static_cast<int>(self->_levelItems.size())) return;
        engine::ScrollRect* scroll = self->levelScroll.Get();
        engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
        if (!content) return;
        const float v = scroll->gameObject()->rectTransform()->size().y / 2;
        // The centre of the row: with a top margin of 20, cells of 150 and gaps of 10, row 3 lies
        // at 20 + 3 * 160 + 75 = 575. LevelList::ScrollPosition gets this with the content height
        // and half the visible height.
        const float y = self->TopMargin() +
                        static_cast<float>(index) * (self->CellHeight() + self->Spacing()) +
                        self->CellHeight() / 2;
        const float to = LevelList::ScrollPosition(y, content->sizeDelta.y, v);
        if (duration <= 0)
            scroll->SetVerticalNormalizedPosition(to);
        else
            tw::DOVerticalNormalizedPos(scroll, to, duration);
    });
}

// ---- the upgrade grids ----

namespace {

// Callers pass the config of one kind and null for the other; foods are taken first if both are
// given. No config gives an empty list, which the grid code takes as nothing to show.
std::vector<UpgradeRules::Item> GridItems(const FoodConfig* foods, const MechineConfig* mechines) {
    if (foods) return UpgradeRules::Foods(*foods);
    if (mechines) return UpgradeRules::Mechines(*mechines);
    return {};
}

// One entry per item in the same order, so an index into the items is valid here too, even when
// the save has no list of units.
std::vector<int> RealLevels(const std::vector<UpgradeRules::Item>& items,
                            const std::optional<std::vector<UnitData>>& units) {
    std::vector<int> out;
    for (size_t i = 0; i < items.size(); ++i)
        out.push_back(UpgradeRules::RealLevel(units, i, items[i].TopLevel()));
    return out;
}

}  // namespace

FoodPage* LevelPopup::FoodPageOf() const {
    return foodPage ? foodPage->GetComponent<FoodPage>() : nullptr;
}

FoodPage* LevelPopup::MechinePageOf() const {
    return mechinePage ? mechinePage->GetComponent<FoodPage>() : nullptr;
}

bool LevelPopup::CheckBoxOpen(int n) {
    // Without a map config there are no boxes to wait for, so the check counts as passed.
    return !_mapConfig || UpgradeRules::BoxCheck(*_mapConfig, Data(), n);
}

void LevelPopup::ShowMissingTip(engine::GameObject* parent) {
    if (GuidePopup* guide = GuidePopup::CreateGuide(parent))
        guide->Append(GuideStep::DOStep().SetStep(LocalizationMgr::Instance().GetValue("tip_not_available"),
                                                  TextPosition::Bottom_Center, TextEmotion::Happy));
}

// Item 7 is in row 2; the column, 7 % 3, is left to the caller. Negative and too large indexes
// give null, so callers need just the one test.
FoodMechineItem* LevelPopup::GridRow(bool mechine, int index) const {
    const auto& rows = mechine ? _mechineItems : _foodItems;
    if (index < 0 || static_cast<size_t>(index / 3) >= rows.size()) return nullptr;
    return rows[static_cast<size_t>(index / 3)].Get();
}

void LevelPopup::InitFoodScroll() {
    InitGrid(false);
}

void LevelPopup::InitMechinScroll() {
    InitGrid(true);
}

// Builds either grid: the flag selects the scroll view, the rows, the config and the saved lists,
// and from there on foods and appliances take the same path.
void LevelPopup::InitGrid(bool mechine) {
    engine::ScrollRect* scroll = mechine ? mechineScroll.Get() : foodScroll.Get();
    auto& rows = mechine ? _mechineItems : _foodItems;
    rows.clear();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    engine::GameObject* templ = content ? content->gameObject()->Find("Item") : nullptr;
    if (templ) templ->SetActive(false);
    const std::vector<UpgradeRules::Item> items =
        GridItems(mechine ? nullptr : _foodConfig.get(), mechine ? _mechineConfig.get() : nullptr);
    if (!templ || items.empty()) return;
    RestaurantData& record = Data();
    auto& units = mechine ? record.mechineDataList : record.foodDataList;
    const auto& temp = mechine ? record.tempLevelUpMechines : record.tempLevelUpFoods;
    // units refers to the saved list itself, so Repair acts on the save. It comes before the
    // levels are read from that list below.
    UpgradeRules::Repair(units, items.size());
    const int L = Values().GetCurrentLevel();
    FoodMechineItem* row = nullptr;
    for (size_t f = 0; f < items.size(); ++f) {
        const int c = static_cast<int>(f % 3);
        if (c == 0) {
            engine::GameObject* go = engine::Instantiate(*templ, content->gameObject());
            go->SetActive(true);
            row = go->GetComponent<FoodMechineItem>();
            if (!row) return;
            // Cells start hidden, so a last row that is not full shows no empty ones: 7 items make
            // 3 rows, and two cells of the third stay hidden.
            row->HideAll();
            rows.push_back(row);
        }
        const UpgradeRules::Item& item = items[f];
        row->SetFood(c, static_cast<int>(f));
        const int U = item.UnlockNumber();
        // An item needs the player's level and the opened box that belongs to its unlock number;
        // if either is not there yet, its cell is locked.
        if (UpgradeRules::Unlocked(U, L, CheckBoxOpen(U))) {
            const int real = UpgradeRules::RealLevel(units, f, item.TopLevel());
            const bool isTemp = UpgradeRules::IsTemp(real, item.name, temp);
            // The level drawn can differ from the saved one while a temporary upgrade applies, so
            // the icon is taken from the shown level v and not from real.
            const int v = UpgradeRules::ShownLevel(real, isTemp);
            row->SetFoodOrMachine(c, v, UpgradeRules::LoadIcon(item.At(v).icon), isTemp);
        } else {
            row->SetLock(c);
        }
    }
    auto* grid = content->gameObject()->GetComponent<engine::GridLayoutGroup>();
    const float cell = grid ? grid->cellSize.y : 180;
    const float spacing = grid ? grid->spacing.y : 0;
    // Counts the bottom padding too, unlike TopMargin for the level list. Three rows of 180
    // without gaps or padding make 540.
    const float top = grid ? static_cast<float>(grid->padding.top + grid->padding.bottom) : 0;
    content->sizeDelta.y = top + static_cast<float>(rows.size()) * (cell + spacing) - spacing;
}

void LevelPopup::RefreshRecommand() {
    // The fields are cleared before anything is computed. If a step below throws, as InitAdapt
    // allows for, they say that nothing is recommended instead of keeping old indexes.
    isRecommandFood = true;
    minIndex = foodMinIndex = -1;
    foodMinCost = INT_MAX;
    // Earlier marks are removed from both grids, since the new mark may fall in the other one.
    for (const auto* rows : {&_foodItems, &_mechineItems})
        for (const auto& row : *rows)
            if (row)
                for (int c = 0; c < 3; ++c) SetActive(row->Recommend(c), false);

    RestaurantData& record = Data();
    const auto foods = GridItems(_foodConfig.get(), nullptr);
    const auto mechines = GridItems(nullptr, _mechineConfig.get());
    const UpgradeRules::Recommendation r =
        UpgradeRules::Recommend(foods, RealLevels(foods, record.foodDataList), mechines,
                                RealLevels(mechines, record.mechineDataList), Values().GetCurrentLevel());
    auto switchOn = [this](bool mechine, int index) {
        if (FoodMechineItem* row = GridRow(mechine, index))
            if (engine::Toggle* t = row->ToggleAt(index % 3)) t->SetIsOn(true);
    };
    // The best food is preselected in its grid even when the mark itself goes to an appliance.
    if (r.food >= 0) switchOn(false, r.food);
    foodMinIndex = r.food;
    foodMinCost = r.foodCost;
    minIndex = r.mechine;
    isRecommandFood = r.isRecommandFood;
    auto tip = [](engine::Toggle* tab, bool on) {
        if (tab) SetActive(tab->gameObject()->Find("Tip"), on);
    };
    // The tabs carry their own hints, set before the early return, so an old hint also disappears
    // when there is nothing to recommend.
    tip(tog_Food.Get(), r.FoodTip());
    tip(tog_Mechine.Get(), r.MechineTip());
    if (!r.Any()) return;
    if (r.mechine >= 0) switchOn(true, r.mechine);
    // At most one cell carries the mark, in the grid that the recommendation prefers, although
    // both grids may have a preselected item.
    const bool onMechine = r.MarkOnMechine();
    const int marked = onMechine ? r.mechine : r.food;
    if (FoodMechineItem* row = GridRow(onMechine, marked)) SetActive(row->Recommend(marked % 3), true);
}

void LevelPopup::RefreshFoodScroll(int foodIndex) {
    RefreshGridCell(false, foodIndex);
}

void LevelPopup::RefreshMechineScroll(int mechineIndex) {
    RefreshGridCell(true, mechineIndex);
}

void LevelPopup::RefreshGridCell(bool mechine, int index) {
    const auto items =
        GridItems(mechine ? nullptr : _foodConfig.get(), mechine ? _mechineConfig.get() : nullptr);
    FoodMechineItem* row = GridRow(mechine, index);
    // The index arrives with an event, so it is checked against the rows and the items; a last row
    // can have cells without an item behind them.
    if (!row || index >= static_cast<int>(items.size())) {
        engine::Log::Warning("restaurant popup: no grid cell for item " + std::to_string(index));
        return;
    }
    // Raised for the length of the level-up animation and lowered by its callback.
    ShowMask(true);
    RestaurantData& record = Data();
    const UpgradeRules::Item& item = items[static_cast<size_t>(index)];
    const int real = UpgradeRules::RealLevel(mechine ? record.mechineDataList : record.foodDataList,
                                             static_cast<size_t>(index), item.TopLevel());
    const bool isTemp =
        UpgradeRules::IsTemp(real, item.name, mechine ? record.tempLevelUpMechines : record.tempLevelUpFoods);
    const int v = UpgradeRules::ShownLevel(real, isTemp);
    PlaySound("item_levelup");
    engine::Ref<LevelPopup> self = this;
    row->ShowLevelUpAnim(index % 3, v, UpgradeRules::LoadIcon(item.At(v).icon), !isTemp, [self] {
        if (self) self->ShowMask(false);
    });
    // The changed level can alter costs and what is best to buy next, so both tabs are judged
    // again.
    RefreshRecommand();
}

void LevelPopup::ShowGridTab(bool mechine, bool isOn) {
    engine::Toggle* tab = mechine ? tog_Mechine.Get() : tog_Food.Get();
    ShowTab(tab, mechine ? mechineScroll.Get() : foodScroll.Get(),
            mechine ? mechinePage.Get() : foodPage.Get(), isOn);
    if (!isOn) return;
    EventMgr::TriggerEvent(EventType::TOP_SHOW_COIN);
    // The food tab opens on the recommended food whenever there is one. The appliance tab opens on
    // its own only when the recommendation is not for a food, and otherwise on the first item.
    const int recommended = mechine ? (!isRecommandFood ? minIndex : -1) : foodMinIndex;
    const int shown = recommended >= 0 ? recommended : 0;
    // A recommended index of 4 switches on row 1, column 1. The page below is set directly as
    // well, so it shows the item even if the toggle was already on.
    if (FoodMechineItem* row = GridRow(mechine, shown))
        if (engine::Toggle* t = row->ToggleAt(shown % 3)) t->SetIsOn(true);
    if (FoodPage* page = mechine ? MechinePageOf() : FoodPageOf()) page->SetPage(shown);
    Pulse(tab, mechine ? mechineWave : foodWave);
}
