/*
 * Drives the map screen: puts a map under the panel, keeps the coin and diamond texts current and
 * opens popups on taps. Start loads the map, then either shows a waiting win or runs CheckExp and,
 * after it, CheckGuide, which leads to the first tutorial or to the popup queue. The queue is
 * orderList, a chain in which an entry hands on level and part by calling Next, at once or when
 * its popup completes. Once it is empty, Next ends in ShowLevel. Callbacks given to tweens and
 * popups that touch the panel hold an engine::Ref and test it first.
 */
#include "ui/menus/MainPanel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/DebugMgr.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/HouseView.h"
#include "ui/menus/MapBar.h"
#include "ui/menus/MapView.h"
#include "ui/menus/MenuCalls.h"
#include "ui/offers/BankPopup.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/GuideStep.h"
#include "ui/popups/PopupBase.h"

namespace tw = engine::tween;

std::function<bool(engine::GameObject*, std::function<void()>)> MainPanel::openLevelUp;
// When set, this replaces the popup creation in OpenQueued. Its result follows the same rule: true
// means the completion will carry the queue on, false makes the caller go on itself.
std::function<bool(const std::string&, std::function<void()>)> MainPanel::openQueued;

namespace {

GameManager& Gm() {
    return GameManager::Instance();
}

// Before the window's first layout the canvas may have no size (or an endless one from a zero-high
// output); the ratios below would then turn the map and every house position into NaN, so such a
// canvas counts as the reference screen.
engine::Vector2 CanvasSize() {
    const engine::Vector2 c = engine::Runtime::Current().canvasSize();
    const bool usable = std::isfinite(c.x) && std::isfinite(c.y) && c.x > 0 && c.y > 0;
    return usable ? c : engine::Vector2{1280, 720};
}

// Reads the number back from the label, so a count can start from what the player sees. A missing
// label or text that is no number gives 0.
int ShownNumber(const engine::Text* text) {
    return text ? std::atoi(text->text.c_str()) : 0;
}

}  // namespace

// Two digits are the least width, not a limit: 100 hours print as "100:00:00".
std::string MainPanel::Countdown(int64_t hours, int64_t minutes, int64_t seconds) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(seconds));
    return buf;
}

// Time left in seconds, with a negative value counted as zero. For 93784 (1 day, 2 h, 3 min, 4 s)
// HoursPart drops the day and gives "02:03:04", while the other forms keep it in the hours and
// give "26:03:04".
std::string MainPanel::Countdown(int64_t left, HourForm form) {
    if (left < 0) left = 0;
    const int64_t days = left / 86400;
    const int64_t hoursPart = (left / 3600) % 24;
    const int64_t hours = form == HourForm::HoursPart      ? hoursPart
                          : form == HourForm::DaysAndHours ? days * 24 + hoursPart
                                                           : left / 3600;
    return Countdown(hours, (left / 60) % 60, left % 60);
}

// Looked up from currMap on each call because LoadMap replaces the map; null while there is no
// map.
MapView* MainPanel::mapView() const {
    return currMap ? currMap->GetComponent<MapView>() : nullptr;
}

// Entry checks: when the panel is created.
void MainPanel::Awake() {
    EntryChecks();
}

// The opening: after creation, before the first frame.
void MainPanel::Start() {
    const engine::Vector2 canvas = CanvasSize();
    // 0.5625 is 720 / 1280, so narrow means taller than 16:9. A 1024 x 768 canvas has the ratio
    // 0.75 and gets scale 1024 * 720 / (768 * 1280) = 0.75; wider canvases keep 1. This has to
    // come before LoadMap, which reads scale.
    const bool narrow = canvas.y / canvas.x > 0.5625f;
    scale = narrow ? canvas.x * 720 / (canvas.y * 1280) : 1.0f;
    if (narrow) {
        if (tog_DropDown) tog_DropDown->gameObject()->rectTransform()->anchoredPosition.x *= scale;
        for (engine::GameObject* go :
             {buttonScroll ? buttonScroll->gameObject() : nullptr, scrollArrows.Get()}) {
            if (!go) continue;
            go->rectTransform()->localScale = {scale, scale, 1};
            go->rectTransform()->anchoredPosition.y *= scale;
        }
    }
    isShowLevelUp = false;
    if (_mapBar) {
        engine::Ref<MainPanel> self = this;
        _mapBar->onLoadMap = [self] {
            if (self) self->LoadMap();
        };
    }
    LoadMap();
    if (mask) mask->SetActive(true);
    AudioMgr::Instance().PlayMusic("bgm_main", true);
    AddListeners();

    auto& values = Gm().GlobalValues();
    // With a win still waiting to be shown, neither CheckExp nor CheckGuide is started from here.
    if (values.WinGameData && !values.WinGameData->isShowReward) {
        ShowWaitingWin();
    } else {
        auto& account = Gm().SaveManager().AccountData;
        if (text_Level) text_Level->SetText(std::to_string(account.userLevel));
        if (text_Coins) text_Coins->SetText(std::to_string(account.GetCoins(values.SelectMap)));
        engine::Ref<MainPanel> self = this;
        // The tutorial or the popup queue starts only from this callback, so nothing from the
        // queue opens before CheckExp is done.
        CheckExp([self] {
            if (self) self->CheckGuide();
        });
    }
    if (text_Diamond) text_Diamond->SetText(std::to_string(Gm().SaveManager().AccountData.diamonds));
    // A fallback for every path above: should none of them reach HideMask, the mask still goes
    // away after kMaskFallback.
    engine::Ref<engine::GameObject> m = mask;
    tw::DelayedCall(this, kMaskFallback, [m] {
        if (m && m->activeSelf()) m->SetActive(false);
    });
}

void MainPanel::OnDestroy() {
    AudioMgr::Instance().StopMusic();
    subs_.Clear();
}

void MainPanel::AddListeners() {
    // Subscribing twice would run each handler twice per event, so a repeated call does nothing.
    if (!subs_.empty()) return;
    subs_.Listen(EventType::REFRESH_ACCOUNT, this, &MainPanel::OnRefreshAccount);
    subs_.Listen(EventType::ON_GET_REWARD, this, &MainPanel::OnGetReward);
    subs_.Listen(EventType::REFRESH_BANK, this, &MainPanel::OnRefreshBank);
    subs_.Listen(EventType::CLICK_RESTAURANT, this, &MainPanel::OnClickRes);
}

void MainPanel::OnRefreshAccount() {
    auto& account = Gm().SaveManager().AccountData;
    // Both counts start from the number on the label, so no earlier balance has to be stored.
    ShowNumAnim(text_Coins.Get(), ShownNumber(text_Coins.Get()),
                account.GetCoins(Gm().GlobalValues().SelectMap), 0.5f, nullptr);
    ShowNumAnim(text_Diamond.Get(), ShownNumber(text_Diamond.Get()), account.diamonds, 0.5f, nullptr);
    CheckExp(nullptr);
}

// The reward passed in is not read: the texts follow the account data alone.
void MainPanel::OnGetReward(RewardTable, bool) {
    OnRefreshAccount();
}

void MainPanel::OnRefreshBank() {
    RefreshBankLook();
    RefreshButtonScrollSize();
}

// Counts the label from start to end. The cast drops the fraction, so 14.9 on the way from 10 to
// 20 shows as 14. The label is held by reference and checked on each update, since it can vanish
// during the count.
void MainPanel::ShowNumAnim(engine::Text* text, int start, int end, float duration,
                            std::function<void()> done) {
    engine::Ref<engine::Text> t = text;
    auto tween = tw::Float(static_cast<float>(start), static_cast<float>(end), duration, [t](float v) {
                     if (t) t->SetText(std::to_string(static_cast<int>(v)));
                 }).SetTarget(this);
    if (done) tween.OnComplete(std::move(done));
}

// Returns the map on show after the call: the new one, or the old one when the template is missing
// or cannot be instantiated. That is null only if there was no map before. SelectMap must be set
// beforehand, as the coin text is read for it.
engine::GameObject* MainPanel::LoadMap() {
    auto& gm = Gm();
    auto prefab = gm.LoadMapPrefab();
    if (!prefab) {
        // Keep whatever map is shown rather than leaving the screen empty.
        engine::Log::Error("map screen: no template \"Map" + std::to_string(gm.GlobalValues().SelectMap) +
                           "\"");
        return currMap.Get();
    }
    engine::GameObject* map = prefab->Instantiate(gameObject());
    if (!map) return currMap.Get();
    map->SetAsFirstSibling();
    if (text_Coins)
        text_Coins->SetText(
            std::to_string(gm.SaveManager().AccountData.GetCoins(gm.GlobalValues().SelectMap)));
    const engine::Vector2 canvas = CanvasSize();
    // A narrow canvas shrinks the whole map by the scale from Start. Otherwise the map keeps its
    // scale and only gets wider: at 1600 x 720 the factor is 1600 * 720 / (720 * 1280) = 1.25.
    if (canvas.y / canvas.x > 0.5625f)
        map->rectTransform()->localScale = {scale, scale, 1};
    else
        map->rectTransform()->sizeDelta.x *= canvas.x * 720 / (canvas.y * 1280);
    // The old map goes only once its replacement exists, and a moment later. currMap changes at
    // once, so mapView already finds the new map while the old one is still there.
    if (engine::GameObject* old = currMap.Get()) engine::Destroy(old, 0.01f);
    currMap = map;
    return map;
}

void MainPanel::HideMask() {
    if (mask) mask->SetActive(false);
}

// Level 1 with part 0 is the one state that gets the house tutorial; any other goes to the popup
// queue after 0.2 s. The tutorial path does not touch the queue.
void MainPanel::CheckGuide() {
    int part = 0;
    const int level = Gm().GlobalValues().GetCurrentLevel(part);
    if (level != 1 || part != 0) {
        engine::Ref<MainPanel> self = this;
        tw::DelayedCall(this, 0.2f, [self, level, part] {
            if (!self) return;
            self->ShowPopups(level, part);
            self->HideMask();
        });
        return;
    }
    HideMask();
    // The current restaurant's house: the second house of our first map is still locked here.
    auto& gm = Gm();
    const int current =
        gm.TotalResIndex(gm.GlobalValues().SelectMap, gm.SaveManager().GameData.GetCurrentResIndex());
    MapView* view = mapView();
    HouseView* house = view ? view->FindHouse(current) : nullptr;
    if (!house) {
        engine::Log::Warning("map screen: no house " + std::to_string(current) + " for the first tutorial");
        return;
    }
    GuideRequest step;
    step.text = LocalizationMgr::Instance().GetValue("guide_select_shop");
    step.ringScale = 2.5f;
    const engine::Vector3 at = house->gameObject()->rectTransform()->position();
    // Only the ring is shifted from the house's position; the step's target stays the house
    // itself.
    step.ringPosition = {at.x - 0.35f * kWorldUnit, at.y + 0.35f * kWorldUnit, at.z};
    step.target = house->gameObject();
    // Stored before the overlay is created, so the step is on record even when the overlay is not
    // available.
    lastGuide_ = step;
    GuidePopup* guide = GuidePopup::CreateGuide(gameObject()->parent());
    if (!guide) {
        engine::Log::Warning("map screen: the tutorial overlay is not available");
        return;
    }
    engine::Ref<MainPanel> self = this;
    guide
        ->Append(GuideStep::DOStep()
                     .SetStep(step.text, house->gameObject(), TextPosition::Top_Right, TextEmotion::Happy)
                     .SetPointType(PointerType::PointClick)
                     .SetTargetScale(step.ringScale)
                     .SetShowFinger(true)
                     .ResetTargetPos(step.ringPosition))
        .OnComplete([self] {
            if (self) self->HideMask();
        });
}

// localRes counts within the selected map, and an index past its end means the first restaurant of
// the next map. With 5 restaurants, index 5 selects map m + 1, while total is still counted from
// map m and localRes.
void MainPanel::OnClickRes(int localRes) {
    auto& gm = Gm();
    auto& values = gm.GlobalValues();
    const int m = values.SelectMap;
    const int total = gm.TotalResIndex(m, localRes);
    if (localRes >= values.RestaurantCount(m)) {
        auto& maps = gm.SaveManager().GameData.mapList;
        // The saved list may be absent or too short for the next map; then only this reset is
        // skipped and the map still changes.
        if (maps && static_cast<int>(maps->size()) > m + 1) (*maps)[m + 1].currRestaurant = 0;
        values.SetSelectMap(m + 1);
        LoadMap();
    }
    // Raised a moment later, when LoadMap has already put the new map in place. The callback
    // carries only the number, so it needs nothing from the panel.
    tw::DelayedCall(this, 0.01f,
                    [total] { EventMgr::TriggerEvent<int>(EventType::SHOW_LEVEL_POPUP, total); });
}

// The popup becomes a sibling of this panel, not its child. Null means there is no such popup; the
// tap then leaves only a warning in the log.
engine::GameObject* MainPanel::OpenPopup(const std::string& name) {
    engine::GameObject* popup = Util::CreatePopup(name, gameObject()->parent());
    if (!popup) engine::Log::Warning("map screen: no popup \"" + name + "\"");
    return popup;
}

void MainPanel::OnDailyClick() {
    OpenPopup("DailyPopup");
}
void MainPanel::OnBankClick() {
    // The piggy-bank tutorial hands its second step to the popup this tap opened.
    bankPopup_ = OpenPopup("BankPopup");
}
void MainPanel::OnFreeDiamondClick() {
    OpenPopup("FreeDiamondPopup");
}
void MainPanel::OnNewcommerClick() {
    OpenPopup("NewcommerPopup");
}
void MainPanel::OnSpecialGiftClick() {
    OpenPopup("SpecialGiftPopup");
}
void MainPanel::OnGrandSaleClick() {
    OpenPopup("GrandSalePopup");
}
void MainPanel::OnRemoveAdClick() {
    OpenPopup("RemoveAdPopup");
}
void MainPanel::OnStreakChallengeClick() {
    OpenPopup("StreakChallengePopup");
}
void MainPanel::OnJuicyFruitsClick() {
    OpenPopup("JuicyFruitPopup");
}
void MainPanel::OnVIPClick() {
    OpenPopup("VIPPopup");
}
void MainPanel::OnDinnerPeakClick() {
    OpenPopup("DinnerPeakPopup");
}
void MainPanel::OnHappyShoppingClick() {
    OpenPopup("HappyShoppingPopup");
}
void MainPanel::OnDeliciousPackClick() {
    OpenPopup("DeliciousPackPopup");
}
void MainPanel::OnGoldPassClick() {
    OpenPopup("Season");
}
void MainPanel::OnSettingClick() {
    OpenPopup("SettingPopup");
}
void MainPanel::OnSandaPackClick() {
    OpenPopup("SantaPackPopup");
}
void MainPanel::OnChristmasBundleClick() {
    OpenPopup("ChristmasBundlePopup");
}

void MainPanel::OnTaskClick() {
    auto& gift = Gm().SaveManager().GiftData;
    // The flag and the icon are cleared before the popup is opened, so the mark goes away on the
    // tap even if no popup appears.
    if (gift.taskData && gift.taskData->showDialog) {
        gift.taskData->showDialog = false;
        if (btn_Task)
            if (engine::GameObject* icon = btn_Task->gameObject()->Find("Icon")) icon->SetActive(false);
    }
    OpenPopup("DailyTaskPopup");
}

void MainPanel::OnShowShopClick() {
    auto& assets = engine::AssetDatabase::Default();
    const std::string path = "prefabs/panels/ShopPanel";
    // The shop is a panel template loaded by path rather than a popup made by name, so its
    // presence is checked here.
    if (!assets.Exists(path, engine::AssetDatabase::Kind::Template)) {
        engine::Log::Warning("map screen: no panel \"ShopPanel\"");
        return;
    }
    if (auto shop = assets.LoadTemplate(path)) shop->Instantiate(gameObject()->parent());
}

void MainPanel::OnMapListClick() {
    if (!_mapBar) {
        engine::Log::Warning("map screen: no map drawer");
        return;
    }
    _mapBar->ShowScroll();
}

void MainPanel::OnDebugModeClick() {
    if (tog_DropDown) tog_DropDown->SetIsOn(false);
    engine::Log::Warning("map screen: no debug menu");
}

// The popup queue: the entries in their fixed order, behind any season-pass entry queued at the
// panel's creation.
void MainPanel::ShowPopups(int level, int part) {
    // The queued functions keep a pointer to their entry, so the list QueueEntries returns must
    // stay in place until the queue has run. Nothing is checked yet: each condition is tested when
    // its turn comes.
    for (const QueueEntry& entry : QueueEntries()) {
        const QueueEntry* e = &entry;
        orderList.push_back([this, e](int l, int p) { RunEntry(*e, l, p); });
    }
    Next(level, part);
}

void MainPanel::RunEntry(const QueueEntry& entry, int level, int part) {
    // Built at the entry's turn, so the check sees the flags as earlier entries left them. An
    // empty answer means there is nothing to open, and the queue moves on at once.
    QueueVisit visit{level, part, isShowedDaily, isShowLevelUp};
    std::optional<QueueOpen> open = entry.check(visit);
    if (!open) {
        Next(level, part);
        return;
    }
    if (open->bankGuide) {
        RunBankGuide(level, part);
        return;
    }
    engine::Ref<MainPanel> self = this;
    const QueueOpen::Reveal reveal = open->reveal;
    // Runs when the popup completes: the side button appears first, then the next entry gets its
    // turn.
    auto next = [self, level, part, reveal] {
        if (!self) return;
        self->Reveal(reveal);
        self->Next(level, part);
    };
    // False means the completion was dropped and will not be called, so the queue is moved on
    // here. Doing this after true as well would advance it twice for one popup.
    if (!OpenQueued(*open, std::move(next))) Next(level, part);
}

// True as soon as the popup exists; from then on its completion is what continues the queue.
bool MainPanel::OpenQueued(const QueueOpen& open, std::function<void()> next) {
    if (openQueued) return openQueued(open.popup, std::move(next));
    engine::GameObject* go = Util::CreatePopup(open.popup, gameObject()->parent());
    if (!go) {
        // One template the build lacks must not keep the rest of the queue from the player.
        engine::Log::Error("popup queue: no popup \"" + open.popup + "\"; going on");
        return false;
    }
    // Setup comes before the completion is attached, so the popup is prepared by the time it can
    // report its end.
    if (open.setup) open.setup(go);
    auto* popup = go->GetComponent<PopupBase>();
    // A popup marked ownSetter is reached by method name first, and the PopupBase setter serves
    // only if that call fails.
    if (popup && !open.ownSetter) {
        popup->SetComplete(std::move(next));
    } else if (!CallPopupMethod(go, "SetComplete", std::function<void()>(next))) {
        // The call by name was given a copy, so next is still intact for this fallback.
        if (popup)
            popup->SetComplete(std::move(next));
        else
            engine::Log::Error("popup queue: \"" + open.popup + "\" takes no completion");
    }
    return true;
}

// Any value other than None and Newcommer shows the special gift button. The scroll size is
// refreshed last because it must take the newly shown button into account.
void MainPanel::Reveal(QueueOpen::Reveal reveal) {
    if (reveal == QueueOpen::Reveal::None) return;
    engine::Button* b = reveal == QueueOpen::Reveal::Newcommer ? btn_Newcommer.Get() : btn_SpecailGift.Get();
    if (b) b->gameObject()->SetActive(true);
    RefreshButtonScrollSize();
}

// Opens the season pass as one link of the chain, under the same rule as RunEntry: Next is called
// by the completion, or right here when the popup cannot be opened.
void MainPanel::ShowGoldPass(int level, int part) {
    QueueOpen open;
    open.popup = "Season";
    engine::Ref<MainPanel> self = this;
    auto next = [self, level, part] {
        DebugMgr::LogWarning("Close GoldPass");
        if (self) self->Next(level, part);
    };
    if (!OpenQueued(open, std::move(next))) Next(level, part);
}

// The piggy-bank tutorial: the side button first, then the take button of the popup it opened.
void MainPanel::RunBankGuide(int level, int part) {
    if (mask) mask->SetActive(true);
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    engine::Ref<MainPanel> self = this;
    tw::DelayedCall(this, 0.4f, [self, level, part] {
        if (!self) return;
        self->HideMask();
        // Without the side button there is nothing to point at, so this counts as no tutorial and
        // the queue continues.
        GuidePopup* guide = self->btn_Bank ? GuidePopup::CreateGuide(self->gameObject()->parent()) : nullptr;
        if (!guide) {
            engine::Log::Warning("popup queue: no piggy-bank tutorial");
            self->Next(level, part);
            return;
        }
        // Forgets any piggy-bank popup opened earlier. The tap on the button goes through
        // OnBankClick, which fills this again, so the second step finds the popup of this very
        // tap.
        self->bankPopup_ = nullptr;
        guide
            ->Append(GuideStep::DOStep()
                         .SetStep(LocalizationMgr::Instance().GetValue("guide_bank_full"),
                                  self->btn_Bank->gameObject(), TextPosition::Middle_Center,
                                  TextEmotion::Happy)
                         .SetPointType(PointerType::PointClick))
            .OnComplete([self, level, part] {
                if (self) self->BankGuideOnPopup(level, part);
            });
    });
}

void MainPanel::BankGuideOnPopup(int level, int part) {
    // Set once the first step is done, before the popup is looked for, so it holds even if the
    // second step never appears.
    Gm().SaveManager().TimeData.GuideBankPopup = true;
    engine::Ref<MainPanel> self = this;
    // The wait lets OnBankClick store the popup first, whichever of the tap's two callbacks runs
    // earlier.
    tw::DelayedCall(this, 0.35f, [self, level, part] {
        if (!self) return;
        auto* bank = self->bankPopup_ ? self->bankPopup_->GetComponent<BankPopup>() : nullptr;
        if (!bank) {
            // Only the popup the tap opened is taken; without it the queue goes on.
            engine::Log::Warning("popup queue: the piggy-bank tutorial found no piggy-bank popup");
            self->Next(level, part);
            return;
        }
        // Attached before the second step is created: if there is no button or overlay, the early
        // return below is harmless to the queue, which goes on when the popup completes.
        bank->SetComplete([self, level, part] {
            if (self) self->Next(level, part);
        });
        GuidePopup* guide = bank->btn_Buy ? GuidePopup::CreateGuide(self->gameObject()->parent()) : nullptr;
        if (!guide) return;
        guide->Append(GuideStep::DOStep()
                          .SetStep(LocalizationMgr::Instance().GetValue("guide_bank_free"),
                                   bank->btn_Buy->gameObject(), TextPosition::Top_Left, TextEmotion::Happy)
                          .SetPointType(PointerType::PointClick)
                          .SetShowFinger(true)
                          .SetTargetScale(2));
    });
}

// Gives the turn to the next entry. With none left it waits for a pending time request, and
// otherwise finishes with ShowLevel.
void MainPanel::Next(int level, int part) {
    if (!orderList.empty()) {
        // The entry is moved out and removed before it runs, because it may call Next itself:
        // RunEntry does so at once when its check opens nothing. Run in place, it would be popped
        // while still executing, and the nested call would see it at the front again.
        auto entry = std::move(orderList.front());
        orderList.pop_front();
        entry(level, part);
        return;
    }
    if (isRequestNetTime) {
        StartCoroutine(WaitForGoldPass(level, part));
        return;
    }
    ShowLevel();
}

engine::Coroutine MainPanel::WaitForGoldPass(int level, int part) {
    while (isRequestNetTime) co_await engine::WaitForFixedUpdate();
    // Looked at again because an entry may have been queued during the wait. It runs first, and
    // its own call to Next then leads on to ShowLevel.
    if (!orderList.empty()) {
        auto entry = std::move(orderList.front());
        orderList.pop_front();
        entry(level, part);
    } else {
        ShowLevel();
    }
}

// Picks the restaurant whose level popup ends the entry sequence. A win takes precedence over a
// loss. A game played with neither result on record opens no level popup and only raises
// TOP_SHOW_DEFAULT; with no game played, the current restaurant of the selected map is used.
void MainPanel::ShowLevel() {
    auto& gm = Gm();
    auto& values = gm.GlobalValues();
    int res = 0;
    if (values.WinGameData) {
        res = values.WinGameData->lastPlayedLevel.resIndex;
    } else if (values.LoseGameData) {
        res = values.LoseGameData->lastPlayRes;
    } else if (values.IsPlayedGame) {
        EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
        return;
    } else {
        // The event takes an index counted over all maps, so the index within the map is converted
        // first.
        res = gm.TotalResIndex(values.SelectMap, gm.SaveManager().GameData.GetCurrentResIndex());
    }
    EventMgr::TriggerEvent<int>(EventType::SHOW_LEVEL_POPUP, res);
}
