/*
 * Offers a player who has just lost the chance to carry on, paid for with an advertisement, an
 * owned boost or diamonds. SetLoseType picks texts, picture and preselected toggle for the kind of
 * loss, and InitView runs the opening and draws a side offer. OnOkClick chooses the way of paying;
 * each successful way posts the extra time, customers or chance before it lets the level run on.
 * Closing instead leads to the defeat popup or the booster pack. granted_ marks a chance already
 * paid for and leaving_ a popup already replaced, and both block further taps.
 */
#include "ui/popups/ResurrectionPopup.h"

#include <algorithm>
#include <string>

#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/MenuCalls.h"
#include "ui/popups/RewardPopup.h"

namespace tw = engine::tween;

namespace {

void SetScale(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = {s, s, 1};
}

// Shows a key's text on a label, kept in step with the language.
void SetKey(engine::GameObject* label, const std::string& key) {
    if (!label) return;
    auto* local = label->GetComponent<LocalText>();
    if (!local) local = label->AddComponent<LocalText>();
    local->SetKey(key);
}

void SetKey(engine::Text* label, const std::string& key) {
    if (label) SetKey(label->gameObject(), key);
}

engine::GameObject* Child(engine::Component* c, const char* name) {
    return c ? c->gameObject()->Find(name) : nullptr;
}

// All that differs between the kinds of loss, in one row. count is a pointer to member, so the
// same code can read and lower whichever boost count belongs to the kind.
struct Kind {
    int32_t BoostData::*count;
    BoostType boost;
    const char* use;
    const char* ad;
    const char* info;
    const char* adKey;
};

const Kind& KindOf(LoseType t) {
    static const Kind kinds[] = {
        {&BoostData::moreTimeCount, BoostType::MoreTime, "res_use_time", "res_ad_time", "res_info_time",
         "ad_fail_time"},
        {&BoostData::moreCustomerCount, BoostType::MoreCustomer, "res_use_customer", "res_ad_customer",
         "res_info_customer", "ad_fail_customer"},
        {&BoostData::extraChanceCount, BoostType::ExtraChance, "res_use_chance", "res_ad_chance",
         "res_info_chance", "ad_fail_chance"},
    };
    // The rows are indexed by the number behind LoseType, so their order must follow the enum.
    // Clamping keeps odd values inside the table: -1 uses the first row and 7 the last.
    const int i = std::clamp(static_cast<int>(t), 0, 2);
    return kinds[i];
}

// Returns a pointer into the account's own data, so a change made through it changes the account.
// A missing record is created empty; null means there is no save manager.
BoostData* Boosts() {
    GameManager& gm = GameManager::Instance();
    if (!gm.HasSaveManager()) return nullptr;
    auto& b = gm.SaveManager().AccountData.boostData;
    if (!b) b.emplace();
    return &*b;
}

// The tier's limit, from the level context.
const LevelTarget* Target() {
    GameLogic* logic = GameManager::Instance().GameLogic();
    return logic && logic->LevelConfig ? &logic->LevelConfig->winTarget : nullptr;
}

// Tells the level what it has won. Time and customers carry an amount, a chance carries none, and
// a value outside the three cases posts nothing.
void PostChance(LoseType t) {
    switch (t) {
        case LoseType::MoreTime:
            EventMgr::TriggerEvent<int>(EventType::ADD_TIME, ResurrectionPopup::kMoreSeconds);
            break;
        case LoseType::MoreCustomer:
            EventMgr::TriggerEvent<int>(EventType::ADD_CUSTOMER, ResurrectionPopup::kMoreCustomers);
            break;
        case LoseType::MoreChance:
            EventMgr::TriggerEvent(EventType::ADD_CHANCE);
            break;
    }
}

// What each juicy-fruit offer grants.
RewardTable JuicyGrant(int index) {
    // Index 5 is the offer that falls to the default branch, so any unexpected index would grant
    // that one too. Indices 0 to 4 match the entries of rewardList in OnBuyJuicyClick.
    switch (index) {
        case 0:
            return {{RewardType::Diamond, 800}};
        case 1:
            return {{RewardType::Diamond, 1500}, {RewardType::ComboTwister, 5}};
        case 2:
            return {{RewardType::Diamond, 2300}, {RewardType::MoreCustomer, 8}};
        case 3:
            return {{RewardType::Diamond, 3500}, {RewardType::InstantCook, 15}};
        case 4:
            return {{RewardType::Diamond, 5500}, {RewardType::MoreTime, 15}};
        default:
            return {{RewardType::Diamond, 10700}, {RewardType::AutoFeed, 30}};
    }
}

}  // namespace

void ResurrectionPopup::OnRegister() {
    if (engine::Toggle* t = tog_Ad.Get())
        t->onValueChanged.AddListener([this](bool on) { OnTogAdValueChanged(on); });
    if (engine::Toggle* t = tog_Use.Get())
        t->onValueChanged.AddListener([this](bool on) { OnTogUseValueChanged(on); });
    if (engine::Button* b = btn_Ok.Get()) b->onClick.AddListener([this] { OnOkClick(); });
    if (engine::Button* b = btn_BuyJuicy.Get()) b->onClick.AddListener([this] { OnBuyJuicyClick(); });
    EventMgr::TriggerEvent(EventType::TOP_SHOW_SHOP);
}

// Must run before the player can confirm, since OnOkClick relies on the type and boost count set
// here. The count argument isn't used for the offer itself; it is kept and handed to the next
// popup in OnClose.
void ResurrectionPopup::SetLoseType(LoseType type, int count) {
    _loseType = type;
    currCount = count;
    const Kind& kind = KindOf(type);

    std::string title;
    switch (type) {
        case LoseType::MoreTime:
            title = "res_title_time";
            break;
        case LoseType::MoreCustomer:
            title = "res_title_customer";
            break;
        case LoseType::MoreChance:
            // A lost chance has three possible causes, and the first limit above zero names it, in
            // the order discard, leave, overcook. Without a target or a limit the title stays
            // empty and the label keeps its text.
            if (const LevelTarget* t = Target()) {
                if (t->discardCount > 0)
                    title = "res_title_discard";
                else if (t->leaveCount > 0)
                    title = "res_title_leave";
                else if (t->overCookedCount > 0)
                    title = "res_title_overcook";
            }
            break;
    }
    if (!title.empty()) SetKey(text_Title.Get(), title);
    SetKey(Child(tog_Use.Get(), "Text"), kind.use);
    SetKey(Child(tog_Ad.Get(), "Text"), kind.ad);

    const std::shared_ptr<const engine::Sprite>& picture = type == LoseType::MoreTime       ? moreTime
                                                           : type == LoseType::MoreCustomer ? moreCustomer
                                                                                            : moreChance;
    if (engine::GameObject* icon = Child(tog_Use.Get(), "Icon"))
        if (auto* img = icon->GetComponent<engine::Image>(); img && picture) img->SetSprite(picture);
    BoostData* boosts = Boosts();
    // Remembers the number shown to the player. With 2 owned the label shows 2 and the cost is
    // hidden; with 0 the label is hidden and the cost appears.
    boostCount = boosts ? boosts->*kind.count : 0;
    if (engine::GameObject* c = Child(tog_Use.Get(), "Text_Count")) {
        c->SetActive(boostCount > 0);
        if (auto* t = c->GetComponent<engine::Text>()) t->text = std::to_string(boostCount);
    }
    if (engine::GameObject* c = Child(tog_Use.Get(), "Cost")) c->SetActive(boostCount <= 0);

    GameLogic* logic = GameManager::Instance().GameLogic();
    // Once the level context reports an advertisement as shown, that choice is gone: the boost
    // toggle is selected and moved, and the other is switched off without notifying its listener
    // before it is hidden.
    if (logic && logic->IsShowedAd) {
        if (engine::Toggle* u = tog_Use.Get()) {
            u->SetIsOn(true);
            u->rectTransform()->anchoredPosition = {0, 11.5f};
        }
        if (engine::Toggle* a = tog_Ad.Get()) {
            a->SetIsOnWithoutNotify(false);
            a->gameObject()->SetActive(false);
        }
    } else if (engine::Toggle* a = tog_Ad.Get()) {
        a->SetIsOn(true);
    }
    // Writes the info line directly, so it is right for the current type whether or not the
    // toggles sent a change notice.
    SetInfo();
}

void ResurrectionPopup::SetInfo() {
    // A hidden advertisement toggle doesn't count as chosen, even if it is still on. Both toggles
    // lead to the same text, as it depends on the type of loss alone.
    const bool on =
        (tog_Ad && tog_Ad->isOn() && tog_Ad->gameObject()->activeSelf()) || (tog_Use && tog_Use->isOn());
    if (on) SetKey(text_Info.Get(), KindOf(_loseType).info);
}

void ResurrectionPopup::OnTogAdValueChanged(bool isOn) {
    if (isOn) SetKey(text_Info.Get(), KindOf(_loseType).info);
}

void ResurrectionPopup::OnTogUseValueChanged(bool isOn) {
    if (isOn) SetKey(text_Info.Get(), KindOf(_loseType).info);
}

bool ResurrectionPopup::JuicyShown() const {
    return juicyBar && juicyBar->activeSelf();
}

void ResurrectionPopup::InitView() {
    // ShowView runs this method again, and an earlier run may have moved the panel to -60; it has
    // to start from the centre each time.
    if (engine::RectTransform* panel = bar.Get()) panel->anchoredPosition = {0, 0};
    GameManager& gm = GameManager::Instance();
    const JuicyFruitData* data = gm.HasSaveManager() && gm.SaveManager().GiftData.juicyFruitData
                                     ? &*gm.SaveManager().GiftData.juicyFruitData
                                     : nullptr;
    if (engine::GameObject* j = juicyBar.Get()) {
        // Without gift data, or with all offers taken, the bar is hidden and the index becomes -1,
        // which OnBuyJuicyClick reads as nothing on sale.
        if (!data || data->IsAllRewarded()) {
            j->SetActive(false);
            randomGoodsIndex = -1;
        } else {
            j->SetActive(true);
            SetScale(j->rectTransform(), 0);
            tw::DOScale(j->rectTransform(), 1, 0.3f).SetDelay(0.3f).SetTarget(this);
            if (engine::RectTransform* panel = bar.Get())
                tw::DOAnchorPosX(panel, -60, 0.3f).SetDelay(0.3f).SetTarget(this);
            // The index is kept because the purchase grants exactly the offer drawn here. An index
            // without a picture leaves the old sprite in place but remains on sale.
            randomGoodsIndex = data->GetRandomIndex();
            if (randomGoodsIndex >= 0 && randomGoodsIndex < static_cast<int>(rwImgs.size()))
                if (engine::Image* img = reward.Get()) {
                    img->SetSprite(rwImgs[static_cast<size_t>(randomGoodsIndex)]);
                    img->SetNativeSize();
                }
        }
    }
    PopupBase::InitView();
    if (engine::Button* ok = btn_Ok.Get()) {
        engine::RectTransform* rt = ok->rectTransform();
        SetScale(rt, 0);
        ok->SetEnabled(false);
        // OK stays disabled until its animation ends. The callback holds a checked reference,
        // since the button may be gone by then.
        engine::Ref<engine::Button> ref = ok;
        Util::PopButtonQuick(rt, 0.3f, [ref] {
            if (engine::Button* b = ref.Get()) b->SetEnabled(true);
        });
    }
}

// Brings the popup back after a shop or reward popup. InitView draws a new side offer, while the
// toggles and texts from SetLoseType stay as the player left them. A popup that is spent, replaced
// or closing isn't reopened.
void ResurrectionPopup::ShowView() {
    if (granted_ || leaving_ || IsClosing()) return;
    EventMgr::TriggerEvent(EventType::TOP_SHOW_SHOP);
    if (engine::GameObject* m = mask.Get()) m->SetActive(true);
    gameObject()->SetActive(true);
    InitView();
}

void ResurrectionPopup::OnOkClick() {
    if (granted_ || leaving_ || IsClosing()) return;
    engine::GameObject* m = mask.Get();
    // The toggle must be visible as well as on, or a hidden one could still start an
    // advertisement.
    const bool adOn = tog_Ad && tog_Ad->gameObject()->activeSelf() && tog_Ad->isOn();
    if (adOn) {
        SDKApiToolClass& sdk = SDKApiToolClass::getInstance();
        if (sdk.isRewardedAds()) {
            // The mask goes up before the advertisement starts and holds back taps until
            // onCloseCallBack lowers it. granted_ isn't set yet, because the player may close the
            // advertisement without a reward.
            if (m) m->SetActive(true);
            AdLoading::ShowLoadAnim(gameObject()->parent());
            sdk.showRewardedAds(static_cast<iCabkll*>(this));
        } else {
            AdLoading::ShowLoadingTip(gameObject()->parent());
            engine::Log::Info("激励视频未加载");
            if (m) m->SetActive(false);
        }
        return;
    }
    if (!tog_Use || !tog_Use->isOn()) {
        if (m) m->SetActive(false);
        return;
    }
    if (m) m->SetActive(true);
    GameManager& gm = GameManager::Instance();
    BoostData* boosts = Boosts();
    const Kind& kind = KindOf(_loseType);
    // A boost is spent when both the number shown and the account's present count are above zero;
    // otherwise the diamond price applies. Testing the live count keeps it from dropping below
    // zero.
    if (boosts && boostCount > 0 && boosts->*kind.count > 0) {
        granted_ = true;
        boosts->*kind.count -= 1;
        if (GameLogic* logic = gm.GameLogic())
            SDKApiToolClass::getInstance().UMUseBoost(kind.boost, logic->CurrentLevel() + 1,
                                                      logic->Index.partIndex + 1);
        PostChance(_loseType);
        gm.SaveManager().SaveGameData();
        Resume();
        return;
    }
    AccountData& account = gm.SaveManager().AccountData;
    // A balance equal to the price is enough and leaves 0. granted_ is set before the short wait
    // below, so a second tap can't pay twice and closing can't replace the popup after payment.
    if (account.diamonds >= kDiamondPrice) {
        granted_ = true;
        account.diamonds -= kDiamondPrice;
        gm.SaveManager().SaveGameData();
        EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
        // The top bar counts the diamonds down before the level moves on.
        tw::DelayedCall(this, 0.3f, [this] {
            PostChance(_loseType);
            Resume();
        });
        return;
    }
    engine::GameObject* shop = Util::CreatePopup("BuyDiamondPopup", gameObject()->parent());
    if (!shop) {
        engine::Log::Warning("ResurrectionPopup: BuyDiamondPopup is missing; no diamond offer");
        if (m) m->SetActive(false);
        return;
    }
    engine::Ref<ResurrectionPopup> self = this;
    // When the shop completes, the player returns to this popup and has to confirm again; nothing
    // is bought on their behalf.
    if (auto* p = shop->GetComponent<PopupBase>())
        p->SetComplete([self] {
            if (ResurrectionPopup* r = self.Get()) r->ShowView();
        });
    gameObject()->SetActive(false);
    if (m) m->SetActive(false);
}

// The delay lets the bar go slightly after the panel. The animation is tied to the bar's own rect,
// whereas those in InitView are tied to the popup.
void ResurrectionPopup::HideJuicy(float delay) {
    if (!JuicyShown()) return;
    tw::DOScale(juicyBar->rectTransform(), 0, 0.3f).SetDelay(delay).SetTarget(juicyBar->rectTransform());
}

// Last step of the boost and diamond routes. Call it after PostChance, so the level has its extra
// time, customers or chance before it receives the event that lets it continue.
void ResurrectionPopup::Resume() {
    PopupBase::OnCloseClick();
    HideJuicy(0.1f);
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
}

void ResurrectionPopup::onCompleteCallBack() {
    // The reward arrives from the advertisement's own call; run the grant on a later frame.
    engine::Ref<ResurrectionPopup> self = this;
    tw::DelayedCall(this, 0.01f, [self] {
        if (ResurrectionPopup* r = self.Get()) r->OnADComplete();
    });
    // From here on the popup is spent: the close notice that follows must not let taps through.
    granted_ = true;
}

// Runs for rewarded and abandoned advertisements alike. With a reward granted_ is already set and
// the mask stays; without one the mask is lowered so the player can choose again.
void ResurrectionPopup::onCloseCallBack() {
    AdLoading::Close();
    if (granted_) return;
    if (engine::GameObject* m = mask.Get()) m->SetActive(false);
}

void ResurrectionPopup::OnADComplete() {
    // granted_ is deliberately not tested here: onCompleteCallBack has set it already, so such a
    // test would throw away the earned reward.
    if (leaving_ || IsClosing()) return;
    granted_ = true;
    AdLoading::Close();
    GameManager& gm = GameManager::Instance();
    if (GameLogic* logic = gm.GameLogic()) logic->ShowResurrectionAd();
    int tier = 0;
    const int level = gm.GlobalValues().GetCurrentLevel(tier);
    // GetCurrentLevel returns the level and fills in the tier, both counted from zero. The report
    // counts from one: level 6, tier 1 is sent as 7 and 2.
    SDKApiToolClass::getInstance().UMFirstAdLevel(KindOf(_loseType).adKey, level + 1, tier + 1);
    PostChance(_loseType);
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    PopupBase::OnCloseClick();
    HideJuicy(0.1f);
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, false);
}

// Level 6, tier 1 gives "6-1", without the shift by one used for reports. OnClose looks for this
// same form in boughtBoostPackLevels, so the two must stay alike.
std::string ResurrectionPopup::PackKey() {
    int tier = 0;
    const int level = GameManager::Instance().GlobalValues().GetCurrentLevel(tier);
    return std::to_string(level) + "-" + std::to_string(tier);
}

void ResurrectionPopup::OnCloseClick() {
    OnClose();
}

void ResurrectionPopup::OnClose() {
    if (granted_ || leaving_ || IsClosing()) return;
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    GameManager& gm = GameManager::Instance();
    int tier = 0;
    const int level = gm.GlobalValues().GetCurrentLevel(tier);
    const std::string key = std::to_string(level) + "-" + std::to_string(tier);
    auto& bought = gm.SaveManager().GiftData.boughtBoostPackLevels;
    if (!bought) bought.emplace();
    HideJuicy(0);
    const bool taken = std::find(bought->begin(), bought->end(), key) != bought->end();
    // Early levels, and tiers whose key is already in the list, go straight to the defeat popup;
    // the others get the booster pack first.
    if (level < kBoosterPackLevel || taken) {
        engine::GameObject* next = ReplaceWith("LosePopup");
        if (!next) {
            engine::Log::Error("ResurrectionPopup: LosePopup is missing");
            return;
        }
        // Set once the replacement exists. Had it been set earlier, a missing popup would leave
        // this one refusing each later tap.
        leaving_ = true;
        // The integer form is tried when the call with the enum type returns false, so the next
        // popup may take the loss type either way.
        CallPopupMethod(next, "SetLoseInfo", _loseType, currCount) ||
            CallPopupMethod(next, "SetLoseInfo", static_cast<int>(_loseType), currCount);
        return;
    }
    engine::GameObject* next = ReplaceWith("BoosterPackPopup");
    if (!next) {
        engine::Log::Error("ResurrectionPopup: BoosterPackPopup is missing");
        return;
    }
    leaving_ = true;
    CallPopupMethod(next, "SetLoseType", _loseType, currCount) ||
        CallPopupMethod(next, "SetLoseType", static_cast<int>(_loseType), currCount);
    CallPopupMethod(next, "SetLevelStr", key);
}

void ResurrectionPopup::OnBuyJuicyClick() {
    if (randomGoodsIndex < 0 || granted_ || leaving_ || IsClosing()) return;
    GameManager& gm = GameManager::Instance();
    if (!gm.HasSaveManager()) return;
    GiftData& gift = gm.SaveManager().GiftData;
    if (!gift.juicyFruitData) return;
    JuicyFruitData& data = *gift.juicyFruitData;
    // Copied before the member is reset to -1 below; the reset stops a second tap from claiming
    // the same offer, while the copy still selects the grant.
    const int index = randomGoodsIndex;
    if (index == 5) {
        data.isLastRewarded = true;
    } else {
        if (!data.rewardList) data.rewardList.emplace();
        // Growing the list keeps the flags already set and adds false for the rest, so index 2 can
        // be marked even in a new, empty list. Index 5 has its own flag and must not be written
        // here.
        if (data.rewardList->size() < 5) data.rewardList->resize(5, false);
        (*data.rewardList)[static_cast<size_t>(index)] = true;
    }
    gift.isBought = true;
    randomGoodsIndex = -1;
    engine::Ref<ResurrectionPopup> self = this;
    gameObject()->SetActive(false);
    // The popup is hidden while the reward is shown and returns on claim through ShowView, which
    // draws the next offer. For index 2 the player receives 2300 diamonds and 8 MoreCustomer.
    RewardPopup::ShowReward(gameObject()->parent())
        ->SetReward(JuicyGrant(index))
        ->CanShowRewardAnim(false)
        ->OnClaimComplete([self] {
            if (ResurrectionPopup* r = self.Get()) r->ShowView();
        });
}
