#include "ui/menus/LevelPopup.h"

#include <exception>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/FingerMask.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/LocalizationMgr.h"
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
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/KeyPackConfig.h"
#include "state/save/KeyRewardData.h"
#include "state/save/RecordLists.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/LevelPage.h"
#include "ui/menus/MenuCalls.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/GuideStep.h"

namespace tw = engine::tween;
using engine::tween::Ease;

namespace {

void PlaySound(const char* name) {
    AudioMgr::Instance().PlayEffect(name, false);
}

void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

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

RestaurantData& LevelPopup::Data() {
    auto& gm = GameManager::Instance();
    return gm.SaveManager().GetRestaurantData(Values().SelectMap, gm.LocalResIndex(selectIndex));
}

LevelPage* LevelPopup::Page() const {
    return levelPage ? levelPage->GetComponent<LevelPage>() : nullptr;
}

void LevelPopup::OnRegister() {
    if (registered_) return;
    registered_ = true;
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
    EventMgr::AddEventListener(EventType::LEVEL_OPEN_BOX, this, &LevelPopup::UnlockCurrentBox);
    EventMgr::AddEventListener(EventType::REFRESH_FOOD, this, &LevelPopup::RefreshFoodScroll);
    EventMgr::AddEventListener(EventType::REFRESH_MECHINE, this, &LevelPopup::RefreshMechineScroll);
    EventMgr::AddEventListener(EventType::FIND_LEVEL, this, &LevelPopup::OnFindLevel);
    EventMgr::AddEventListener(EventType::SHOW_HIDED_POPUP, this, &LevelPopup::ShowView);
}

void LevelPopup::OnRemove() {
    for (engine::Toggle* t : {tog_Level.Get(), tog_Food.Get(), tog_Mechine.Get()})
        if (t) t->onValueChanged.RemoveAllListeners();
    if (registered_) {
        EventMgr::RemoveEventListener(EventType::LEVEL_OPEN_BOX, this, &LevelPopup::UnlockCurrentBox);
        EventMgr::RemoveEventListener(EventType::REFRESH_FOOD, this, &LevelPopup::RefreshFoodScroll);
        EventMgr::RemoveEventListener(EventType::REFRESH_MECHINE, this, &LevelPopup::RefreshMechineScroll);
        EventMgr::RemoveEventListener(EventType::FIND_LEVEL, this, &LevelPopup::OnFindLevel);
        EventMgr::RemoveEventListener(EventType::SHOW_HIDED_POPUP, this, &LevelPopup::ShowView);
        registered_ = false;
    }
    if (canShowDefault) EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
}

void LevelPopup::DestroyWithoutShowDefault() {
    canShowDefault = false;
    engine::Destroy(gameObject());
}

void LevelPopup::InitAdapt() {
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    PopupBase::InitAdapt();

    GlobalValues& values = Values();
    selectIndex = values.SelectRestaurant;
    _mapConfig = values.GetMapConfig(selectIndex);
    _foodConfig = values.GetFoodConfig(selectIndex);
    _mechineConfig = values.GetMechineConfig(selectIndex);
    if (!_mapConfig)
        engine::Log::Error("restaurant popup: restaurant " + std::to_string(selectIndex) +
                           " has no configuration");
    if (text_Title && _mapConfig) {
        if (auto* local = text_Title->gameObject()->GetComponent<LocalText>())
            local->SetKey(_mapConfig->rusteruantName);
        else
            text_Title->text = _mapConfig->rusteruantName;
    }

    InitLevelScroll();
    InitFoodScroll();
    InitMechinScroll();
    try {
        RefreshRecommand();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("restaurant popup: recommendation failed: ") + e.what());
    }

    if (!values.LoseGameData) {
        if (tog_Level) tog_Level->SetIsOn(true);
        firstShowMechineOrFood = false;
        OnTogLevelValueChanged(true);
        return;
    }
    const bool noCoinGoal = values.LoseGameData->levelConfig.winTarget.coin <= 0;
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
    values.LoseGameData.reset();
    firstShowMechineOrFood = true;
}

void LevelPopup::ShowMask(bool on) {
    SetActive(mask.Get(), on);
}

void LevelPopup::InitView() {
    InitKeyReward();
    ShowMask(true);
    if (btn_Close) btn_Close->gameObject()->rectTransform()->localScale = {0, 0, 1};
    engine::RectTransform* panel = bar.Get();
    if (panel) panel->localScale = {0.6f * scale, 0.6f * scale, 1};
    if (fingerMask) fingerMask->gameObject()->SetActive(false);
    if (panel) {
        auto* group = panel->gameObject()->GetComponent<engine::CanvasGroup>();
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
    tw::DelayedCall(this, 0.3f, [self] {
        if (!self) return;
        if (self->btn_Close) self->btn_Close->SetEnabled(true);
        // A key about to fly runs the tutorials once it has landed.
        if (!self->keyFlyDue_) self->CheckGuide();
    });
}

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
    badge->anchoredPosition = {-520 * scale, 270 * scale};
    badge->gameObject()->SetActive(true);
    if (engine::Image* fill = keyRewardFill.Get()) {
        fill->SetFillAmount(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 1.0f);
        if (auto* text = fill->gameObject()->GetComponentInChildren<engine::Text>(true))
            text->text = std::to_string(collected) + "/" + std::to_string(total);
    }
    DropBadge();
}

void LevelPopup::DropBadge() {
    engine::RectTransform* badge = keyRewardItem.Get();
    if (!badge || !badge->gameObject()->activeSelf()) return;
    tw::Kill(badge);
    tw::Sequence()
        .Append(tw::DOAnchorPosY(badge, 95 * scale, 0.25f).SetEase(Ease::InSine))
        .Append(tw::DOAnchorPosY(badge, 110 * scale, 0.2f).SetEase(Ease::OutSine))
        .Append(tw::DOAnchorPosY(badge, 95 * scale, 0.1f).SetEase(Ease::InSine))
        .SetTarget(badge);
}

void LevelPopup::Pulse(engine::Toggle* tab, tw::SequenceHandle& wave) {
    wave.Kill();
    engine::GameObject* icon = tab ? tab->gameObject()->Find("Graph/Icon") : nullptr;
    if (!icon) return;
    engine::RectTransform* rt = icon->rectTransform();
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
    if (!isOn) return;
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    Pulse(tog_Level.Get(), levelWave);
    if (firstShowMechineOrFood) {
        firstShowMechineOrFood = false;
        FindLevel(-1);
    }
}

void LevelPopup::OnTogFoodValueChanged(bool isOn) {
    ShowTab(tog_Food.Get(), foodScroll.Get(), foodPage.Get(), isOn);
    if (!isOn) return;
    EventMgr::TriggerEvent(EventType::TOP_SHOW_COIN);
    Pulse(tog_Food.Get(), foodWave);
}

void LevelPopup::OnTogMechineValueChanged(bool isOn) {
    ShowTab(tog_Mechine.Get(), mechineScroll.Get(), mechinePage.Get(), isOn);
    if (!isOn) return;
    EventMgr::TriggerEvent(EventType::TOP_SHOW_COIN);
    Pulse(tog_Mechine.Get(), mechineWave);
}

void LevelPopup::OnKeyPackClick() {
    engine::GameObject* hint = Util::CreatePopup("KeyPackPopup", gameObject()->parent());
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
    gameObject()->SetActive(false);
}

void LevelPopup::ShowView() {
    const bool levelTab = tog_Level && tog_Level->isOn();
    EventMgr::TriggerEvent(levelTab ? EventType::TOP_HIDE_ALL : EventType::TOP_SHOW_COIN);
    if (engine::RectTransform* badge = keyRewardItem.Get())
        badge->anchoredPosition = {-520 * scale, 270 * scale};
    gameObject()->SetActive(true);
    DropBadge();
    PopupBase::InitView();
}

void LevelPopup::OnCloseClick() {
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    engine::RectTransform* badge = keyRewardItem.Get();
    if (badge && badge->gameObject()->activeSelf()) {
        tw::Kill(badge);
        tw::DOAnchorPosY(badge, 270, 0.2f);
    }
    PopupBase::OnCloseClick();
}

void LevelPopup::CheckGuide() {
    ShowMask(false);
}

void LevelPopup::UnlockCurrentBox() {
    engine::Log::Info("restaurant popup: box " + std::to_string(currLockedBox) + " is ready to open");
}

// ---- the level list ----

float LevelPopup::CellHeight() const {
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
    content->sizeDelta.y = TopMargin() + rows * (CellHeight() + Spacing()) - Spacing();
}

LevelItem* LevelPopup::AddRow() {
    engine::RectTransform* content = levelScroll ? levelScroll->content.Get() : nullptr;
    engine::GameObject* item = content ? content->gameObject()->Find("Item") : nullptr;
    if (!item) return nullptr;
    engine::GameObject* row = engine::Instantiate(*item, content->gameObject());
    row->SetActive(true);
    auto* levelItem = row->GetComponent<LevelItem>();
    if (!levelItem) return nullptr;
    levelItem->SetIndex(static_cast<int>(_levelItems.size()));
    _levelItems.push_back(levelItem);
    return levelItem;
}

engine::GameObject* LevelPopup::CellAt(int position) const {
    if (position < 0) return nullptr;
    const size_t row = static_cast<size_t>(position / 3);
    if (row >= _levelItems.size() || !_levelItems[row]) return nullptr;
    return _levelItems[row]->Cell(position % 3);
}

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

    // The result of the last won tier, when it was won here.
    const auto& win = values.WinGameData;
    const bool winHere = win && win->lastPlayedLevel.resIndex == selectIndex;
    const int won = winHere ? win->lastPlayedLevel.levelIndex : -1;
    bool keyFly = false;
    if (winHere && win->hasKey) {
        GameProgressData& progress = gm.SaveManager().GameData;
        const int currentRes =
            GrowToIndex(progress.mapList, static_cast<size_t>(std::max(0, values.SelectMap))).currRestaurant;
        keyFly = gm.LocalResIndex(selectIndex) == currentRes;
    }
    const bool wonListed = won >= 0 && won < static_cast<int>(plan_.cells.size()) &&
                           plan_.cells[static_cast<size_t>(won)].position == won;
    if (winHere && !wonListed) {
        // A kept win that the list does not hold (an edited save): nothing to animate.
        engine::Log::Warning("restaurant popup: won level " + std::to_string(won) + " is not in the list");
        values.ResetWinData();
        keyFly = false;
    }
    keyFlyDue_ = keyFly && wonListed && plan_.EndsAtBox();

    const LevelSprites& sp = _LevelSprites;
    LevelItem* row = nullptr;
    engine::GameObject* flyingKey = nullptr;
    for (size_t i = 0; i < plan_.cells.size(); ++i) {
        const LevelList::Cell& cell = plan_.cells[i];
        const int column = static_cast<int>(i % 3);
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
                row->SetBox(column, keyFlyDue_ ? plan_.boxCurrent - 1 : plan_.boxCurrent, plan_.boxTotal);
                break;
        }
        if (wonListed && cell.position == won) {
            if (keyFlyDue_) {
                SelectCell(won);
                flyingKey = row->GetKey(column);
            } else {
                const int wonRow = won / 3;
                ScrollToCurrentLevel(wonRow, 0);
                SelectCell(won);
                row->ShowStarAnim(column);
                engine::Ref<LevelPopup> self = this;
                tw::DelayedCall(this, 0.2f, [self] {
                    if (!self) return;
                    Values().ResetWinData();
                    tw::DelayedCall(self.Get(), 0.1f, [self] {
                        if (!self) return;
                        LevelPage* page = self->Page();
                        engine::Ref<LevelPopup> again = self;
                        auto find = [again] {
                            if (again) again->OnFindLevel();
                        };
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

void LevelPopup::FlyKey(engine::GameObject* key) {
    ShowMask(true);
    ScrollToCurrentLevel(Values().WinGameData->lastPlayedLevel.levelIndex / 3, 0);
    key->SetActive(true);
    engine::Ref<engine::GameObject> spark = key->Find("KeySpark");
    if (spark) spark->SetParent(key->parent(), true);
    if (plan_.end == LevelList::End::KeyBox) PlaySound("key_collect");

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
        keyRef->SetParent(above, true);
        keyRef->SetAsLastSibling();
        engine::Vector3 noted = keyRef->rectTransform()->position();
        noted.x += 0.1f * kWorldUnit;
        noted.y += 0.1f * kWorldUnit;
        noted.z += 0.1f * kWorldUnit;
        tw::DelayedCall(self.Get(), 0.4f, [self, keyRef, spark, boxRow, boxColumn, target, noted] {
            if (!self || !keyRef) return;
            engine::RectTransform* k = keyRef->rectTransform();
            tw::DOScale(k, 2.0f, 0.3f);
            self->ScrollToCurrentLevel(self->LastRow(), 0.3f);
            tw::DOMove(k, noted, 0.3f)
                .SetEase(Ease::OutQuad)
                .OnComplete([self, keyRef, spark, boxRow, boxColumn, target] {
                    if (!self || !keyRef) return;
                    engine::RectTransform* k = keyRef->rectTransform();
                    tw::DOScale(k, 1.0f, 0.3f);
                    const engine::Vector3 to = target ? target->rectTransform()->position() : k->position();
                    tw::DOMove(k, to, 0.3f)
                        .SetEase(Ease::InQuad)
                        .OnComplete([self, keyRef, spark, boxRow, boxColumn, target] {
                            if (!self) return;
                            PlaySound("key_collect");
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
                                Values().ResetWinData();
                                const bool openNext =
                                    self->plan_.end == LevelList::End::KeyBox && self->plan_.BoxFull();
                                self->FindLevel(openNext ? self->LastRow() : -1);
                                self->keyFlyDue_ = false;
                                tw::DelayedCall(self.Get(), 0.3f, [self] {
                                    if (self) self->CheckGuide();
                                });
                            });
                        });
                });
        });
    });
}

void LevelPopup::FindLevel(int target) {
    if (!_mapConfig) return;
    const int keys = GameManager::Instance().SaveManager().GameData.keyCount;
    const LevelList::Choice choice = LevelList::Find(*_mapConfig, Data(), keys, target);
    if (choice.position >= 0) SelectCell(choice.position);
    if (choice.scrollRow >= 0) ScrollToCurrentLevel(choice.scrollRow, 0.3f);
}

void LevelPopup::ScrollToCurrentLevel(int index, float duration) {
    engine::Ref<LevelPopup> self = this;
    tw::DelayedCall(this, 0.05f, [self, index, duration] {
        if (!self || index < 0 || index >= static_cast<int>(self->_levelItems.size())) return;
        engine::ScrollRect* scroll = self->levelScroll.Get();
        engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
        if (!content) return;
        const float v = scroll->gameObject()->rectTransform()->size().y / 2;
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
