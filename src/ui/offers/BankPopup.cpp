/*
 * Shows the saved bank record as a pot with two marks and pays it out once. InitData derives the
 * whole view from the record and stores the payable amount in rewardDiamonds, which OnBuyClick
 * later hands to the reward popup. Update keeps the countdown running and starts a new window when
 * it reaches zero. The stage in progressIndex picks the caption and the label position from one
 * table.
 */
#include "ui/offers/BankPopup.h"

#include <algorithm>
#include <array>

#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"
#include "state/save/RecordClock.h"
#include "ui/menus/MainPanel.h"
#include "ui/offers/QueueEntries.h"
#include "ui/popups/RewardPopup.h"

namespace {

struct StageLook {
    float labelX;
    const char* caption;
};
// Indexed by the record's progressIndex, so the order of the rows is the order of the stages. Code
// that reads the table checks the index against its size first.
constexpr std::array<StageLook, 5> kStages{{{50, "bank_free"},
                                            {50, "bank_offer_1"},
                                            {50, "bank_offer_2"},
                                            {91.3f, "bank_offer_3"},
                                            {107.7f, "bank_offer_4"}}};
constexpr float kLabelY = 31.1f;

// Looks at direct children only, not deeper, and returns the first one that carries a Text.
engine::Text* FirstText(engine::GameObject* go) {
    if (!go) return nullptr;
    for (const auto& child : go->children())
        if (auto* t = child->GetComponent<engine::Text>()) return t;
    return nullptr;
}

constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

std::string BankPopup::CaptionKey(int stage) {
    return stage >= 0 && stage < static_cast<int>(kStages.size())
               ? kStages[static_cast<size_t>(stage)].caption
               : "";
}

std::string BankPopup::TimerText(int64_t left) {
    return MainPanel::Countdown(left, MainPanel::HourForm::DaysAndHours);
}

void BankPopup::OnRegister() {
    EventMgr::TriggerEvent(EventType::TOP_SHOW_SHOP);
    if (btn_Buy) btn_Buy->onClick.AddListener([this] { OnBuyClick(); });
    if (btn_Help) btn_Help->onClick.AddListener([this] { OnHelpClick(); });
}

void BankPopup::InitView() {
    // The data goes in before the base class starts its own InitView, so the texts and the button
    // state are already set by then.
    InitData();
    PopupBase::InitView();
    if (btn_Buy) ShowButton(btn_Buy->rectTransform(), 0.3f);
}

void BankPopup::ShowTimer(BankData& bank) {
    const int64_t left = TOTAL_TIME - RecordClock::WholeSecondsSince(bank.startTime);
    if (text_Timer) text_Timer->SetText(TimerText(left));
}

void BankPopup::InitData() {
    BankData* bank = CheckedBank();
    // Without a record nothing is filled in and rewardDiamonds keeps its 0, which makes OnBuyClick
    // return at once.
    if (!bank) {
        engine::Log::Error("piggy bank: no record to show");
        return;
    }
    ShowTimer(*bank);
    const int middle = bank->GetMiddleValue();
    const int total = bank->GetTotalValue();
    if (text_middle) text_middle->SetText(std::to_string(middle));
    if (text_Total) text_Total->SetText(std::to_string(total));

    const int c = bank->collectedDiamonds;
    // With a middle of 100 and a total of 200, 60 collected is not ready and pays 0, 150 is ready
    // and pays 150, and 230 is full, pays 200 and shows 30 as lost.
    const bool ready = c >= middle;
    const bool full = c >= total;
    SetActive(pig_null, !ready);
    SetActive(pig_full, ready);
    SetActive(diamondGet, true);
    if (engine::Text* t = FirstText(diamondGet.Get())) t->SetText(std::to_string(full ? total : c));
    SetActive(iconLost, full);
    SetActive(diamondLost, full);
    if (full && diamondLost)
        if (engine::GameObject* num = diamondLost->Find("Text_Num"))
            if (auto* t = num->GetComponent<engine::Text>()) t->SetText(std::to_string(c - total));
    SetActive(icon_Full, ready);
    // The amount is fixed here, from the same values as the texts, so the player is paid what the
    // popup shows.
    rewardDiamonds = !ready ? 0 : full ? total : c;
    if (btn_Buy) {
        btn_Buy->SetInteractable(ready);
        if (auto* image = btn_Buy->gameObject()->GetComponent<engine::Image>()) {
            const auto& sprite = ready ? greenBtn : greyBtn;
            if (sprite) image->SetSprite(sprite);
        }
        const engine::Color outline = ready ? Rgb(36, 147, 10) : Rgb(93, 93, 87);
        // Recolours only texts that already have an outline; the others in the button stay as they
        // are.
        for (engine::Text* t : btn_Buy->gameObject()->GetComponentsInChildren<engine::Text>(true))
            if (t->outlineWidth > 0) t->outlineColor = outline;
    }
    // A stage outside the table leaves the label position and the caption untouched.
    const int stage = bank->progressIndex;
    if (stage >= 0 && stage < static_cast<int>(kStages.size())) {
        if (text_middle && text_middle->gameObject()->parent())
            text_middle->gameObject()->parent()->rectTransform()->anchoredPosition = {
                kStages[static_cast<size_t>(stage)].labelX, kLabelY};
        if (btn_Buy)
            if (engine::Text* caption = FirstText(btn_Buy->gameObject()))
                caption->SetText(
                    LocalizationMgr::Instance().GetValue(kStages[static_cast<size_t>(stage)].caption));
    }
    // The check on total avoids a division by zero and shows an empty bar instead.
    if (fill) fill->fillAmount = total > 0 ? static_cast<float>(c) / static_cast<float>(total) : 0.0f;
}

void BankPopup::Update() {
    // CheckedBank is asked only when the save already holds a bank record, so the frame update
    // does nothing without one.
    BankData* bank = GameManager::Instance().SaveManager().GiftData.bankData ? CheckedBank() : nullptr;
    if (!bank) return;
    ShowTimer(*bank);
    // An expired window does not close the popup or touch the pot; the countdown starts again from
    // the full 36 hours and is redrawn in the same frame.
    if (TOTAL_TIME - RecordClock::WholeSecondsSince(bank->startTime) <= 0) {
        bank->startTime = RecordClock::Now();
        ShowTimer(*bank);
    }
}

void BankPopup::OnBuyClick() {
    // The popup lives on for a moment after a purchase, so taken_ keeps a second click from paying
    // again. It is set only once a record is found, and a click without one leaves the button
    // usable.
    if (taken_ || IsClosing() || rewardDiamonds <= 0) return;
    BankData* bank = CheckedBank();
    if (!bank) return;
    taken_ = true;
    auto& save = GameManager::Instance().SaveManager();
    // Must read the stage before Next() moves it on. Stage 0 is the free one and does not mark the
    // player as a buyer.
    if (bank->progressIndex >= 1 && bank->progressIndex <= 4) save.GiftData.isBought = true;
    // The stage moves on before the reward popup saves, so the grant and the empty pot reach the
    // file together: a game killed after the grant cannot pay the same stage again.
    bank->Next();
    // Created under this popup's parent, not under the popup itself, so it outlives the Destroy
    // below. It also takes over onComplete, which therefore waits for the claim.
    RewardPopup::ShowReward(gameObject()->parent())
        ->SetReward({{RewardType::Diamond, rewardDiamonds}})
        ->CanShowRewardAnim(true)
        ->OnClaimComplete(onComplete);
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    engine::Destroy(gameObject(), 0.01f);
}

void BankPopup::OnCloseClick() {
    if (IsClosing()) return;
    ChainClose();
}
