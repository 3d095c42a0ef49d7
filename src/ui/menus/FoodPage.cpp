/*
 * Shows one upgradable item of the selected restaurant with its level, price and buttons, and
 * carries out the upgrade or the trial level that a rewarded advertisement grants. SetPage draws
 * an item and remembers it when it is unlocked; the buttons then act on that selection. Payment,
 * offers and advertisement callbacks lead to ApplyUpgrade or TrialGrant, which change the
 * restaurant's record, redraw through SetPage and send the refresh event. Foods and appliances
 * share this path: IsMechine picks the config and lists, and MechinePage adds its own icon and
 * tutorial flag.
 */
#include "ui/menus/FoodPage.h"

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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/FoodConfig.h"
#include "state/config/MechineConfig.h"
#include "state/save/RestaurantData.h"
#include "ui/menus/LevelPopup.h"
#include "ui/popups/LessCoinsPopup.h"
#include "ui/popups/PopupBase.h"

namespace tw = engine::tween;
using engine::tween::Ease;

namespace {

void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

GlobalValues& Values() {
    return GameManager::Instance().GlobalValues();
}

void SetText(engine::GameObject* g, const std::string& s) {
    if (!g) return;
    if (auto* t = g->GetComponent<engine::Text>()) t->text = s;
}

// Hands the advertisement's calls to the page while it lives.
class PageReceiver final : public iCabkll {
public:
    explicit PageReceiver(engine::Ref<FoodPage> page) : page_(page) {}
    // When the page is gone the loading display is closed from here, so it does not outlast the
    // page.
    void onCloseCallBack() override {
        if (page_)
            page_->onCloseCallBack();
        else
            AdLoading::Close();
    }
    void onCompleteCallBack() override {
        if (page_) page_->onCompleteCallBack();
    }

private:
    engine::Ref<FoodPage> page_;
};

}  // namespace

void FoodPage::Awake() {
    engine::Ref<FoodPage> self = this;
    if (btn_Upgrade)
        btn_Upgrade->onClick.AddListener([self] {
            if (self) self->OnUpgradeClick();
        });
    if (btn_Ad)
        btn_Ad->onClick.AddListener([self] {
            if (self) self->OnAdClick();
        });
}

void FoodPage::OnDestroy() {
    tempLevelAnim.Kill();
}

// Builds a new list at each call, empty when the restaurant has no config. Callers keep the list
// in a local while they refer to an item in it, and check the index against its size.
std::vector<UpgradeRules::Item> FoodPage::Items() const {
    const int res = Values().SelectRestaurant;
    if (IsMechine()) {
        auto config = Values().GetMechineConfig(res);
        return config ? UpgradeRules::Mechines(*config) : std::vector<UpgradeRules::Item>{};
    }
    auto config = Values().GetFoodConfig(res);
    return config ? UpgradeRules::Foods(*config) : std::vector<UpgradeRules::Item>{};
}

RestaurantData& FoodPage::Record() const {
    auto& gm = GameManager::Instance();
    return gm.SaveManager().GetRestaurantData(Values().SelectMap,
                                              gm.LocalResIndex(Values().SelectRestaurant));
}

// Units and Temp return the list inside the record, so changes through them reach the save data.
// The list may hold no value yet: Repair or emplace comes before the first write.
std::optional<std::vector<UnitData>>& FoodPage::Units(RestaurantData& record) const {
    return IsMechine() ? record.mechineDataList : record.foodDataList;
}

std::optional<std::vector<std::string>>& FoodPage::Temp(RestaurantData& record) const {
    return IsMechine() ? record.tempLevelUpMechines : record.tempLevelUpFoods;
}

engine::GameObject* FoodPage::PopupParent() const {
    if (levelPopup) return levelPopup->gameObject()->parent();
    return Util::CurrentCanvas();
}

void FoodPage::ShowUpgradeArea(bool on) {
    SetActive(gameObject()->Find("CanvasGroup/Text"), on);
    SetActive(gameObject()->Find("CanvasGroup/Image"), on);
    if (text_rewardExp) text_rewardExp->gameObject()->SetActive(on);
}

void FoodPage::SetPage(int index) {
    const std::vector<UpgradeRules::Item> items = Items();
    if (index < 0 || index >= static_cast<int>(items.size())) {
        engine::Log::Warning("upgrade page: no item " + std::to_string(index));
        return;
    }
    // The entrance plays when the item changes; a redraw of the same item after an upgrade or a
    // trial leaves it out.
    if (index != currentSelected) ViewPage();
    const UpgradeRules::Item& item = items[static_cast<size_t>(index)];
    if (text_Title) {
        if (auto* local = text_Title->gameObject()->GetComponent<LocalText>())
            local->SetKey(item.name);
        else
            text_Title->text = LocalizationMgr::Instance().GetValue(item.name);
    }
    const int L = Values().GetCurrentLevel();
    const int U = item.UnlockNumber();
    const bool boxOpen = levelPopup ? levelPopup->CheckBoxOpen(U) : true;
    // A locked item shows its unlock text and returns before currentSelected is set, so the
    // selection stays on the last unlocked item.
    if (!UpgradeRules::Unlocked(U, L, boxOpen)) {
        SetActive(unlockView.Get(), false);
        SetActive(lockedIcon.Get(), true);
        if (lockedText) {
            lockedText->gameObject()->SetActive(true);
            if (auto* local = lockedText->gameObject()->GetComponent<LocalText>())
                local->SetKey("upgrade_unlock_at", std::to_string(U));
            else
                lockedText->text = LocalizationMgr::Instance().GetValue("upgrade_unlock_at");
        }
        ShowUpgradeArea(false);
        if (btn_Ad) btn_Ad->gameObject()->SetActive(false);
        if (btn_Upgrade) btn_Upgrade->gameObject()->SetActive(false);
        return;
    }
    SetActive(unlockView.Get(), true);
    SetActive(lockedIcon.Get(), false);
    if (lockedText) lockedText->gameObject()->SetActive(false);
    currentSelected = index;

    RestaurantData& record = Record();
    const int top = item.TopLevel();
    const int real = UpgradeRules::RealLevel(Units(record), static_cast<size_t>(index), top);
    const bool temp = UpgradeRules::IsTemp(real, item.name, Temp(record));
    const int v = UpgradeRules::ShownLevel(real, temp);

    if (foodIcon) foodIcon->SetSprite(UpgradeRules::LoadIcon(item.At(v).icon));
    for (size_t k = 0; k < foodLevels.size(); ++k)
        if (foodLevels[k]) foodLevels[k]->gameObject()->SetActive(v >= static_cast<int>(k));
    // The pips are shared by the items the page shows, so the last item's blink is ended and pip 1
    // made opaque again before a new one may start.
    tempLevelAnim.Kill();
    engine::Image* pip1 = foodLevels.size() > 1 ? foodLevels[1].Get() : nullptr;
    if (pip1) pip1->color = engine::Color::White();
    if (temp && pip1)
        tempLevelAnim = tw::Sequence()
                            .Append(tw::DOFade(pip1, 0.0f, 0.5f))
                            .Append(tw::DOFade(pip1, 1.0f, 0.5f))
                            .SetLoops(-1)
                            .SetTarget(pip1);

    engine::GameObject* progress = progressItem ? progressItem->gameObject() : nullptr;
    engine::Image* fill = nullptr;
    if (progress)
        if (engine::GameObject* f = progress->Find("Fill")) fill = f->GetComponent<engine::Image>();
    // Progress compares shown levels while the button goes by the real one. With real 0, v 1 and
    // top 2, the text gives the progress of levels 1 and 2, and the button the price of level 1.
    if (v < top) {
        SetText(
            progress ? progress->Find("Text_Progress") : nullptr,
            std::to_string(item.At(v).progress) + "           " + std::to_string(item.At(v + 1).progress));
        SetActive(progress ? progress->Find("Image") : nullptr, true);
        ShowUpgradeArea(true);
        if (btn_Ad) btn_Ad->gameObject()->SetActive(v == 0);
        // The upgrade raises the real level: its price and experience are the real next level's,
        // also while a trial level is shown.
        const UpgradeRules::Entry& next = item.At(real + 1);
        if (btn_Upgrade) {
            engine::GameObject* b = btn_Upgrade->gameObject();
            b->SetActive(true);
            // At shown level 0 the advertisement button is visible too and this one sits at -150;
            // alone it moves to -200.
            b->rectTransform()->anchoredPosition = {0, v == 0 ? -150.0f : -200.0f};
            SetText(b->Find("Text_Num"), std::to_string(next.costCoins));
        }
        if (text_rewardExp) text_rewardExp->text = "+" + std::to_string(next.rewardExp);
        // Half full stands for any level below the top; the bar does not measure the progress
        // numbers.
        if (fill) fill->SetFillAmount(0.5f);
    } else {
        SetText(progress ? progress->Find("Text_Progress") : nullptr, std::to_string(item.At(v).progress));
        SetActive(progress ? progress->Find("Image") : nullptr, false);
        ShowUpgradeArea(false);
        if (btn_Ad) btn_Ad->gameObject()->SetActive(false);
        if (btn_Upgrade) btn_Upgrade->gameObject()->SetActive(false);
        if (fill) fill->SetFillAmount(1.0f);
    }
}

// Replays the entrance: the page fades in over 0.15 s, the upgrade button pops from 0.15 to 0.5 s
// and the advertisement button from 0.3 to 0.65 s. Earlier runs are killed first, or two sequences
// would drive the same scale after a quick change of item.
void FoodPage::ViewPage() {
    fadeAnim.Kill();
    btn_UpgradeAnim.Kill();
    btn_AdAnim.Kill();
    engine::RectTransform* up = btn_Upgrade ? btn_Upgrade->gameObject()->rectTransform() : nullptr;
    engine::RectTransform* ad = btn_Ad ? btn_Ad->gameObject()->rectTransform() : nullptr;
    if (up) up->localScale = {0, 0, 1};
    if (ad) ad->localScale = {0, 0, 1};
    if (_group) {
        _group->alpha = 0;
        fadeAnim = tw::DOFade(_group.Get(), 1.0f, 0.15f).SetEase(Ease::OutSine).SetTarget(_group.Get());
    }
    auto pop = [](engine::RectTransform* rt, float delay) {
        return tw::Sequence()
            .AppendInterval(delay)
            .Append(tw::DOScale(rt, 1.1f, 0.2f).SetEase(Ease::OutSine))
            .Append(tw::DOScale(rt, 0.9f, 0.1f).SetEase(Ease::InSine))
            .Append(tw::DOScale(rt, 1.0f, 0.05f).SetEase(Ease::OutSine))
            .SetTarget(rt);
    };
    if (up) btn_UpgradeAnim = pop(up, 0.15f);
    if (ad) btn_AdAnim = pop(ad, 0.3f);
}

// Enough coins buy the upgrade at once, coins plus diamonds that cover the cost lead to a popup,
// and anything less opens the diamond offer. The level is read again here, so a click at the top
// level does nothing.
void FoodPage::OnUpgradeClick() {
    if (currentSelected < 0) return;
    const std::vector<UpgradeRules::Item> items = Items();
    if (currentSelected >= static_cast<int>(items.size())) return;
    const int index = currentSelected;
    const UpgradeRules::Item& item = items[static_cast<size_t>(index)];
    RestaurantData& record = Record();
    const int real = UpgradeRules::RealLevel(Units(record), static_cast<size_t>(index), item.TopLevel());
    if (real >= item.TopLevel()) return;

    auto& save = GameManager::Instance().SaveManager();
    AccountData& account = save.AccountData;
    const int map = Values().SelectMap;
    const int cost = item.At(real + 1).costCoins;
    const int coins = account.GetCoins(map);
    if (coins >= cost) {
        // Coins are taken before ApplyUpgrade, whose save then holds both the payment and the new
        // level.
        account.SetCoinsValue(map, coins - cost);
        ApplyUpgrade(index);
        return;
    }
    engine::Ref<FoodPage> self = this;
    // A diamond counts as 20 coins. For a cost of 500 with 300 coins, 10 diamonds reach it (300 +
    // 200) and 9 do not (480). The sum is 64-bit because 20 times the diamonds could overflow an
    // int.
    if (static_cast<long long>(coins) + 20LL * account.diamonds >= cost) {
        engine::GameObject* go = Util::CreatePopup("LessCoinPopup", PopupParent());
        LessCoinsPopup* less = go ? go->GetComponent<LessCoinsPopup>() : nullptr;
        if (!less) {
            if (go) engine::Destroy(go);
            engine::Log::Warning("LessCoinPopup is missing: no upgrade with diamonds");
            LevelPopup::ShowMissingTip(PopupParent());
            return;
        }
        // The index is captured, so the callbacks act on this item even if another is selected in
        // the meantime.
        std::function<void()> upgrade = [self, index] {
            if (self) self->ApplyUpgrade(index);
        };
        // At level 1 a trial level changes nothing, so the advertisement is not offered for it.
        std::function<void()> ad;
        if (real == 0)
            ad = [self, index] {
                if (self) self->TrialGrant(index);
            };
        less->SetTarget(cost, upgrade, ad);
        return;
    }
    engine::GameObject* offer = Util::CreatePopup("BuyDiamondPopup", PopupParent());
    if (!offer) {
        engine::Log::Warning("BuyDiamondPopup is missing: no diamond offer");
        LevelPopup::ShowMissingTip(PopupParent());
        return;
    }
    if (auto* base = offer->GetComponent<PopupBase>())
        base->onComplete = [] { EventMgr::TriggerEvent(EventType::SHOW_HIDED_POPUP); };
    onBuyDiamond.Invoke();
}

// Takes no coins itself; the coin path pays before calling it. Raises the level by one, adds the
// experience, saves, then redraws and notifies, so listeners find the new level in the record. At
// the top level nothing is raised or saved.
void FoodPage::ApplyUpgrade(int index) {
    const std::vector<UpgradeRules::Item> items = Items();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const UpgradeRules::Item& item = items[static_cast<size_t>(index)];
    RestaurantData& record = Record();
    auto& units = Units(record);
    // Has to run before the next line, which dereferences the list and indexes it without a check
    // of its own.
    UpgradeRules::Repair(units, items.size());
    UnitData& unit = (*units)[static_cast<size_t>(index)];
    const int real = std::clamp(unit.currLevel, 0, item.TopLevel());
    if (real >= item.TopLevel()) return;
    unit.currLevel = real + 1;
    auto& save = GameManager::Instance().SaveManager();
    // The page promises the level's experience; it is paid with the upgrade, in the same save.
    save.AccountData.exp += item.At(real + 1).rewardExp;
    save.SaveGameData();
    SetPage(index);
    EventMgr::TriggerEvent(RefreshEvent(), static_cast<int32_t>(index));
    EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
}

void FoodPage::OnAdClick() {
    engine::GameObject* parent = PopupParent();
    SDKApiToolClass& sdk = SDKApiToolClass::getInstance();
    if (sdk.isRewardedAds()) {
        AdLoading::ShowLoadAnim(parent);
        // The page holds the receiver in adReceiver_, so it outlives this call while the
        // advertisement plays.
        adReceiver_ = std::make_shared<PageReceiver>(engine::Ref<FoodPage>(this));
        sdk.showRewardedAds(adReceiver_);
    } else {
        engine::Log::Info("未加载到视频");
        AdLoading::ShowLoadingTip(parent);
    }
}

void FoodPage::onCloseCallBack() {
    AdLoading::Close();
}

// The reward is handed on 0.01 s later through a tween, outside the advertisement's own call, and
// dropped if the page has gone by then.
void FoodPage::onCompleteCallBack() {
    engine::Ref<FoodPage> self = this;
    tw::DelayedCall(this, 0.01f, [self] {
        if (self) self->OnAdComplete();
    });
}

void FoodPage::OnAdComplete() {
    engine::Log::Info("AD Complete!");
    TrialGrant(currentSelected);
}

void MechinePage::OnAdComplete() {
    TrialGrant(currentSelected);
}

// Adds the item's name to the trial list and leaves its stored level alone. Reached after an
// advertisement from the button and through the callback given to the coin popup.
void FoodPage::TrialGrant(int index) {
    int tier = 0;
    const int level = Values().GetCurrentLevel(tier);
    SDKApiToolClass::getInstance().UMFirstAdLevel("ad_temupdate", level + 1, tier + 1);
    // Comes before the index check, so the loading display closes even with nothing selected.
    AdLoading::Close();
    const std::vector<UpgradeRules::Item> items = Items();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    auto& temp = Temp(Record());
    if (!temp) temp.emplace();
    const std::string& name = items[static_cast<size_t>(index)].name;
    if (std::find(temp->begin(), temp->end(), name) == temp->end()) temp->push_back(name);
    SetPage(index);
    EventMgr::TriggerEvent(RefreshEvent(), static_cast<int32_t>(index));
}

// Replaces the progress icon once the base has drawn the page, unless secondItem is set or there
// is no sprite for it.
void MechinePage::SetPage(int index) {
    FoodPage::SetPage(index);
    if (secondItem || !progressItem || !countSp) return;
    if (engine::GameObject* icon = progressItem->gameObject()->Find("Icon"))
        if (auto* img = icon->GetComponent<engine::Image>()) img->SetSprite(countSp);
}

void MechinePage::ApplyUpgrade(int index) {
    const std::vector<UpgradeRules::Item> items = Items();
    if (index >= 0 && index < static_cast<int>(items.size())) {
        const std::string& name = items[static_cast<size_t>(index)].name;
        // Upgrading either first appliance counts as having done the appliance tutorial.
        if (name == "Frying Pan" || name == "Breakfast Plate")
            GameManager::Instance().SaveManager().TimeData.levelGuide1 = true;
    }
    // Comes after the flag is set, as the base call saves: the flag goes into the same save as the
    // upgrade.
    FoodPage::ApplyUpgrade(index);
}
