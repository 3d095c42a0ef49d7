// The map screen's side buttons: set by the entry checks, kept up to date every frame.
#include "MyFramework/DebugMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/MainPanel.h"

namespace tw = engine::tween;

namespace {

constexpr int64_t kHour = 3600;
// In seconds this is 216000, two and a half days, so the newcomer countdown needs hours above 24.
constexpr int64_t kNewcomerWindow = 60 * kHour;
constexpr int64_t kSpecialGiftWindow = 2 * kHour;
constexpr int64_t kStreakWindow = 66 * kHour;

// The cast drops the fraction towards zero: 0.9 s left reads 0, and so does a window that ended
// half a second ago. A test for more than 0 therefore treats the last partial second as over.
int64_t SecondsOf(RecordDuration d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

// What is left of a window opened at start, in whole seconds (negative once over).
int64_t LeftOf(engine::DateTime start, int64_t window) {
    return SecondsOf(RecordClock::LeftOf(start, std::chrono::seconds(window)));
}

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

// Returns true only when the button's active state really flipped; a null button or one already in
// the wanted state gives false. The per-frame update ORs these results together to decide whether
// the column has to be counted again, so a call that changes nothing costs no recount.
bool MainPanel::SetShown(engine::Button* b, bool shown) {
    if (!b || b->gameObject()->activeSelf() == shown) return false;
    b->gameObject()->SetActive(shown);
    return true;
}

// Takes the first text found under the button. Buttons whose label must be picked out by name,
// such as the streak button with its count and timer, go through ChildText instead.
engine::Text* MainPanel::TimerText(engine::Button* b) {
    return b ? b->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::Text* MainPanel::ChildText(engine::Button* b, const char* name) {
    engine::GameObject* child = b ? b->gameObject()->Find(name) : nullptr;
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

// The order matters: progressLevel_ is read by SetSideButtonsAtEntry, so it is stored first, and
// the scroll size comes last because it counts the buttons that the earlier steps left active.
void MainPanel::EntryChecks() {
    auto& gm = GameManager::Instance();
    auto& save = gm.SaveManager();
    // There may be no GameLogic, in which case there are no temporary level-ups to clear. Its
    // restaurant index is converted with LocalResIndex before the lookup within the map.
    if (GameLogic* logic = gm.GameLogic()) {
        const int map = logic->Index.mapIndex;
        save.GetRestaurantData(map, gm.LocalResIndex(logic->Index.resIndex)).ClearTempLevelUps();
    }
    gm.GlobalValues().IsInGaming = false;
    if (btn_Debug) btn_Debug->gameObject()->SetActive(DebugMgr::isDebugMode);
    progressLevel_ = gm.GlobalValues().GetCurrentLevel();
    SetSideButtonsAtEntry();
    // The season pass needs the network date; the gold-pass button stays hidden until it exists.
    SetShown(btn_GoldPass.Get(), false);
    SetTaskButton();
    RefreshButtonScrollSize();
}

void MainPanel::RefreshBankLook() {
    auto& gift = GameManager::Instance().SaveManager().GiftData;
    if (!btn_Bank || !gift.bankData) return;
    const BankData& bank = *gift.bankData;
    const int total = bank.GetTotalValue();
    // A total of zero hides the button and also keeps the division below from running with a zero
    // divisor.
    if (total == 0) {
        SetShown(btn_Bank.Get(), false);
        return;
    }
    engine::GameObject* go = btn_Bank->gameObject();
    auto* fillGo = go->Find("Fill");
    auto* fill = fillGo ? fillGo->GetComponent<engine::Image>() : nullptr;
    engine::GameObject* rotate = go->Find("Rotate");
    // With 45 of 60 diamonds the ratio is 0.75, so the fill stands at three quarters and the label
    // reads "45/60". From 60 on, the fill is held at 1, the full sprite is used and the label
    // becomes the localized "Full".
    const float ratio = static_cast<float>(bank.collectedDiamonds) / static_cast<float>(total);
    if (ratio >= 1) {
        if (fill) {
            fill->SetFillAmount(1);
            if (bankFull) fill->SetSprite(bankFull);
        }
        if (rotate) rotate->SetActive(true);
    } else {
        if (fill) {
            fill->SetFillAmount(ratio);
            if (bankProgress) fill->SetSprite(bankProgress);
        }
        // Below full, the rotating effect starts once the middle value is reached.
        if (rotate) rotate->SetActive(bank.collectedDiamonds >= bank.GetMiddleValue());
    }
    SetText(ChildText(btn_Bank.Get(), "Text"),
            bank.collectedDiamonds < total
                ? std::to_string(bank.collectedDiamonds) + "/" + std::to_string(total)
                : LocalizationMgr::Instance().GetValue("Full"));
}

// Applies the level gates and creates records for offers that have just unlocked. SetShown's
// results are ignored here because EntryChecks recounts the column afterwards.
void MainPanel::SetSideButtonsAtEntry() {
    auto& gm = GameManager::Instance();
    auto& save = gm.SaveManager();
    auto& gift = save.GiftData;
    const int level = progressLevel_;

    SetShown(btn_Daily.Get(), level > 3);

    if (level < 5) {
        SetShown(btn_Bank.Get(), false);
    } else {
        SetShown(btn_Bank.Get(), true);
        if (!gift.bankData) {
            gift.bankData.emplace();
            save.SaveGameData();
        }
        BankData& bank = *gift.bankData;
        // The window is 129600 s, 36 hours. Once more than that has passed only the start time
        // moves to now; the collected diamonds stay as they are.
        if (RecordClock::WholeSecondsSince(bank.startTime) > kBankWindowSeconds) {
            bank.startTime = RecordClock::Now();
            save.SaveGameData();
        }
        // The bank was switched on above, so a bank without a total has to be switched off again
        // here.
        if (bank.GetTotalValue() == 0) {
            SetShown(btn_Bank.Get(), false);
        } else {
            if (gm.GlobalValues().IsPlayedGame && bank.collectedDiamonds >= bank.GetMiddleValue())
                ++bank.gameTimes;
            RefreshBankLook();
        }
    }

    SetShown(btn_FreeDiamonds.Get(), level > 10);

    const auto& newcomer = gift.newcommerData;
    // The newcomer and special gift records are only read here, not created: without a record the
    // button stays hidden. The record is tested first because the later conditions dereference it.
    SetShown(btn_Newcommer.Get(),
             newcomer && !newcomer->isRewarded && LeftOf(newcomer->startTime, kNewcomerWindow) > 0);
    const auto& special = gift.specialGiftData;
    SetShown(btn_SpecailGift.Get(),
             special && !special->isRewarded && LeftOf(special->startTime, kSpecialGiftWindow) > 0);

    // The level only decides when the record is created. After that the button depends on the
    // record alone and stays until its reward is taken.
    if (level >= 22 && !gift.grandSaleData) gift.grandSaleData.emplace();
    SetShown(btn_GrandSale.Get(), gift.grandSaleData && !gift.grandSaleData->isRewarded);

    SetShown(btn_RemoveAd.Get(), !gift.isRemoveAd);

    if (level < 33) {
        SetShown(btn_StreakChallenge.Get(), false);
    } else {
        if (!gift.streakChallengeData) gift.streakChallengeData.emplace();
        const auto& streak = *gift.streakChallengeData;
        // For a streak begun 6.5 hours ago, 59.5 of the 66 hours are left, which is 214200 s and
        // reads 59:30:00.
        const int64_t left = LeftOf(streak.startTime, kStreakWindow);
        if (left > 0 && !streak.isRewarded) {
            SetShown(btn_StreakChallenge.Get(), true);
            SetText(ChildText(btn_StreakChallenge.Get(), "Text_Count"), std::to_string(streak.currentCount));
            SetText(ChildText(btn_StreakChallenge.Get(), "Text_Timer"), Countdown(left, HourForm::Whole));
        } else {
            SetShown(btn_StreakChallenge.Get(), false);
        }
    }

    if (!gift.juicyFruitData) {
        SetShown(btn_JuicyFruit.Get(), false);
    } else {
        // An expired record is replaced before the reward check, so that check sees the fresh one.
        // A record still running but fully rewarded hides the button until three days (259200 s)
        // after its start, when a new one begins. With no record at all, none is created here.
        if (gift.juicyFruitData->IsTimeOver()) gift.juicyFruitData.emplace();
        if (gift.juicyFruitData->IsAllRewarded()) {
            if (RecordClock::WholeSecondsSince(gift.juicyFruitData->startTime) >= 3 * 86400) {
                gift.juicyFruitData.emplace();
                SetShown(btn_JuicyFruit.Get(), true);
            } else {
                SetShown(btn_JuicyFruit.Get(), false);
            }
        } else {
            SetShown(btn_JuicyFruit.Get(), true);
        }
    }

    SetShown(btn_VIP.Get(), level > 14);

    if (level >= 42 && gift.dinnerPeakData) {
        auto& peak = *gift.dinnerPeakData;
        SetShown(btn_DinnerPeak.Get(),
                 peak.CanRefresh() || (!peak.IsAllRewarded() && !peak.IsTimeOver(level)));
    } else {
        SetShown(btn_DinnerPeak.Get(), false);
    }

    SetShown(btn_DeliciousPack.Get(), level > 23);
    // For a whole-number level this is the same boundary as "level > 23" above, so the button is
    // not left showing without its record.
    if (level >= 24 && !gift.deliciousPackData) gift.deliciousPackData.emplace();

    const auto& happy = gift.happyShoppingData;
    // The comparison is made on the full duration, not whole seconds, so an offer with half a
    // second left still counts as open while its label reads 00:00:00.
    const bool happyOn = happy && !happy->IsAllRewarded() && happy->LeftTime() > RecordDuration::zero();
    SetShown(btn_HappyShopping.Get(), happyOn);
    if (happyOn)
        SetText(TimerText(btn_HappyShopping.Get()), Countdown(SecondsOf(happy->LeftTime()), HourForm::Whole));
}

// Hidden below 15 keys. From 15 on the task record is created if needed, and the icon is shown
// only when that record reports a new day.
void MainPanel::SetTaskButton() {
    auto& save = GameManager::Instance().SaveManager();
    if (save.GameData.keyCount < 15) {
        SetShown(btn_Task.Get(), false);
        return;
    }
    SetShown(btn_Task.Get(), true);
    auto& gift = save.GiftData;
    if (!gift.taskData) gift.taskData.emplace();
    engine::GameObject* icon = btn_Task ? btn_Task->gameObject()->Find("Icon") : nullptr;
    if (gift.taskData->IsNewDay()) {
        if (!icon) return;
        engine::RectTransform* rt = icon->rectTransform();
        // The scale is zeroed before the icon is activated; otherwise it would stand at its old
        // size through the 0.1 s delay and then jump to nothing.
        rt->localScale = {0, 0, 0};
        icon->SetActive(true);
        tw::DOScale(rt, 1.0f, 0.3f).SetDelay(0.1f).SetTarget(rt);
    } else if (icon) {
        icon->SetActive(false);
    }
}

// Counts the active direct children of the scroll content, whatever they are, leaving out
// destroyed ones still in the list. Three active children turn the arrows and scrolling off, four
// turn both on. Without content the count stays 0 and scrolling is off.
void MainPanel::RefreshButtonScrollSize() {
    if (!buttonScroll) return;
    int active = 0;
    if (engine::RectTransform* content = buttonScroll->content.Get())
        for (const auto& child : content->gameObject()->children())
            if (child->activeSelf() && !child->IsDestroyed()) ++active;
    const bool scrolls = active > 3;
    if (scrollArrows) scrollArrows->SetActive(scrolls);
    buttonScroll->SetEnabled(scrolls);
}

// Runs every frame, so timers and claims made while the screen is open take effect without an
// event. Each visibility flip is gathered in changed, and the column is recounted at most once, at
// the end.
void MainPanel::UpdateSideButtons() {
    auto& gift = GameManager::Instance().SaveManager().GiftData;
    bool changed = false;
    auto shown = [](engine::Button* b) { return b && b->gameObject()->activeSelf(); };

    if (gift.bankData && gift.bankData->progressIndex >= 5 && shown(btn_Bank.Get()))
        changed |= SetShown(btn_Bank.Get(), false);

    // Generic because the records differ in type but share startTime and isRewarded. It only ever
    // hides: a button that is already hidden is left alone, so it cannot come back through here.
    // With 180309 s left the newcomer label reads 50:05:09.
    auto timed = [&](engine::Button* b, const auto& record, int64_t window, HourForm form) {
        if (!shown(b) || !record) return;
        const int64_t left = LeftOf(record->startTime, window);
        SetText(TimerText(b), Countdown(left, form));
        if (left <= 0 || record->isRewarded) changed |= SetShown(b, false);
    };
    timed(btn_Newcommer.Get(), gift.newcommerData, kNewcomerWindow, HourForm::DaysAndHours);
    // The hours part alone is enough because this window is two hours and never reaches a full
    // day.
    timed(btn_SpecailGift.Get(), gift.specialGiftData, kSpecialGiftWindow, HourForm::HoursPart);

    if (shown(btn_GrandSale.Get()) && gift.grandSaleData && gift.grandSaleData->isRewarded)
        changed |= SetShown(btn_GrandSale.Get(), false);
    if (shown(btn_RemoveAd.Get()) && gift.isRemoveAd) changed |= SetShown(btn_RemoveAd.Get(), false);

    if (shown(btn_StreakChallenge.Get()) && gift.streakChallengeData) {
        const int64_t left = LeftOf(gift.streakChallengeData->startTime, kStreakWindow);
        SetText(ChildText(btn_StreakChallenge.Get(), "Text_Timer"), Countdown(left, HourForm::Whole));
        if (left < 0 || gift.streakChallengeData->isRewarded)
            changed |= SetShown(btn_StreakChallenge.Get(), false);
    }

    if (gift.juicyFruitData) {
        // A window that ends while the screen is open starts the next one at once.
        if (gift.juicyFruitData->IsTimeOver()) gift.juicyFruitData.emplace();
        // Taken after the possible replacement above, so the timer and the reward checks read the
        // new record. The button can go either way here: a restarted window brings it back.
        auto& fruit = *gift.juicyFruitData;
        SetText(TimerText(btn_JuicyFruit.Get()), Countdown(SecondsOf(fruit.LeftTime()), HourForm::Whole));
        if (shown(btn_JuicyFruit.Get()) && fruit.IsAllRewarded())
            changed |= SetShown(btn_JuicyFruit.Get(), false);
        else if (!shown(btn_JuicyFruit.Get()) && !fruit.IsAllRewarded())
            changed |= SetShown(btn_JuicyFruit.Get(), true);
    }

    if (gift.dinnerPeakData) {
        auto& peak = *gift.dinnerPeakData;
        if (peak.IsTimeOver(progressLevel_) || peak.IsAllRewarded()) {
            changed |= SetShown(btn_DinnerPeak.Get(), false);
        } else {
            changed |= SetShown(btn_DinnerPeak.Get(), true);
            SetText(TimerText(btn_DinnerPeak.Get()),
                    Countdown(SecondsOf(peak.GetLeftTime()), HourForm::Whole));
        }
    }

    if (gift.happyShoppingData) {
        auto& happy = *gift.happyShoppingData;
        // The same test as at entry. SetShown is called on each frame but does nothing unless the
        // answer has changed.
        const bool open = !happy.IsAllRewarded() && happy.LeftTime() > RecordDuration::zero();
        changed |= SetShown(btn_HappyShopping.Get(), open);
        if (open)
            SetText(TimerText(btn_HappyShopping.Get()),
                    Countdown(SecondsOf(happy.LeftTime()), HourForm::Whole));
    }

    // The claim animation follows the season record while the pass button is visible. It does not
    // count as a change of the column.
    if (shown(btn_GoldPass.Get()) && goldPassAnim) {
        auto& season = gift.seasonData;
        goldPassAnim->SetActive(season && season->HasClaim());
    }

    if (changed) RefreshButtonScrollSize();
}

void MainPanel::Update() {
    UpdateSideButtons();
}
